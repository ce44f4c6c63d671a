#include "CEditorEventsFilter.h"

#include "CPointersModel.h"

#include <QApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QUrl>
#include <QWheelEvent>

namespace {

const QLatin1String quickViewName("QuickView");
const QLatin1String contentsTreeName("contentsTree");
const QLatin1String mainWindowName("CEditor");
const QLatin1String inspectorName("CInspector");
const QLatin1String scriptsEditorName("scriptsEditor");
const QLatin1String qmlEditorName("qmlEditor");

using Signal = void (CEditorEventsFilter::*)();

// A key command: the key, the modifiers that must be held, no more and no fewer (the keypad
// flag aside), and the signal it raises. A key held with other modifiers belongs to the menus'
// shortcuts: Ctrl+Shift+Z is Redo there, Shift+W fits to the page width.
struct KeyRow
{
    int key;
    Qt::KeyboardModifier modifier;
    Signal signal;
};

// Keys on the live view and the content tree, tried in this order; the first match wins.
const KeyRow viewKeys[] = {
    {Qt::Key_D, Qt::ControlModifier, &CEditorEventsFilter::duplicate},
    {Qt::Key_Delete, Qt::NoModifier, &CEditorEventsFilter::deletePressed},
    {Qt::Key_Return, Qt::ControlModifier, &CEditorEventsFilter::openPage},
    {Qt::Key_G, Qt::ControlModifier, &CEditorEventsFilter::group},
    {Qt::Key_C, Qt::ControlModifier, &CEditorEventsFilter::copy},
    {Qt::Key_V, Qt::ControlModifier, &CEditorEventsFilter::paste},
    {Qt::Key_Z, Qt::ControlModifier, &CEditorEventsFilter::undo},
    {Qt::Key_Y, Qt::ControlModifier, &CEditorEventsFilter::redo},
    {Qt::Key_Comma, Qt::AltModifier, &CEditorEventsFilter::itemUp},
    {Qt::Key_Period, Qt::AltModifier, &CEditorEventsFilter::itemDown},
};

// Keys on the scripts editor.
const KeyRow scriptsEditorKeys[] = {
    {Qt::Key_Z, Qt::ControlModifier, &CEditorEventsFilter::undo},
    {Qt::Key_Y, Qt::ControlModifier, &CEditorEventsFilter::redo},
    {Qt::Key_D, Qt::ControlModifier, &CEditorEventsFilter::duplicate},
};

// The modifiers a key row looks at: the keypad flag only says where the key is.
Qt::KeyboardModifiers held(Qt::KeyboardModifiers modifiers) { return modifiers & ~Qt::KeypadModifier; }

template <std::size_t N>
const KeyRow* findRow(const KeyRow (&rows)[N], int key, Qt::KeyboardModifiers modifiers)
{
    for (const KeyRow& row : rows) {
        if (row.key == key && held(modifiers) == row.modifier)
            return &row;
    }
    return nullptr;
}

// Nearest whole numbers, halves upward (2.5 gives 3, -2.5 gives -2).
QPoint rounded(const QPointF& point) { return QPoint(qRound(point.x()), qRound(point.y())); }

// The position of the event's last touch point, each coordinate truncated toward zero;
// false (and `position` untouched) when the event has no touch point.
bool lastTouchPoint(const QEvent* event, QPoint* position)
{
    const QList<QTouchEvent::TouchPoint>& points = static_cast<const QTouchEvent*>(event)->touchPoints();
    if (points.isEmpty())
        return false;
    const QPointF last = points.last().pos();
    *position = QPoint(int(last.x()), int(last.y()));
    return true;
}

} // namespace

const QList<int> CEditorEventsFilter::alignKeys = {Qt::Key_L, Qt::Key_R, Qt::Key_T, Qt::Key_B,
                                                   Qt::Key_H, Qt::Key_V, Qt::Key_E, Qt::Key_W};

CEditorEventsFilter::CEditorEventsFilter(QObject* parent) : QObject(parent) {}

void CEditorEventsFilter::setPointersModel(CPointersModel* model) { m_pointersModel = model; }

void CEditorEventsFilter::setSelectedBlock(bool selected) { m_selectedBlock = selected; }

void CEditorEventsFilter::setHaveFocusedTextFocus(bool focused) { m_haveFocusedTextFocus = focused; }

void CEditorEventsFilter::setStopEvents(bool stop) { m_stopEvents = stop; }

bool CEditorEventsFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const QString name = watched->objectName();
    const bool liveView = name == quickViewName;
    // The live-view steps feed the pointers model: without one the view is not ours to watch.
    if (liveView && !m_pointersModel)
        return false;

    // A menu opened over the view or the tree takes the focus for as long as it is open, the live
    // view's window telling so as a change of the active window: the author has not left.
    if ((type == QEvent::FocusIn || type == QEvent::FocusOut) && (liveView || name == contentsTreeName)
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason
        && !(type == QEvent::FocusOut && QApplication::activePopupWidget()))
        emit enterContentTree(type == QEvent::FocusIn);

    if (type == QEvent::Move && name == mainWindowName)
        emit moveEvent(false);

    if (liveView)
        mirrorLiveView(event);

    // Escape reaches the editor even when a shortcut would take the key; the code editors and the
    // inspector keep theirs.
    if (type == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && name != qmlEditorName && name != scriptsEditorName && name != inspectorName)
        emit escapePressed();

    // While the project plays, the keys, drops and wheel belong to the scene.
    if (m_stopEvents)
        return false;

    if ((type == QEvent::DragEnter || type == QEvent::Drop) && name == contentsTreeName)
        return dropOnContentTree(event);

    if (type == QEvent::KeyPress && keyPress(name, static_cast<QKeyEvent*>(event)))
        return true;

    if (type == QEvent::Close)
        emit visibleChanged(false);

    if (type == QEvent::KeyRelease) {
        if (name == qmlEditorName)
            emit keyReleased();
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
            emit spaceReleased();
            return true;
        }
    }

    if (type == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
            const QPoint delta = wheel->angleDelta();
            if (delta.x() > 0 || delta.y() > 0)
                emit increaseScale();
            else
                emit decreaseScale();
        }
    }

    m_lastEventType = type;
    return false;
}

void CEditorEventsFilter::mirrorLiveView(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        emit enterQuickView(true);
        break;
    case QEvent::Leave:
        emit enterQuickView(false);
        break;
    default:
        break;
    }

    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        m_pointersModel->hideMouse();
        break;
    case QEvent::MouseMove:
        // Mouse moves synthesised from a touch leave the pointer where it is.
        if (m_lastEventType != QEvent::TouchBegin && m_lastEventType != QEvent::TouchUpdate) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->buttons() != Qt::NoButton) {
                const QPoint position = rounded(mouse->localPos());
                m_pointersModel->setMouseData(double(position.x()), double(position.y()));
            } else {
                m_pointersModel->hideMouse();
            }
        }
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        m_pointersModel->hideTouches();
        for (const QTouchEvent::TouchPoint& point : static_cast<QTouchEvent*>(event)->touchPoints())
            m_pointersModel->setTouchesData(point.id(), point.pos().x(), point.pos().y());
        break;
    case QEvent::TouchEnd:
        m_pointersModel->hideTouches();
        break;
    default:
        break;
    }

    trackSwipe(event);
}

void CEditorEventsFilter::trackSwipe(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_swipeStart = rounded(static_cast<QMouseEvent*>(event)->localPos());
        m_swipeStarted = true;
        break;
    case QEvent::TouchBegin:
        lastTouchPoint(event, &m_swipeStart);
        m_swipeStarted = true;
        break;
    case QEvent::TouchEnd:
    case QEvent::MouseButtonRelease:
        if (m_swipeStarted) {
            QPoint end;
            if (event->type() == QEvent::MouseButtonRelease)
                end = rounded(static_cast<QMouseEvent*>(event)->localPos());
            else
                lastTouchPoint(event, &end);
            m_pointersModel->setSwipeData(end.x() - m_swipeStart.x(), end.y() - m_swipeStart.y());
        }
        m_swipeStarted = false;
        break;
    default:
        break;
    }
}

bool CEditorEventsFilter::dropOnContentTree(QEvent* event)
{
    event->accept();
    if (event->type() == QEvent::Drop) {
        QList<QUrl> urls;
        if (const QMimeData* data = static_cast<QDropEvent*>(event)->mimeData())
            urls = data->urls();
        emit dropFiles(urls);
    }
    return true;
}

bool CEditorEventsFilter::keyPress(const QString& watchedName, const QKeyEvent* event)
{
    if (watchedName == qmlEditorName || watchedName == inspectorName)
        return false;
    // A text control of the live view keeps its keys while the view has the focus; the view's
    // window remembers that control after the author moved on to the tree, whose keys are ours.
    if (m_haveFocusedTextFocus && watchedName != contentsTreeName)
        return false;

    const int key = event->key();
    if (key == Qt::Key_Space) {
        emit spacePressed();
        return true;
    }
    if (key == Qt::Key_Escape) {
        emit escapePressed();
        return true;
    }

    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (watchedName == contentsTreeName || watchedName == quickViewName) {
        if (const KeyRow* row = findRow(viewKeys, key, modifiers)) {
            (this->*row->signal)();
            return true;
        }
        if (m_selectedBlock && alignKeys.contains(key) && held(modifiers) == Qt::NoModifier) {
            emit alignKey(key);
            return true;
        }
        return false;
    }
    if (watchedName == scriptsEditorName) {
        if (const KeyRow* row = findRow(scriptsEditorKeys, key, modifiers)) {
            (this->*row->signal)();
            return true;
        }
    }
    return false;
}
