/*
 * Starts a program as a child process, asks it what it shows through files in the temp folder, and
 * acts on it with mouse and key events sent by xdotool. `look` makes one request and parses the
 * answer into a `ScreenMap`; the waits call it again and again until a condition holds, time runs
 * out or the program ends. A map is only to be had while the process runs, so `start` comes before
 * any look, and `startWindowManager` before the first program. The log, the last map and the
 * screenshots share the folder that `Hand::artefacts` names.
 */
#include "Journey.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>
#include <QThread>

namespace {

// Bounds a single look, not a whole wait: 5000 ms against the 90000 ms of `kHangMs` leaves room
// for some eighteen unanswered looks before a wait gives up.
constexpr int mapWaitMs = 5000;

QString binFolder()
{
    // Without the variable the folder is found from the test's own place, two levels up: a test in
    // /b/tests/journeys looks in /b/bin.
    const QString bin = qEnvironmentVariable("QUILLORA_BIN");
    return bin.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin") : bin;
}

void xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // A failure to start, a timeout and a non-zero exit all end in a warning only. The caller gets
    // no result and notices a lost action by the state that never comes.
    if (!process.waitForFinished(kHangMs) || process.exitCode() != 0)
        qWarning("xdotool %s failed: %s", qPrintable(arguments.join(QLatin1Char(' '))),
                 process.readAllStandardError().constData());
}

// Gives the arguments instead of running them, so that a move and the press after it go to xdotool
// as one chained command and no second process has to start between them.
QStringList moveTo(const QPoint& at)
{
    return {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())};
}

} // namespace

bool ScreenEntry::has(const QString& flag) const
{
    // Compares whole words: asking for "col=1" does not match a state that holds "col=12", as a
    // plain substring search would.
    return state.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(flag);
}

ScreenEntry ScreenMap::named(const QString& kind, const QString& name) const
{
    for (const ScreenEntry& entry : entries) {
        if (entry.kind == kind && entry.name == name)
            return entry;
    }
    // A default entry has an empty kind, which is what `isNull` tests, so callers need no separate
    // found flag.
    return {};
}

ScreenEntry ScreenMap::withText(const QString& kind, const QString& text) const
{
    for (const ScreenEntry& entry : entries) {
        if (entry.kind == kind && entry.text == text)
            return entry;
    }
    return {};
}

QList<ScreenEntry> ScreenMap::all(const QString& kind, const QString& name) const
{
    QList<ScreenEntry> found;
    for (const ScreenEntry& entry : entries) {
        // A null name, the default argument, takes entries of every name; an empty but non-null
        // one takes only the entries without a name.
        if (entry.kind == kind && (name.isNull() || entry.name == name))
            found << entry;
    }
    return found;
}

JourneyProgram::JourneyProgram(const QString& program, const QString& logName)
    : m_program(program),
      m_application(program == QLatin1String("magazine") ? QStringLiteral("QuilloraPlayer") : program)
{
    QDir().mkpath(Hand::artefacts());
    m_logPath = Hand::artefacts() + QLatin1Char('/') + logName + QStringLiteral(".log");
    // `start` appends to the log, so it is cleared once here: the console then holds the output of
    // all starts of this object and none of an earlier run.
    QFile::remove(m_logPath);
    // The process id keeps test programs that run side by side apart; within one test, two objects
    // need different log names or they would share map and log.
    m_mapPrefix = QDir::temp().absoluteFilePath(
        QStringLiteral("screen-%1-%2").arg(QCoreApplication::applicationPid()).arg(logName));
}

JourneyProgram::~JourneyProgram()
{
    // The program ends first, so that it cannot write its map again after the removal. The
    // player's map goes too, since `look` may have asked for it.
    kill();
    for (const QString& application : {m_application, QStringLiteral("QuilloraPlayer")})
        QFile::remove(m_mapPrefix + QLatin1Char('.') + application);
}

void JourneyProgram::setEnvironment(const QString& name, const QString& value) { m_environment.insert(name, value); }

// Returns once the first map has an entry. Failure is not reported to the caller beyond a warning,
// so a journey has to check `isRunning` or the result of its next wait.
void JourneyProgram::start(const QStringList& arguments)
{
    // A second start replaces the process object, so the earlier program has to be gone before
    // that.
    kill();
    m_process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUILLORA_SCREEN_MAP"), m_mapPrefix);
    // The type and category before each line, so that warnings can be told from the rest.
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type} %{category}: %{message}"));
    // The platform and logging rules set for the test itself must not reach the program, which has
    // to open real X windows for xdotool to act on.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    // Applied last, so a journey's own values win over everything set or removed above. An empty
    // non-null value sets the variable to nothing instead of removing it.
    for (auto it = m_environment.cbegin(); it != m_environment.cend(); ++it) {
        if (it.value().isNull())
            environment.remove(it.key());
        else
            environment.insert(it.key(), it.value());
    }
    m_process->setProcessEnvironment(environment);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardOutputFile(m_logPath, QIODevice::Append);
    const QString bin = binFolder();
    m_process->setWorkingDirectory(bin);
    m_process->start(bin + QLatin1Char('/') + m_program, arguments);
    if (!m_process->waitForStarted(kHangMs)) {
        qWarning("%s did not start", qPrintable(m_program));
        return;
    }
    // A busy machine takes its time to bring a program up; later waits count from its first
    // window.
    waitFor([](const ScreenMap& map) { return map.entries.value(0); }, kHangMs);
}

bool JourneyProgram::isRunning() const { return m_process && m_process->state() != QProcess::NotRunning; }

qint64 JourneyProgram::processId() const { return m_process ? m_process->processId() : 0; }

bool JourneyProgram::waitForExit(int timeoutMs)
{
    if (!m_process)
        return true;
    // The state is tested first because `waitForFinished` returns false for a process that has
    // already ended.
    return m_process->state() == QProcess::NotRunning || m_process->waitForFinished(timeoutMs);
}

// Gives -1 when nothing was started. After a crash the number means nothing, so read it together
// with `crashed`.
int JourneyProgram::exitCode() const { return m_process ? m_process->exitCode() : -1; }

// A program ended by `kill` counts as crashed too, as it dies from a signal.
bool JourneyProgram::crashed() const { return m_process && m_process->exitStatus() == QProcess::CrashExit; }

void JourneyProgram::terminate()
{
    if (isRunning())
        m_process->terminate();
}

void JourneyProgram::kill()
{
    if (!isRunning())
        return;
    m_process->kill();
    // `kill` only sends the signal; the wait makes sure that the process is gone before its files
    // or its object are.
    m_process->waitForFinished(kHangMs);
}

// The request is an empty file beside the map, with ".want" added to its name; its disappearance
// is taken as the sign that the map is written. An ended program or a missing answer gives an
// empty map.
ScreenMap JourneyProgram::look(const QString& application)
{
    ScreenMap map;
    if (!isRunning())
        return map;
    const QString path = m_mapPrefix + QLatin1Char('.') + (application.isEmpty() ? m_application : application);
    // The old answer goes before the new request is made, so that a map from an earlier look can
    // never be read as the present one.
    QFile::remove(path);
    const QString want = path + QStringLiteral(".want");
    QFile request(want);
    request.open(QIODevice::WriteOnly);
    request.close();
    QElapsedTimer clock;
    clock.start();
    while (QFile::exists(want) && clock.elapsed() < mapWaitMs && isRunning())
        QThread::msleep(10);
    // After a timeout the request is still there; removing it withdraws the question.
    QFile::remove(want);
    // The last map stays beside the screenshots, for the reader of a failed journey.
    const QString kept = Hand::artefacts() + QStringLiteral("/last-screen-map.tsv");
    // `QFile::copy` does not overwrite an existing file, so the earlier copy has to go first.
    QFile::remove(kept);
    QFile::copy(path, kept);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return map;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char('\t'));
        if (fields.size() < 8)
            continue;
        // The fields are kind, name, text, left, top, width, height and state. A line with 10, 20,
        // 80 and 24 in the middle gives a rectangle at (10, 20), 80 wide and 24 high.
        map.entries << ScreenEntry{fields[0], fields[1], fields[2],
                                   QRect(fields[3].toInt(), fields[4].toInt(), fields[5].toInt(), fields[6].toInt()),
                                   fields[7]};
    }
    return map;
}

ScreenEntry JourneyProgram::waitFor(const std::function<ScreenEntry(const ScreenMap&)>& ready, int timeoutMs,
                                    const QString& application)
{
    QElapsedTimer clock;
    clock.start();
    // Looks at least once, even with a timeout of 0. The clock is read only between looks, so a
    // wait can run over its timeout by the length of one look.
    do {
        const ScreenEntry found = ready(look(application));
        if (!found.isNull())
            return found;
        QTest::qWait(50);
    } while (clock.elapsed() < timeoutMs && isRunning());
    return {};
}

ScreenEntry JourneyProgram::waitForNamed(const QString& kind, const QString& name, int timeoutMs)
{
    return waitFor([&](const ScreenMap& map) { return map.named(kind, name); }, timeoutMs);
}

ScreenEntry JourneyProgram::waitForText(const QString& kind, const QString& text, int timeoutMs)
{
    return waitFor([&](const ScreenMap& map) { return map.withText(kind, text); }, timeoutMs);
}

bool JourneyProgram::waitUntilGone(const QString& kind, const QString& name, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    do {
        // An empty map contains nothing, so a program that has ended counts as gone as well.
        if (!look().contains(kind, name))
            return true;
        QTest::qWait(50);
    } while (clock.elapsed() < timeoutMs && isRunning());
    return false;
}

ScreenEntry JourneyProgram::waitUntilStill(const QString& kind, const QString& name, const QString& application,
                                           int timeoutMs)
{
    return waitUntilStill([&](const ScreenMap& map) { return map.named(kind, name); }, application, timeoutMs);
}

ScreenEntry JourneyProgram::waitUntilStill(const std::function<ScreenEntry(const ScreenMap&)>& find,
                                           const QString& application, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    ScreenEntry last;
    do {
        const ScreenEntry seen = find(look(application));
        // Only the place is compared, not the text. Left edges of 100, 140 and 140 in three looks
        // return the third; a look without the entry resets `last`, and two more sightings are
        // needed.
        if (!seen.isNull() && !last.isNull() && seen.rect == last.rect)
            return seen;
        last = seen;
        QTest::qWait(300);
    } while (clock.elapsed() < timeoutMs && isRunning());
    return {};
}

QString JourneyProgram::console() const
{
    QFile file(m_logPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QStringList JourneyProgram::unexpectedLines(const QList<QRegularExpression>& expected) const
{
    static const QRegularExpression qmlError(QStringLiteral("TypeError|ReferenceError"));
    // The editor passes its preview player's lines on as "<type> quillora.editor.preview: <the
    // player's category>: <text>" (no category for the default one, the bare text for what a
    // library printed): such a line is known when the player's own line would be.
    static const QRegularExpression forwarded(QStringLiteral("^(\\w+) quillora\\.editor\\.preview: (.*)$"));
    static const QRegularExpression category(QStringLiteral("^([\\w.]+): (.*)$"));
    QStringList found;
    const QStringList lines = console().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        QStringList forms = {line};
        const QRegularExpressionMatch player = forwarded.match(line);
        if (player.hasMatch()) {
            const QString text = player.captured(2);
            // From "warning quillora.editor.preview: qt.qpa.xcb: text" come the bare "qt.qpa.xcb:
            // text", "warning default: qt.qpa.xcb: text" and, as a category is found, "warning
            // qt.qpa.xcb: text".
            forms << text << player.captured(1) + QStringLiteral(" default: ") + text;
            const QRegularExpressionMatch named = category.match(text);
            if (named.hasMatch())
                forms << player.captured(1) + QLatin1Char(' ') + named.captured(1) + QStringLiteral(": ")
                             + named.captured(2);
        }
        // One match of any form with any pattern is enough; with no patterns every non-blank line
        // is reported.
        bool listed = false;
        for (const QString& form : qAsConst(forms)) {
            for (const QRegularExpression& pattern : expected)
                listed = listed || pattern.match(form).hasMatch();
        }
        // The QML errors are tested apart from the list, so that a broad expected pattern cannot
        // hide one.
        if (!listed || qmlError.match(line).hasMatch())
            found << line;
    }
    return found;
}

namespace Hand {

void click(const QPoint& at, int button)
{
    xdotool(moveTo(at) + QStringList{QStringLiteral("click"), QString::number(button)});
    // xdotool ends once the events are sent, not when the program has handled them; the pause
    // gives it time before the next step.
    QTest::qWait(150);
}

void click(const ScreenEntry& entry) { click(entry.center()); }

void doubleClick(const QPoint& at)
{
    // Two clicks 80 ms apart lie well within Qt's default double-click interval of 400 ms.
    xdotool(moveTo(at) + QStringList{QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                     QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    QTest::qWait(150);
}

void drag(const QPoint& from, const QPoint& to)
{
    // The whole gesture is built as one xdotool command, with its pauses inside, so the button is
    // not left down between processes.
    QStringList arguments = moveTo(from);
    arguments << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mousedown")
              << QStringLiteral("1");
    constexpr int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing makes the last step land exactly on `to`: a drag of 100
        // pixels passes 8 at step 1, 50 at step 6 and 100 at step 12.
        const QPoint at = from + (to - from) * i / steps;
        arguments << QStringLiteral("sleep") << QStringLiteral("0.03") << moveTo(at);
    }
    arguments << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup") << QStringLiteral("1");
    xdotool(arguments);
    QTest::qWait(200);
}

void wheel(const QPoint& at, int notches)
{
    // X reports the wheel as buttons 4 (up) and 5 (down).
    xdotool(moveTo(at) + QStringList{QStringLiteral("click"), QStringLiteral("--repeat"),
                                     QString::number(qAbs(notches)), QStringLiteral("--delay"), QStringLiteral("40"),
                                     notches > 0 ? QStringLiteral("4") : QStringLiteral("5")});
    QTest::qWait(50);
}

void keys(const QString& keys, int delayMs)
{
    // One argument each: several keys given at once follow each other as fast as xdotool types.
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--clearmodifiers")};
    if (delayMs >= 0)
        arguments << QStringLiteral("--delay") << QString::number(delayMs);
    xdotool(arguments + keys.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    QTest::qWait(150);
}

void type(const QString& text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), text});
    QTest::qWait(100);
}

QString artefacts()
{
    QString root = qEnvironmentVariable("QUILLORA_ARTEFACTS");
    if (root.isEmpty())
        root = QDir::tempPath();
    // The application name keeps the test programs' folders apart, so an application object has to
    // exist before this is called.
    return root + QStringLiteral("/journeys/") + QCoreApplication::applicationName();
}

QImage grab()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // Window 0 stands for the whole screen. Without a screen the image is null, for which `share`
    // and `count` give 0.
    return screen ? screen->grabWindow(0).toImage() : QImage();
}

void keep(const QImage& shot, const QString& name)
{
    QDir().mkpath(artefacts());
    shot.save(artefacts() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QImage shot(const QString& name)
{
    const QImage image = grab();
    keep(image, name);
    return image;
}

QRgb pixel(const QPoint& at)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // Grabs one pixel instead of the whole screen, which keeps repeated looks cheap.
    return screen ? screen->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0) : 0;
}

bool near(QRgb pixel, const QColor& colour, int tolerance)
{
    // The limit is inclusive and alpha is ignored: at a tolerance of 24, a red of 231 passes for
    // 255 and 230 does not.
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance
           && qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

double share(const QImage& shot, const QRect& rect, const QColor& colour)
{
    // Clipping keeps `pixel` within the image. A rectangle wholly outside it leaves nothing to
    // sample, and the result is 0 instead of a division by zero.
    const QRect inside = rect.intersected(shot.rect());
    int hits = 0;
    int all = 0;
    // One pixel in sixteen is read: a 9 by 9 rectangle gives 3 by 3 samples, and three hits among
    // them a share of about 0.33.
    for (int y = inside.top(); y <= inside.bottom(); y += 4) {
        for (int x = inside.left(); x <= inside.right(); x += 4) {
            ++all;
            hits += near(shot.pixel(x, y), colour) ? 1 : 0;
        }
    }
    return all ? double(hits) / all : 0;
}

// Reads every pixel, unlike `share`, so it also finds marks thin enough to fall between the
// samples.
int count(const QImage& shot, const QRect& rect, const QColor& colour)
{
    const QRect inside = rect.intersected(shot.rect());
    int hits = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            hits += near(shot.pixel(x, y), colour) ? 1 : 0;
    }
    return hits;
}

void startWindowManager()
{
    // Kept for the life of the test program, so later calls return at once.
    static QProcess* manager = nullptr;
    if (manager)
        return;
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        qFatal("openbox and xdotool are needed: run scripts/setup-deps.sh");
    manager = new QProcess(qApp);
    manager->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    manager->setStandardOutputFile(QProcess::nullDevice());
    manager->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    manager->waitForStarted(kHangMs);
    // openbox takes the screen in a moment, and windows mapped before that go unmanaged: no
    // frame, and nobody gives the main window its activation back when a dialog over it closes.
    // It names its desktops once it manages the screen; until then xdotool finds none.
    QElapsedTimer waited;
    waited.start();
    const auto managed = [] {
        QProcess probe;
        probe.setStandardOutputFile(QProcess::nullDevice());
        probe.setStandardErrorFile(QProcess::nullDevice());
        probe.start(QStringLiteral("xdotool"), {QStringLiteral("get_num_desktops")});
        // A probe counts only when it ended in time, normally and with exit code 0.
        return probe.waitForFinished(kHangMs) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    };
    while (!managed()) {
        if (waited.hasExpired(kHangMs))
            qFatal("openbox did not take the screen");
        QTest::qWait(20);
    }
    // Post routines run from the application's destructor before its children are deleted, so
    // `manager`, a child of `qApp`, is still valid here and can be asked to end.
    qAddPostRoutine([] {
        manager->terminate();
        manager->waitForFinished(2000);
    });
}

} // namespace Hand
