#pragma once

// A journey drives a built program as a person does: it starts `Quillora` or `magazine` as a
// child process in the test's own home folder, under a window manager on the test's X display,
// moves the mouse and presses keys through xdotool, and judges what a person would: the screen,
// the window titles, the files written, the exit status and the console.
//
// Where things are on the screen it reads from the program's screen map (CScreenMap, turned on
// by QUILLORA_SCREEN_MAP): windows, widgets with their texts, menu entries, tabs, item-view rows
// and the named items of the scenes, each with its place. The map only tells where to look, as
// a person's eyes do; every action goes through the mouse and the keyboard.
//
// Everything a program prints is kept in build/artefacts/journeys/<test>/, beside the
// screenshots. A program's console must hold no QML TypeError or ReferenceError, and no warning
// or critical line that the journey does not name as expected.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

// A journey's QTRY waits by the clock, as QTest::qWaitFor does, and fails once its time is up.
// Qt 5's own counts its timeout in its pauses alone, not in the tries between them, and then
// tries for twice as long again: with the screen judged or the program looked at on each try, a
// state that never came kept a journey trying past CTest's limit, ended there without a word of
// what it waited for.
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout) (void)QTest::qWaitFor([&]() { return bool(expr); }, (timeout))

// How long a journey waits for a state before it calls the program hung. A wait's timeout guards
// against a hang; it is no bound on speed, which a journey judges by processor-clock ratios. Under
// the suite's full load (twelve journeys beside the unit tests on eight processors, with other
// builds on the machine) a program has been seen to take over 15 s to quit or to turn a page; one
// that has not come to the state in a minute and a half hangs, and a journey's own limit of
// 300 s still leaves it time to say where.
constexpr int kHangMs = 90000;

// One line of a screen map.
struct ScreenEntry
{
    QString kind; // window, dialog, widget, menu, action, tab, row, item
    QString name; // object name
    QString text;
    QRect rect;   // on the screen
    QString state;

    bool isNull() const { return kind.isEmpty(); }
    bool has(const QString& flag) const;
    QPoint center() const { return rect.center(); }
};

// What was on the screen at one moment.
class ScreenMap
{
public:
    QList<ScreenEntry> entries;

    // The first entry of this kind with this object name (or text, for `withText`).
    ScreenEntry named(const QString& kind, const QString& name) const;
    ScreenEntry withText(const QString& kind, const QString& text) const;
    QList<ScreenEntry> all(const QString& kind, const QString& name = QString()) const;
    bool contains(const QString& kind, const QString& name) const { return !named(kind, name).isNull(); }
};

class JourneyProgram
{
public:
    // `program` is the file name in the build's bin folder ("Quillora", "magazine").
    JourneyProgram(const QString& program, const QString& logName);
    ~JourneyProgram();

    // A variable the next start sets in the program's environment over the test's own; a null
    // value takes it out.
    void setEnvironment(const QString& name, const QString& value);
    void start(const QStringList& arguments = {});
    bool isRunning() const;
    // The running program's process, 0 when none runs.
    qint64 processId() const;
    // Waits for the program to end by itself (after Quit, say); false on timeout.
    bool waitForExit(int timeoutMs = kHangMs);
    int exitCode() const;
    bool crashed() const;
    // Asks the program to end as the system does when the session ends (SIGTERM).
    void terminate();
    // Ends a program that is still running.
    void kill();

    // The screen as the program shows it now (asks it and waits for the answer); `application`
    // names another program that it started (a preview player, "QuilloraPlayer").
    ScreenMap look(const QString& application = QString());
    // Looks until `ready` finds what it waits for; a null entry on timeout.
    ScreenEntry waitFor(const std::function<ScreenEntry(const ScreenMap&)>& ready, int timeoutMs = kHangMs,
                        const QString& application = QString());
    ScreenEntry waitForNamed(const QString& kind, const QString& name, int timeoutMs = kHangMs);
    ScreenEntry waitForText(const QString& kind, const QString& text, int timeoutMs = kHangMs);
    // Waits until nothing of this kind and name is on the screen.
    bool waitUntilGone(const QString& kind, const QString& name, int timeoutMs = kHangMs);
    // Waits until an entry of this kind and name shows in the same place on two looks in a row:
    // a window that sizes itself after its first page (the player's) moves what it shows.
    ScreenEntry waitUntilStill(const QString& kind, const QString& name, const QString& application = QString(),
                               int timeoutMs = kHangMs);
    // The same for the entry `find` picks from a look (a null entry while there is none).
    ScreenEntry waitUntilStill(const std::function<ScreenEntry(const ScreenMap&)>& find,
                               const QString& application = QString(), int timeoutMs = kHangMs);

    // The console so far, and the lines of it that a journey must not see: QML TypeErrors and
    // ReferenceErrors, and every other line that matches none of `expected`. At the default
    // logging rules the programs print nothing of their own. The editor's console also holds
    // the lines of the player its Run > Preview started, each matched as the player wrote it.
    QString console() const;
    QStringList unexpectedLines(const QList<QRegularExpression>& expected = {}) const;

private:
    QString m_program;
    QString m_application; // the program's application name, which names its screen map
    QString m_logPath;
    QString m_mapPrefix;
    QHash<QString, QString> m_environment;
    std::unique_ptr<QProcess> m_process;
};

// The person at the screen: mouse, keys and eyes.
namespace Hand {

void click(const QPoint& at, int button = 1);
void click(const ScreenEntry& entry);
void doubleClick(const QPoint& at);
// Presses at `from`, moves in steps to `to`, releases.
void drag(const QPoint& from, const QPoint& to);
// Turns the mouse wheel at `at` by `notches`: away from the person (up) when positive.
void wheel(const QPoint& at, int notches);
// Keys as xdotool names them: "ctrl+shift+z", "Return", "Escape"; several, apart by spaces, are
// typed one right after the other ("ctrl+s ctrl+d"), `delayMs` apart (xdotool's own pause when
// negative; 0 for a fast typist's keys, which reach the program all at once).
void keys(const QString& keys, int delayMs = -1);
void type(const QString& text);
// A screenshot of the whole screen, kept in the journey's artefacts under `name` (".png").
QImage shot(const QString& name);
// The whole screen as it shows now, kept nowhere: for looking again and again.
QImage grab();
// Keeps a screenshot in the journey's artefacts under `name` (".png").
void keep(const QImage& shot, const QString& name);
// The journey's artefacts folder (build/artefacts/journeys/<test>/).
QString artefacts();
// Starts the window manager the journeys run under, once per test program.
void startWindowManager();
// The pixel at a point of the screen, as it shows now.
QRgb pixel(const QPoint& at);
// Whether a pixel shows the colour, within `tolerance` on each channel.
bool near(QRgb pixel, const QColor& colour, int tolerance = 24);
// How much of a rectangle of a screenshot shows the colour (every fourth pixel across and down).
double share(const QImage& shot, const QRect& rect, const QColor& colour);
// How many pixels of a rectangle of a screenshot show the colour.
int count(const QImage& shot, const QRect& rect, const QColor& colour);

} // namespace Hand
