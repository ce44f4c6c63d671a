/*
 * Turns input events of the live view, changes of its shape, network state and incoming addresses
 * into script events. An application-wide event filter picks out the live view's events, gives
 * them first to page turning and then, while the project plays, to the key, pointer or orientation
 * handling. These write the magazine's properties before they raise the event, so a script handler
 * reads current values. A timer drives the network check, and updatePoll has to be called whenever
 * the playing or editing state changes.
 */
#include "CLiveEvents.h"

#include "CBase.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CPageTurner.h"
#include "CPlayCursor.h"
#include "CProject.h"
#include "CScriptActions.h"
#include "CScriptAdaptor.h"
#include "CScriptEngine.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNetworkInterface>
#include <QQuickItem>
#include <QQuickView>
#include <QResizeEvent>
#include <QStyleHints>
#include <QUrl>

namespace {

// In milliseconds, so the network is asked every five seconds.
constexpr int kPollInterval = 5000;

// Judges by the state of the interfaces alone and sends nothing, so a local network without
// internet access also counts as up.
bool networkUp()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        const auto flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack) && !interface.addressEntries().isEmpty())
            return true;
    }
    return false;
}

} // namespace

std::function<bool()> CLiveEvents::onlineProbe = networkUp;

CLiveEvents::CLiveEvents(CScriptEngine* engine)
    : QObject(engine), m_engine(engine), m_turner(new CPageTurner(engine)), m_cursor(new CPlayCursor(engine))
{
    // The filter sits on the application so that it also sees a live view made later; it
    // looks only at the live view's own events and consumes none.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
    m_poll.setInterval(kPollInterval);
    connect(&m_poll, &QTimer::timeout, this, &CLiveEvents::pollOnline);
    // The poll runs only while the project plays: an editor that edits is never woken by it. The
    // engine also calls updatePoll when its controller's mode or suspension changes.
    connect(engine->project(), &CProject::scriptingEnabledChanged, this, &CLiveEvents::updatePoll);
    // The project may already be playing, in which case no change signal would come to start the
    // poll.
    updatePoll();
}

void CLiveEvents::updatePoll()
{
    // Reading needs a controller outside edit mode but not running scripts, so page turning and
    // the pointer follow this wider condition while the poll follows playing().
    const bool reading = m_engine->controller() && !m_engine->inEditMode();
    m_turner->setReading(reading);
    m_cursor->setReading(reading);
    if (!playing()) {
        m_poll.stop();
        return;
    }
    // Starting an active timer would begin its interval again, and frequent calls could then keep
    // putting off the next check.
    if (!m_poll.isActive())
        m_poll.start();
    // The view may already have its size, so the orientation is taken now instead of waiting for a
    // resize.
    if (const QQuickView* view = CScriptEngine::liveView())
        orientation(view->size());
}

CLiveEvents* CLiveEvents::of(const CScriptEngine* engine)
{
    // Finds the object as a direct child of the engine, which the constructor makes it; giving it
    // another parent would break this lookup.
    return engine ? engine->findChild<CLiveEvents*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool CLiveEvents::playing() const
{
    return m_engine->controller() && m_engine->isRunning() && !m_engine->inEditMode();
}

// The first page in absolute order that the engine counts as shown; null when there is none.
CPage* CLiveEvents::shownPage() const
{
    CMagazine* magazine = m_engine->project()->magazine();
    if (!magazine)
        return nullptr;
    for (int i = 0; i < magazine->pageCountAbs(); ++i) {
        CPage* page = magazine->pageAtAbs(i);
        if (CScriptEngine::isShownPage(page))
            return page;
    }
    return nullptr;
}

void CLiveEvents::raise(const char* event, bool onPage)
{
    CMagazine* magazine = m_engine->project()->magazine();
    CScriptActions::raise(magazine ? magazine->scriptAdaptor() : nullptr, event);
    if (onPage)
        raiseOnPage(event);
}

void CLiveEvents::raiseOnPage(const char* event)
{
    if (CPage* page = shownPage())
        CScriptActions::raise(page->scriptAdaptor(), event);
}

bool CLiveEvents::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the events of the whole application, so the types without use here leave
    // first. The casts further down rely on this list.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Resize:
        break;
    default:
        return false;
    }
    QQuickView* view = CScriptEngine::liveView();
    if (watched != view)
        return false;
    // The reader turns pages by hand also while the project's scripts are off.
    if (m_engine->controller() && !m_engine->inEditMode()) {
        // A resize or the pointer entering is not an act of the reader, so neither is reported as
        // an interaction.
        if (event->type() != QEvent::Resize && event->type() != QEvent::Enter)
            m_turner->interacted();
        turnPages(view, event);
    }
    if (!playing())
        return false;
    if (event->type() == QEvent::Resize)
        orientation(static_cast<const QResizeEvent*>(event)->size());
    else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        key(static_cast<const QKeyEvent*>(event));
    else
        pointer(event);
    // The event goes on to the view whatever was raised for it.
    return false;
}

void CLiveEvents::turnPages(const QQuickView* view, const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_turner->press(static_cast<const QMouseEvent*>(event)->localPos(), view->size());
        break;
    case QEvent::MouseButtonRelease:
        m_turner->release(static_cast<const QMouseEvent*>(event)->localPos());
        break;
    case QEvent::KeyPress: {
        const QQuickItem* focus = view->activeFocusItem();
        // Text input items of Qt Quick have a cursorPosition property, so its presence tells page
        // turning that the key may belong to a text field.
        const bool textFocused = focus && focus->property("cursorPosition").isValid();
        m_turner->key(static_cast<const QKeyEvent*>(event)->key(), textFocused);
        break;
    }
    default:
        break;
    }
}

// Holding a key makes the system repeat it. The first press raises eventKeyPressed, repeated
// presses raise eventKeyHold, repeated releases are dropped, and the real release raises
// eventKeyReleased once.
void CLiveEvents::key(const QKeyEvent* event)
{
    CMagazine* magazine = m_engine->project()->magazine();
    if (!magazine)
        return;
    if (event->type() == QEvent::KeyPress && event->isAutoRepeat()) {
        magazine->setProperty("holdKey", event->key());
        raise("eventKeyHold", false);
    } else if (event->type() == QEvent::KeyPress) {
        magazine->setProperty("pressedKey", event->key());
        magazine->setProperty("pressedKeyText", event->text());
        raise("eventKeyPressed", false);
    } else if (!event->isAutoRepeat()) {
        magazine->setProperty("releasedKey", event->key());
        raise("eventKeyReleased", false);
    }
}

void CLiveEvents::pointer(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        raise("eventMouseOver", true);
        return;
    case QEvent::MouseButtonPress:
        // Only a plain press arms the click and swipe test. Qt sends a double click in place of
        // the second press, so the release after it raises eventClicked but neither a page click
        // nor a swipe.
        m_pressed = true;
        m_pressPoint = static_cast<const QMouseEvent*>(event)->localPos();
        raise("eventPressed", false);
        raiseOnPage("eventItemPressed");
        return;
    case QEvent::MouseButtonDblClick:
        raiseOnPage("eventItemDoublePressed");
        return;
    case QEvent::MouseMove:
        raise("eventMouseMoved", false);
        return;
    default:
        break;
    }
    // Only a button release gets here. The project's click is raised for each one, even at the end
    // of a swipe.
    raise("eventClicked", false);
    if (!m_pressed)
        return;
    m_pressed = false;
    // A swipe: a press and release far apart, mostly along one axis. A press and release that
    // stay together click the page.
    const QPointF moved = static_cast<const QMouseEvent*>(event)->localPos() - m_pressPoint;
    const double across = qAbs(moved.x());
    const double along = qAbs(moved.y());
    if (qMax(across, along) < QGuiApplication::styleHints()->startDragDistance())
        raiseOnPage("eventItemClicked");
    // With a drag distance of 10 the reach is 40. A move of -60, 20 is a swipe to the left, as 20
    // is at most half of 60; -60, 35 is too slanted. A move of 25 is neither click nor swipe.
    const double reach = 4.0 * QGuiApplication::styleHints()->startDragDistance();
    if (qMax(across, along) < reach || qMin(across, along) > 0.5 * qMax(across, along))
        return;
    if (across > along)
        raise(moved.x() < 0 ? "eventSwipeLeft" : "eventSwipeRight", true);
    else
        raise(moved.y() < 0 ? "eventSwipeUp" : "eventSwipeDown", true);
}

void CLiveEvents::orientation(const QSize& size)
{
    CMagazine* magazine = m_engine->project()->magazine();
    if (!magazine || size.isEmpty())
        return;
    // A square view counts as portrait.
    const int screen = size.width() > size.height() ? 1 : 0;
    // A project that allows both orientations follows the view; otherwise its own width and height
    // decide, and turning the view raises only the screen event.
    const int project = magazine->allowOrientation() == CMagazine::ProjectOrientationBoth
                            ? screen
                            : (magazine->width() > magazine->height() ? 1 : 0);
    // -1 stands for not yet known, so the first reading is no turn. Both comparisons have to be
    // made before the members are overwritten, and the events wait until all properties are set.
    const bool screenTurned = m_screenLandscape >= 0 && screen != m_screenLandscape;
    const bool projectTurned = m_landscape >= 0 && project != m_landscape;
    m_screenLandscape = screen;
    m_landscape = project;
    magazine->setProperty("isScreenLandscape", screen == 1);
    magazine->setProperty("isLandscape", project == 1);
    magazine->setProperty("isPortrait", project == 0);
    if (screenTurned)
        raise("eventScreenOrientation", false);
    if (projectTurned)
        raise("eventOrientation", false);
}

void CLiveEvents::pollOnline()
{
    // The project is written only while it plays: editing never turns it into a changed document.
    if (!playing())
        return;
    // Without a probe the project counts as offline.
    const int online = onlineProbe && onlineProbe() ? 1 : 0;
    if (online == m_online)
        return;
    // m_online is kept when the poll stops, so a change during a pause is raised by the first
    // check after it.
    const bool changed = m_online >= 0;
    m_online = online;
    if (CMagazine* magazine = m_engine->project()->magazine())
        magazine->setProperty("isOnline", online == 1);
    if (changed)
        raise("eventOnlineStatus", false);
}

void CLiveEvents::receiveUrl(const QUrl& url)
{
    CMagazine* magazine = m_engine->project()->magazine();
    // An address that arrives while the project is not playing is dropped, not kept for later.
    if (!magazine || !url.isValid() || !playing())
        return;
    if (url.isLocalFile()) {
        magazine->setProperty("incomingContent", url.toLocalFile());
        raise("eventIncoming", false);
    } else {
        magazine->setProperty("incomingUrl", url.toString());
        raise("eventIncomingUrl", false);
    }
}
