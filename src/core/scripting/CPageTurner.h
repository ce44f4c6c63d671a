#pragma once

#include "CoreExport.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

class CMagazine;
class CScriptEngine;
class QWindow;

// The reader turns the pages of a playing project by hand: a swipe that starts on an edge of
// the live view (the project style's turningAreaSize, a fraction of the view's width, or of its
// height when the project's pages change vertically) turns toward the edge it left, and Page
// Down/Page Up and the arrow keys along the pages' direction turn one page. A project with no
// turning area is turned by its scripts only. The master page is never turned to.
// While the project is read it also counts the seconds without input (the project's
// inactivity) and, when the project sets a screensaver time, turns to the next page after
// every such idle interval, from the last page back to the first; a dialog open over the page
// holds the count at zero. The project stores that time in tenths of a second, as the
// inspector writes what the author types in seconds.
class QUILLORA_CORE_EXPORT CPageTurner : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<qint64()>;

    explicit CPageTurner(CScriptEngine* engine);

    // The clock the idle seconds are counted on, in ms; empty: the steady clock. The idle timer
    // only asks it: seconds are whole seconds of the clock since the last input, however late a
    // tick comes. For tests, which move their own clock and then call idleTick() as the timer
    // would.
    void setClock(Clock clock);
    // The idle timer's tick: counts the whole seconds passed since the last input.
    void idleTick();

    // A press on the live view, whose size is `view`.
    void press(const QPointF& point, const QSizeF& view);
    // The release of that press; true when it turned the page.
    bool release(const QPointF& point);
    // A key pressed on the live view; true when it turned the page. `textFocused`: a text
    // field has the keys, and its arrows move its cursor.
    bool key(int key, bool textFocused);

    // The project is read (the player, the editor's play mode): the idle count runs.
    void setReading(bool reading);
    // The reader touched the view or pressed a key: the idle count starts again.
    void interacted();
    // The whole seconds without input after which the page turns by itself; 0 for none. A
    // stored time that is no whole number of seconds (a script's) is rounded, to 1 at least.
    static int screensaverSeconds(const CMagazine* magazine);

private:
    qint64 now() const { return m_clock ? m_clock() : m_steady.elapsed(); }
    void idleSecond();
    // Holds the count at zero while `dialog` is open, and starts it afresh when it closes.
    void holdUnder(QWindow* dialog);
    double turningArea() const;
    bool vertical() const;

    CScriptEngine* m_engine;
    // The step the current press turns by when it ends in a swipe away from its edge; 0 for
    // a press elsewhere.
    int m_edgeStep = 0;
    QPointF m_pressPoint;
    QTimer m_idleClock;
    Clock m_clock;
    QElapsedTimer m_steady;
    // When the count last started, on the clock.
    qint64 m_idleSince = 0;
    int m_idleSeconds = 0;
    QPointer<QWindow> m_dialog;
};
