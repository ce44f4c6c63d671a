#include "CItemInput.h"

#include "CBase.h"
#include "CItemPinch.h"
#include "CScriptAdaptor.h"
#include "CStyle.h"
#include "CStyleMagazine.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStyleHints>
#include <QtMath>

namespace {
int startDragDistance()
{
    return QGuiApplication::styleHints()->startDragDistance();
}

CItemPinch::Finger finger(const QTouchEvent::TouchPoint& point)
{
    return {point.startScenePos(), point.scenePos()};
}
} // namespace

CItemInput::CItemInput(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

void CItemInput::setOwner(QQuickItem* owner)
{
    if (m_owner == owner)
        return;
    m_owner = owner;
    emit ownerChanged();
}

void CItemInput::setPlaying(bool playing)
{
    if (m_playing == playing)
        return;
    m_playing = playing;
    if (playing && !m_pinch) {
        m_pinch = new CItemPinch(this);
        m_pinch->setObjectName(QStringLiteral("runtimePinch"));
        connect(m_pinch, &CItemPinch::activeChanged, this, &CItemInput::pinchStarted);
        connect(m_pinch, &CItemPinch::updated, this, &CItemInput::pinchUpdated);
    }
    // Out of play the item takes no pointer, but stays enabled: disabling it would disable the
    // content it holds, which the editor draws and edits as it is.
    setAcceptedMouseButtons(playing ? Qt::LeftButton : Qt::NoButton);
    setAcceptTouchEvents(playing);
    setAcceptHoverEvents(playing);
    setFiltersChildMouseEvents(playing);
    if (!playing) {
        // Letting go of the mouse cancels a press; fingers held as touch points are let go here.
        ungrabMouse();
        ungrabTouchPoints();
        cancel();
        m_touching = false;
        if (m_pinch)
            m_pinch->end();
    }
    emit playingChanged();
    // The item's view lives for the run from the moment it plays: in the editor one view serves
    // both editing and play.
    if (!m_complete || m_gone)
        return;
    if (!playing)
        clearState();
    raiseEvent(playing ? "eventCreated()" : "eventDestructed()");
}

int CItemInput::dragArea() const
{
    const QQuickItem* view = m_owner ? m_owner->property("view").value<QQuickItem*>() : nullptr;
    return view ? view->property("dragArea").toInt() : 0;
}

void CItemInput::raise(const QString& name)
{
    raiseEvent(QString(name + QLatin1String("()")).toLatin1().constData());
}

void CItemInput::classBegin()
{
    QQuickItem::classBegin();
    // Told when the item's context goes, as the view's other objects are, rather than when the
    // object is deleted later: a page that leaves raises its items' eventDestructed before the
    // next page's items raise eventCreated.
    // By the methods' numbers, found once: the attached type's header is not public.
    if (QObject* attached = qmlAttachedPropertiesObject<QQmlComponent>(this, true)) {
        static const int destruction = attached->metaObject()->indexOfSignal("destruction()");
        static const int leave = staticMetaObject.indexOfSlot("leave()");
        QMetaObject::connect(attached, destruction, this, leave);
    }
}

void CItemInput::componentComplete()
{
    QQuickItem::componentComplete();
    m_complete = true;
    if (m_playing)
        raiseEvent("eventCreated()");
}

void CItemInput::leave()
{
    if (m_gone)
        return;
    if (m_playing) {
        clearState();
        raiseEvent("eventDestructed()");
    }
    m_gone = true;
}

void CItemInput::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemParentHasChanged) {
        followParent(value.item);
    } else if (change == ItemVisibleHasChanged && acceptHoverEvents() && window()) {
        // Shown under the pointer, or hidden from under it.
        const QPointF cursor = window()->mapFromGlobal(QCursor::pos());
        const bool under = isVisible() && contains(mapFromScene(cursor));
        if (m_hovered != under)
            setHovered(under);
    }
    QQuickItem::itemChange(change, value);
}

void CItemInput::followParent(QQuickItem* parent)
{
    if (m_parent == parent)
        return;
    if (m_parent)
        disconnect(m_parent, nullptr, this, nullptr);
    m_parent = parent;
    if (m_parent) {
        connect(m_parent, &QQuickItem::widthChanged, this, &CItemInput::fillParent);
        connect(m_parent, &QQuickItem::heightChanged, this, &CItemInput::fillParent);
    }
    fillParent();
}

void CItemInput::fillParent()
{
    if (m_parent)
        setSize(m_parent->size());
}

QObject* CItemInput::pageItem() const
{
    return m_owner ? m_owner->property("pageItem").value<QObject*>() : nullptr;
}

bool CItemInput::rowIsTrue(const char* name) const
{
    QObject* item = pageItem();
    return item && item->property(name).toBool();
}

bool CItemInput::draggable() const
{
    QObject* item = pageItem();
    if (!m_playing || !item)
        return false;
    const QVariant fixed = item->property("fixed");
    return fixed.isValid() && !fixed.toBool();
}

// A free item with "margins only" is dragged by its border, or by a band of the width a finger
// needs when its border is thinner. Read at the press, from the item's style.
qreal CItemInput::dragBand() const
{
    const auto* base = qobject_cast<CBase*>(pageItem());
    const CStyle* style = base ? base->style() : nullptr;
    return qMax<qreal>(style ? style->pageItemBorderWidth() : 0, 16);
}

// The band is held to a quarter of the item's smaller side, so that a small item keeps a middle
// for its content.
bool CItemInput::inDragArea(const QPointF& position) const
{
    if (dragArea() != CStyleMagazine::FloatingBlocksMarginsOnly)
        return true;
    const qreal band = qMax<qreal>(0, qMin(dragBand(), qMin(width(), height()) / 4));
    return position.x() < band || position.y() < band || position.x() >= width() - band
           || position.y() >= height() - band;
}

void CItemInput::raiseEvent(const char* signature)
{
    if (m_gone)
        return;
    auto* base = qobject_cast<CBase*>(pageItem());
    QObject* adaptor = base ? base->scriptAdaptor() : nullptr;
    if (!adaptor)
        return;
    const QMetaObject* meta = adaptor->metaObject();
    // Found by name once per adaptor class: every item of a page raises its eventCreated as the
    // page is made. The scenes live on the GUI thread only.
    static QHash<const QMetaObject*, QHash<QByteArray, int>> known;
    QHash<QByteArray, int>& methods = known[meta];
    const QByteArray name = QByteArray::fromRawData(signature, int(qstrlen(signature)));
    auto found = methods.constFind(name);
    if (found == methods.constEnd())
        found = methods.insert(QByteArray(signature), meta->indexOfMethod(signature));
    if (*found >= 0)
        meta->method(*found).invoke(adaptor, Qt::DirectConnection);
}

void CItemInput::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    raiseEvent(hovered ? "eventMouseOver()" : "eventMouseOut()");
}

void CItemInput::setPressedRow(bool pressed)
{
    if (QObject* item = pageItem())
        item->setProperty("pressed", pressed);
    raiseEvent("eventItemPressedChanged()");
}

// The item's press and drag rows say what the hand does now: a view that stops playing leaves
// neither set.
void CItemInput::clearState()
{
    if (QObject* item = pageItem()) {
        item->setProperty("pressed", false);
        item->setProperty("dragged", false);
    }
}

// A free item keeps what it takes, so that no group around it takes its drag for a scroll; two
// fingers let the pinch take them over.
void CItemInput::setStealable(bool stealable)
{
    setKeepMouseGrab(!stealable);
    setKeepTouchGrab(!stealable);
}

void CItemInput::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (m_pressed && m_contentHolds && event->timestamp() == m_pressTime) {
        // Watched on its way to the content, which left it: the item takes over the press it
        // has already raised.
        m_contentHolds = false;
        m_watchedTouchId = -1;
    } else {
        press(event->localPos(), event->timestamp());
    }
    event->accept();
}

void CItemInput::mouseMoveEvent(QMouseEvent* event)
{
    move(event->localPos());
}

void CItemInput::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    release(event->localPos());
    if (window() && window()->mouseGrabberItem() == this)
        ungrabMouse();
}

void CItemInput::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        doubleClick(event->timestamp());
}

// The release that ends a double click is no click.
void CItemInput::doubleClick(ulong time)
{
    if (m_doubleClicked && time == m_doubleClickTime)
        return;
    // The first press of the pair went to what stood here before (a page turned under the
    // pointer by it): this press is the item's first, and its release a click.
    const auto interval = ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (!m_earlierPress || time - m_earlierPressTime > interval)
        return;
    raiseEvent("eventItemDoublePressed()");
    m_doubleClicked = true;
    m_doubleClickTime = time;
}

void CItemInput::mouseUngrabEvent()
{
    cancel();
}

void CItemInput::touchUngrabEvent()
{
    cancel();
    endPinch();
    m_touching = false;
}

void CItemInput::windowDeactivateEvent()
{
    cancel();
    QQuickItem::windowDeactivateEvent();
}

void CItemInput::hoverEnterEvent(QHoverEvent*)
{
    setHovered(true);
}

void CItemInput::hoverLeaveEvent(QHoverEvent*)
{
    setHovered(false);
}

void CItemInput::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_holdTimer.timerId()) {
        QQuickItem::timerEvent(event);
        return;
    }
    m_holdTimer.stop();
    if (m_pressed && m_hovered) {
        // A hold is not followed by a click.
        m_held = true;
        raiseEvent("eventItemHold()");
    }
}

// Every pointer event for the content passes here first; the item raises what its own handlers
// would and lets the event go on to the content untouched.
bool CItemInput::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    if (m_playing && !m_gone && item && item != this)
        watch(item, event);
    return false;
}

void CItemInput::watch(QQuickItem* target, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        // The content may take a finger as a mouse too: the finger is followed as it is.
        if (m_watchedTouchId >= 0 && mouse->source() != Qt::MouseEventNotSynthesized)
            break;
        const QPointF position = mapFromItem(target, mouse->localPos());
        if (event->type() == QEvent::MouseMove)
            watchedMove(position);
        else if (mouse->button() != Qt::LeftButton)
            break;
        else if (event->type() == QEvent::MouseButtonPress)
            watchedPress(position, mouse->timestamp());
        else if (event->type() == QEvent::MouseButtonDblClick)
            doubleClick(mouse->timestamp());
        else
            watchedRelease(position);
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        watchTouch(static_cast<const QTouchEvent*>(event));
        break;
    case QEvent::TouchCancel:
        if (m_watchedTouchId >= 0)
            cancel();
        break;
    case QEvent::UngrabMouse:
        watchedUngrab();
        break;
    default:
        break;
    }
}

// One finger, the first one down; the others are the content's.
void CItemInput::watchTouch(const QTouchEvent* event)
{
    for (const QTouchEvent::TouchPoint& point : event->touchPoints()) {
        const QPointF position = mapFromScene(point.scenePos());
        if (point.state() == Qt::TouchPointPressed) {
            if (m_watchedTouchId < 0 && !m_touching) {
                watchedPress(position, event->timestamp());
                m_watchedTouchId = point.id();
            }
        } else if (point.id() == m_watchedTouchId) {
            if (point.state() == Qt::TouchPointReleased)
                watchedRelease(position);
            else if (point.state() == Qt::TouchPointMoved)
                watchedMove(position);
        }
    }
}

// Qt Quick offers a press to each item under it that may take it, from the top, and asks this
// filter each time: the first offer raises the press.
void CItemInput::watchedPress(const QPointF& position, ulong time)
{
    if (m_pressed && m_contentHolds && time == m_pressTime)
        return;
    // A press whose end went by unseen.
    cancel();
    press(position, time);
    m_contentHolds = true;
}

void CItemInput::watchedMove(const QPointF& position)
{
    if (!m_pressed || !m_contentHolds)
        return;
    followContentGesture(position);
    move(position);
}

// Seen before the content's own release handler, which gives up what the content kept.
void CItemInput::watchedRelease(const QPointF& position)
{
    if (!m_pressed || !m_contentHolds)
        return;
    followContentGesture(position);
    release(position);
}

// A way past the drag distance with the pointer held by the content is the content's gesture
// (a slider's drag, a text selection, a list's flick), whether or not the content says it keeps
// the pointer (a slider keeps a mouse from the press on, a finger only as Qt Quick gives it); a
// press and release in place stays a click.
void CItemInput::followContentGesture(const QPointF& position)
{
    const QPointF way = position - m_pressPoint;
    const int threshold = startDragDistance();
    if (qAbs(way.x()) >= threshold || qAbs(way.y()) >= threshold)
        m_contentGesture = true;
}

// A part of the content lost the pointer: to another part (a list's flick takes it from the
// row pressed) the press goes on; to anything else (a group's scroll) it is taken away.
void CItemInput::watchedUngrab()
{
    if (!m_pressed || !m_contentHolds)
        return;
    QQuickItem* grabber = window() ? window()->mouseGrabberItem() : nullptr;
    if (!grabber || !isAncestorOf(grabber))
        cancel();
}

void CItemInput::press(const QPointF& position, ulong time)
{
    m_held = false;
    m_earlierPress = m_everPressed;
    m_earlierPressTime = m_pressTime;
    m_everPressed = true;
    m_pressTime = time;
    m_contentHolds = false;
    m_contentGesture = false;
    m_watchedTouchId = -1;
    setHovered(true);
    m_holdTimer.start(QGuiApplication::styleHints()->mousePressAndHoldInterval(), this);
    m_pressInDragArea = inDragArea(position);
    setStealable(!draggable() || !m_pressInDragArea);
    m_pressPoint = position;
    m_dragStart = mapToItem(m_owner ? m_owner->parentItem() : nullptr, position);
    m_shiftStart = m_owner ? QPointF(m_owner->property("dragX").toReal(), m_owner->property("dragY").toReal())
                           : QPointF();
    m_dragging = false;
    if (!m_doubleClicked)
        raiseEvent("eventItemPressed()");
    m_pressed = true;
    setPressedRow(true);
}

// Also the move to where the mouse is that Qt Quick sends as a finger lifts: the item is no
// longer under a pointer that is elsewhere.
void CItemInput::move(const QPointF& position)
{
    setHovered(contains(position));
    if (!m_pressed)
        return;
    raiseEvent("eventMouseMoved()");
    if (draggable() && m_pressInDragArea && !m_contentHolds)
        dragTo(position);
}

void CItemInput::release(const QPointF& position)
{
    if (!m_pressed) {
        m_doubleClicked = false;
        return;
    }
    // The content's own gesture (a slider's drag) is no click of the item.
    const bool click = m_hovered && !m_held && !m_doubleClicked && !m_contentGesture;
    m_pressed = false;
    m_holdTimer.stop();
    m_watchedTouchId = -1;
    raiseEvent("eventItemReleased()");
    if (!drop() && !m_contentGesture)
        swipe(position - m_pressPoint);
    setPressedRow(false);
    if (click)
        raiseEvent("eventItemClicked()");
    setStealable(true);
    m_doubleClicked = false;
}

// The press was taken away (a group's scroll, the window, the pinch, the end of play): a drag
// ends in a drop, and no release or click follows.
void CItemInput::cancel()
{
    if (!m_pressed)
        return;
    m_pressed = false;
    m_doubleClicked = false;
    m_watchedTouchId = -1;
    m_holdTimer.stop();
    setStealable(true);
    drop();
    setPressedRow(false);
    if (m_hovered && window()) {
        const QPointF cursor = window()->mapFromGlobal(QCursor::pos());
        if (!contains(mapFromScene(cursor)))
            m_hovered = false;
    }
}

// Measured in the parent, which the shift does not move, so that the item does not chase its own
// movement.
void CItemInput::dragTo(const QPointF& position)
{
    if (!m_owner)
        return;
    const QPointF point = mapToItem(m_owner->parentItem(), position);
    const qreal dx = rowIsTrue("lockX") ? 0 : point.x() - m_dragStart.x();
    const qreal dy = rowIsTrue("lockY") ? 0 : point.y() - m_dragStart.y();
    if (!m_dragging) {
        const int threshold = startDragDistance();
        if (qAbs(dx) < threshold && qAbs(dy) < threshold)
            return;
        m_dragging = true;
        if (QObject* item = pageItem())
            item->setProperty("dragged", true);
        raiseEvent("eventDrag()");
    }
    m_owner->setProperty("dragX", m_shiftStart.x() + dx);
    m_owner->setProperty("dragY", m_shiftStart.y() + dy);
}

// Every drag ends in a drop, also one whose pointer was taken away; false when the press was no
// drag.
bool CItemInput::drop()
{
    if (!m_dragging)
        return false;
    m_dragging = false;
    if (QObject* item = pageItem())
        item->setProperty("dragged", false);
    raiseEvent("eventDrop()");
    return true;
}

// A press and release far apart, mostly along one axis.
void CItemInput::swipe(const QPointF& way)
{
    const qreal across = qAbs(way.x());
    const qreal down = qAbs(way.y());
    const qreal along = qMax(across, down);
    if (along < 4 * startDragDistance() || qMin(across, down) > along / 2)
        return;
    if (across > down)
        raiseEvent(way.x() < 0 ? "eventSwipeLeft()" : "eventSwipeRight()");
    else
        raiseEvent(way.y() < 0 ? "eventSwipeUp()" : "eventSwipeDown()");
}

// One finger is left to Qt Quick, which makes it a mouse for the handlers above, as it did for
// the mouse area; from two fingers on the points are taken here, the first one standing for the
// mouse until the pinch takes hold.
void CItemInput::touchEvent(QTouchEvent* event)
{
    const QList<QTouchEvent::TouchPoint>& points = event->touchPoints();
    if (!m_touching) {
        int down = 0;
        for (const QTouchEvent::TouchPoint& point : points)
            down += point.state() != Qt::TouchPointReleased ? 1 : 0;
        if (down < 2 || !m_pinch) {
            event->ignore();
            return;
        }
        // The finger that was already down, or the first of those pressed together.
        const QTouchEvent::TouchPoint* first = nullptr;
        for (const QTouchEvent::TouchPoint& point : points) {
            if (point.state() != Qt::TouchPointPressed && point.state() != Qt::TouchPointReleased)
                first = &point;
        }
        if (!first)
            first = &points.first();
        const QTouchEvent::TouchPoint* second = nullptr;
        for (const QTouchEvent::TouchPoint& point : points) {
            if (&point != first && point.state() != Qt::TouchPointReleased && !second)
                second = &point;
        }
        m_touching = true;
        startPinch(*first, *second);
        if (!m_pressed)
            press(first->pos(), event->timestamp());
        setStealable(true);
        event->accept();
        return;
    }
    if (event->type() == QEvent::TouchCancel) {
        touchUngrabEvent();
        return;
    }
    const QTouchEvent::TouchPoint* first = nullptr;
    const QTouchEvent::TouchPoint* second = nullptr;
    bool allReleased = true;
    for (const QTouchEvent::TouchPoint& point : points) {
        if (point.id() == m_primaryId)
            first = &point;
        else if (point.id() == m_secondId)
            second = &point;
        allReleased = allReleased && point.state() == Qt::TouchPointReleased;
    }
    const bool firstDown = first && first->state() != Qt::TouchPointReleased;
    const bool secondDown = second && second->state() != Qt::TouchPointReleased;
    if (firstDown && secondDown) {
        // The press sees the move before the pinch, which may take it over on this move.
        if (!m_pinch->isActive() && first->state() == Qt::TouchPointMoved)
            move(first->pos());
        m_pinch->follow(finger(*first), finger(*second));
        // Once the pinch has the fingers, Qt Quick hovers where the first one is.
        if (m_pinch->isActive())
            setHovered(contains(first->pos()));
    } else {
        if (first && !firstDown && !m_pressed)
            setHovered(false);
        endPinch();
        // A second finger lifted before the pinch took hold leaves the first one the mouse.
        if (firstDown && first->state() == Qt::TouchPointMoved)
            move(first->pos());
        else if (first && !firstDown)
            release(first->pos());
    }
    if (allReleased || event->type() == QEvent::TouchEnd) {
        m_touching = false;
        m_primaryId = -1;
        m_secondId = -1;
    }
    event->accept();
}

void CItemInput::startPinch(const QTouchEvent::TouchPoint& first, const QTouchEvent::TouchPoint& second)
{
    m_primaryId = first.id();
    m_secondId = second.id();
    m_pinch->begin(finger(first), finger(second));
}

void CItemInput::endPinch()
{
    if (m_pinch)
        m_pinch->end();
}

// Two fingers drawn together raise the item's pinch, drawn apart its unpinch.
void CItemInput::pinchStarted()
{
    if (m_pinch->isActive()) {
        m_pinchStart = m_owner ? m_owner->property("pinchScale").toReal() : 1;
        cancel();
    } else if (m_pinch->scale() != m_pinch->startScale()) {
        raiseEvent(m_pinch->scale() > m_pinch->startScale() ? "eventUnpinch()" : "eventPinch()");
    }
}

// A free item (not fixed, size not locked) follows the fingers' spread, raised to the power of
// its pinch ratio and held between its min and max scale; only its view grows, the document keeps
// the author's scale.
void CItemInput::pinchUpdated()
{
    QObject* item = pageItem();
    if (!m_pinch->isActive() || !item || !m_owner || m_pinch->startScale() <= 0)
        return;
    const qreal scale = item->property("scale").toReal();
    if (!m_playing || item->property("fixed").toBool() || item->property("lockSize").toBool() || scale <= 0)
        return;
    const qreal ratio = qMax<qreal>(0, item->property("pinchRatio").toReal());
    const qreal minScale = item->property("minScale").toReal();
    const qreal maxScale = item->property("maxScale").toReal();
    const qreal start = scale * m_pinchStart;
    // A limit never pulls the item past where the gesture began, so that an author's scale
    // outside the limits does not jump at the first touch.
    const qreal low = qMax<qreal>(0.01, qMin(qMin(minScale, maxScale), start));
    const qreal high = qMax(qMax(minScale, maxScale), start);
    const qreal wanted = start * qPow(m_pinch->scale() / m_pinch->startScale(), ratio);
    m_owner->setProperty("pinchScale", qMin(high, qMax(low, wanted)) / scale);
}
