#include "CInputHold.h"

#include <QApplication>
#include <QCursor>
#include <QScopedValueRollback>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

namespace {

bool isKey(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return static_cast<const QKeyEvent*>(event)->key() != Qt::Key_Escape;
    default:
        return false;
    }
}

bool isRefused(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Close:
        return event->spontaneous();
    default:
        return false;
    }
}

bool isDrop(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

QWidget* widgetWindowOf(QObject* receiver)
{
    if (auto* widget = qobject_cast<QWidget*>(receiver))
        return widget->window();
    if (auto* window = qobject_cast<QWindow*>(receiver)) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->windowHandle() == window)
                return top;
        }
    }
    return nullptr;
}

// The window a drop lands in: a widget's, or the one holding a scene's window (the live view).
// A widget window itself hands the drop to a widget, which is where it is refused, so that the
// window's own account of the drag stays whole.
QWidget* dropWindowOf(QObject* receiver)
{
    auto* window = qobject_cast<QWindow*>(receiver);
    if (!window)
        return widgetWindowOf(receiver);
    if (widgetWindowOf(window))
        return nullptr;
    while (window->parent())
        window = window->parent();
    return widgetWindowOf(window);
}

} // namespace

CInputHold::CInputHold(QWidget* window, QWidget* box, QObject* parent)
    : QObject(parent), m_window(window), m_box(box)
{
}

CInputHold::~CInputHold()
{
    if (m_filtering)
        qApp->removeEventFilter(this);
}

void CInputHold::hold()
{
    m_holding = true;
    if (!m_filtering) {
        qApp->installEventFilter(this);
        m_filtering = true;
    }
}

void CInputHold::release()
{
    m_holding = false;
    // The keys follow once the end of the operation has been dealt with, not in the middle of it:
    // a Ctrl+S among them started a save before the one just ended knew its file as written.
    QMetaObject::invokeMethod(this, &CInputHold::deliver, Qt::QueuedConnection);
}

bool CInputHold::isInBox(QObject* receiver) const
{
    return m_box && widgetWindowOf(receiver) == m_box;
}

bool CInputHold::isHeld(QObject* receiver) const
{
    QWidget* window = widgetWindowOf(receiver);
    return window && (window == m_window || window == m_box);
}

bool CInputHold::eventFilter(QObject* watched, QEvent* event)
{
    // Waiting for the window to be active again, or free of a question, to hand it the keys.
    if (!m_holding && watched == m_window.data()
        && (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowUnblocked))
        QMetaObject::invokeMethod(this, &CInputHold::deliver, Qt::QueuedConnection);
    // A key typed while the held ones still wait follows them, not before them.
    const bool keeping = m_holding || (!m_delivering && !m_keys.empty());
    if (keeping && isKey(event) && isHeld(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Taken by the window itself, so no shortcut fires now; it fires when the key is given.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        // Kept from the first receiver, the window, which hands it on to nobody now.
        auto kept = std::make_unique<QKeyEvent>(
            key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
            key->nativeModifiers(), key->text(), key->isAutoRepeat(), ushort(key->count()));
        kept->setTimestamp(key->timestamp());
        m_keys.push_back(std::move(kept));
        return true;
    }
    if (!m_holding)
        return false;
    if (isRefused(event) && isHeld(watched) && !isInBox(watched)) {
        event->ignore();
        return true;
    }
    // Files dropped now would be imported into the cache folder that the operation packs or
    // fills; the pointer says no, and a word says why.
    if (isDrop(event) && m_window && dropWindowOf(watched) == m_window.data()) {
        event->ignore();
        if (event->type() != QEvent::DragMove)
            QToolTip::showText(QCursor::pos(),
                               tr("The project is being saved or opened. Drop the files again when it is done."),
                               m_window);
        return true;
    }
    return false;
}

void CInputHold::deliver()
{
    // Shortcuts answer only in the active window; until it is, the keys wait for it, and for the
    // answer to a question the end of the operation asks (a file changed by another program).
    // One at a time: a key may start another hold (Ctrl+S again), and the rest waits for that one.
    const QScopedValueRollback<bool> delivering(m_delivering, true);
    while (!m_keys.empty() && !m_holding && m_window && m_window->isActiveWindow()
           && !QApplication::activeModalWidget()) {
        const std::unique_ptr<QKeyEvent> key = std::move(m_keys.front());
        m_keys.erase(m_keys.begin());
        QWidget* focus = m_window->focusWidget() ? m_window->focusWidget() : m_window.data();
        // Sent, not posted by the window system: Qt tries a press as a shortcut first.
        QCoreApplication::sendEvent(focus, key.get());
    }
    if (m_keys.empty() && !m_holding && m_filtering) {
        qApp->removeEventFilter(this);
        m_filtering = false;
    }
}
