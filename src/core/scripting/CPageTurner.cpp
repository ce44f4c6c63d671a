/*
 * Turns pages from edge swipes, keys and idle time, each ending in the engine's turnPage. A swipe
 * is judged in two halves: press picks a step from the edge it hits, and release uses that step
 * up. Idle seconds are worked out from a clock reading, not from the number of ticks, so a late
 * tick catches up. None of press, release and key restarts the idle count; interacted does that.
 */
#include "CPageTurner.h"

#include "CMagazine.h"
#include "CProject.h"
#include "CScriptEngine.h"
#include "CStyleMagazine.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QWindow>

namespace {
constexpr int kSecond = 1000;
// A coarse timer may fire up to 5 % of its interval early: such a tick counts its second.
constexpr int kEarly = kSecond / 20;
}

// The steady clock has to be started before now() reads it, since elapsed() on a timer never
// started gives no usable value. The idle timer only gets its interval here; setReading starts it.
CPageTurner::CPageTurner(CScriptEngine* engine) : QObject(engine), m_engine(engine)
{
    m_steady.start();
    m_idleClock.setInterval(kSecond);
    connect(&m_idleClock, &QTimer::timeout, this, &CPageTurner::idleTick);
}

// Readings of two clocks cannot be compared, so the count starts again at the new clock's present
// time.
void CPageTurner::setClock(Clock clock)
{
    m_clock = std::move(clock);
    m_idleSince = now();
    m_idleSeconds = 0;
}

void CPageTurner::setReading(bool reading)
{
    // The timer's own state serves as the reading flag, and a repeated call with the same value
    // leaves a running count alone.
    if (reading == m_idleClock.isActive())
        return;
    if (reading)
        m_idleClock.start();
    else
        m_idleClock.stop();
    interacted();
}

void CPageTurner::interacted()
{
    m_idleSeconds = 0;
    m_idleSince = now();
    if (m_idleClock.isActive())
        m_idleClock.start(); // a full second from now
    if (CMagazine* magazine = m_engine->project()->magazine(); magazine && magazine->inactivity() != 0)
        magazine->setInactivity(0);
}

void CPageTurner::idleTick()
{
    if (!m_engine->project()->magazine())
        return;
    // A dialog over the page (the exit password, a file chooser) is answered by someone who is
    // there: the page stays under it, and the count starts afresh once it closes.
    if (QWindow* dialog = QGuiApplication::modalWindow()) {
        holdUnder(dialog);
        return;
    }
    // Whole seconds with the early margin added: 2960 ms gives (2960 + 50) / 1000 = 3, while 2940
    // ms still gives 2.
    const qint64 seconds = (now() - m_idleSince + kEarly) / kSecond;
    // Seconds missed by a late tick are counted one by one, so a screensaver interval that falls
    // among them is not skipped.
    while (m_idleSeconds < seconds)
        idleSecond();
}

void CPageTurner::idleSecond()
{
    CMagazine* magazine = m_engine->project()->magazine();
    ++m_idleSeconds;
    magazine->setInactivity(m_idleSeconds);
    const int interval = screensaverSeconds(magazine);
    // With an interval of 5 the page turns at 5, 10 and 15 idle seconds; the count itself runs on.
    if (interval <= 0 || m_idleSeconds % interval != 0)
        return;
    if (!m_engine->turnPage(1) && magazine->pageCountAbs() > 2)
        m_engine->showPage(1);
}

void CPageTurner::holdUnder(QWindow* dialog)
{
    interacted();
    // This runs on each tick while the dialog is open; without the check every tick would add
    // another connection.
    if (m_dialog == dialog)
        return;
    if (m_dialog)
        disconnect(m_dialog, nullptr, this, nullptr);
    m_dialog = dialog;
    connect(dialog, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible)
            interacted();
    });
}

int CPageTurner::screensaverSeconds(const CMagazine* magazine)
{
    const int tenths = magazine ? magazine->screensaverActivationTime() : 0;
    if (tenths <= 0)
        return 0;
    // Rounds tenths to seconds: 14 gives 1, 15 gives 2, and 3 would give 0 but is raised to 1.
    return qMax(1, (tenths + 5) / 10);
}

double CPageTurner::turningArea() const
{
    const CMagazine* magazine = m_engine->project()->magazine();
    const CStyleMagazine* style = magazine ? magazine->styleMagazine() : nullptr;
    return style ? qBound(0.0, style->turningAreaSize(), 1.0) : 0.0;
}

bool CPageTurner::vertical() const
{
    const CMagazine* magazine = m_engine->project()->magazine();
    const CStyleMagazine* style = magazine ? magazine->styleMagazine() : nullptr;
    return style && style->pageChangerSwipeDirection() == CStyleMagazine::SwipeVertical;
}

void CPageTurner::press(const QPointF& point, const QSizeF& view)
{
    m_pressPoint = point;
    m_edgeStep = 0;
    const double area = turningArea();
    if (area <= 0 || view.isEmpty())
        return;
    const double position = vertical() ? point.y() : point.x();
    // With a width of 1000 and an area of 0.1, a press at 900 or more steps forward and one at 100
    // or less steps back. The far edge is tested first, so it wins where large areas overlap.
    const double length = vertical() ? view.height() : view.width();
    // From the far edge the reader pulls the next page in; from the near edge the previous one.
    if (position >= length * (1 - area))
        m_edgeStep = 1;
    else if (position <= length * area)
        m_edgeStep = -1;
}

bool CPageTurner::release(const QPointF& point)
{
    const int step = m_edgeStep;
    m_edgeStep = 0;
    if (step == 0)
        return false;
    const QPointF moved = point - m_pressPoint;
    const double along = vertical() ? moved.y() : moved.x();
    const double across = vertical() ? moved.x() : moved.y();
    // With a drag distance of 10 the swipe must cover 40. A forward step needs a negative
    // movement: along -60 and across 20 passes, but across 31 is over half of 60 and fails.
    const double reach = 4.0 * QGuiApplication::styleHints()->startDragDistance();
    // Mostly along the pages' direction, and away from the edge it started on.
    if (qAbs(along) < reach || qAbs(across) > 0.5 * qAbs(along) || (along < 0) != (step > 0))
        return false;
    return m_engine->turnPage(step);
}

bool CPageTurner::key(int key, bool textFocused)
{
    if (turningArea() <= 0)
        return false;
    int step = 0;
    // Page Down and Page Up work even while a text field has the keys; arrows count only along the
    // pages' direction and outside text.
    switch (key) {
    case Qt::Key_PageDown:
        step = 1;
        break;
    case Qt::Key_PageUp:
        step = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Left:
        if (!vertical() && !textFocused)
            step = key == Qt::Key_Right ? 1 : -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (vertical() && !textFocused)
            step = key == Qt::Key_Down ? 1 : -1;
        break;
    default:
        break;
    }
    return step != 0 && m_engine->turnPage(step);
}

