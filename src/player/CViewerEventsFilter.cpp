/*
 * Turns the events of the watched object into mouse, touch and swipe data for the pointers model,
 * and handles Escape. An event passes through these steps in turn, each testing the type for
 * itself, so one event can serve several: a mouse release both hides the pointer and completes a
 * swipe. Between events the filter keeps the press position for the swipe and the previous event's
 * type for the mouse step.
 */
#include "CViewerEventsFilter.h"

#include "CPointersModel.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWindow>
#include <cmath>

namespace {

// Halves round upward.
int rounded(double value) { return int(std::floor(value + 0.5)); }

} // namespace

CViewerEventsFilter::CViewerEventsFilter(QObject* parent) : QObject(parent) {}

void CViewerEventsFilter::setPointersModel(CPointersModel* model) { m_pointers = model; }

void CViewerEventsFilter::handleURL(const QUrl& url) { emit incomingURL(url.toString()); }

void CViewerEventsFilter::backButtonSlot() {}

bool CViewerEventsFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Null when no model was set or the model has since been destroyed; the steps that feed it are
    // then skipped, while Escape still works.
    CPointersModel* pointers = m_pointers.data();

    // Pointer.
    if (type == QEvent::MouseButtonRelease && pointers) {
        pointers->hideMouse();
    } else if (type == QEvent::MouseMove && m_previousType != QEvent::TouchBegin
               && m_previousType != QEvent::TouchUpdate && pointers) {
        // A move right after TouchBegin or TouchUpdate does not get here: Qt can synthesize mouse
        // events from touches, and the finger would then show as a mouse too. The pointer is shown
        // only while a button is held.
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() != Qt::NoButton)
            pointers->setMouseData(rounded(mouse->localPos().x()), rounded(mouse->localPos().y()));
        else
            pointers->hideMouse();
    }

    // Touches.
    if ((type == QEvent::TouchBegin || type == QEvent::TouchUpdate) && pointers) {
        // Hidden first, so that a finger missing from this event does not linger from the one
        // before.
        pointers->hideTouches();
        const auto* touch = static_cast<QTouchEvent*>(event);
        for (const QTouchEvent::TouchPoint& point : touch->touchPoints())
            pointers->setTouchesData(point.id(), point.pos().x(), point.pos().y());
    } else if (type == QEvent::TouchEnd && pointers) {
        pointers->hideTouches();
    }

    // Swipe.
    if (type == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_pressX = rounded(mouse->localPos().x());
        m_pressY = rounded(mouse->localPos().y());
        m_pressed = true;
    } else if (type == QEvent::TouchBegin) {
        const auto* touch = static_cast<QTouchEvent*>(event);
        if (!touch->touchPoints().isEmpty()) {
            // The last point of the list stands for the gesture. Touch positions are truncated and
            // mouse positions rounded: 10.7 becomes 10 here and 11 for the mouse.
            m_pressX = int(touch->touchPoints().last().pos().x());
            m_pressY = int(touch->touchPoints().last().pos().y());
        }
        m_pressed = true;
    } else if (type == QEvent::MouseButtonRelease || type == QEvent::TouchEnd) {
        if (m_pressed && pointers) {
            int endX = 0;
            int endY = 0;
            if (type == QEvent::MouseButtonRelease) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                endX = rounded(mouse->localPos().x());
                endY = rounded(mouse->localPos().y());
            } else {
                const auto* touch = static_cast<QTouchEvent*>(event);
                if (!touch->touchPoints().isEmpty()) {
                    endX = int(touch->touchPoints().last().pos().x());
                    endY = int(touch->touchPoints().last().pos().y());
                }
            }
            // Positive values point right and down: a press at (300, 200) released at (180, 210)
            // gives (-120, 10).
            pointers->setSwipeData(endX - m_pressX, endY - m_pressY);
        }
        m_pressed = false;
    }

    // Escape ends the stand-alone player. Its window is closed, as a person closes it, so that an
    // exit password is asked for; once, on the press.
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride)
        && QCoreApplication::applicationName() == QLatin1String("QuilloraPlayer")
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Qt sends a ShortcutOverride ahead of the KeyPress, and a KeyRelease follows; acting on
        // each of them would close the window several times for one keystroke.
        if (auto* window = qobject_cast<QWindow*>(watched)) {
            if (type == QEvent::KeyPress)
                window->close();
        } else {
            QCoreApplication::quit();
        }
    }

    // Stored last, because the mouse step above needs the type of the event before this one.
    m_previousType = type;
    return QObject::eventFilter(watched, event);
}
