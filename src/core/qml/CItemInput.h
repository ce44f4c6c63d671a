#pragma once

#include "CoreExport.h"

#include <QBasicTimer>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTouchEvent>

class CItemPinch;

// The pointer on a page item in play, raising the item's script events: over and out, press,
// release, click, double click, hold and swipe, a free item's drag and drop (its view shifted by
// `dragX`/`dragY`, measured in the view's parent), and two fingers' pinch and unpinch, a free
// item following their spread (its view's `pinchScale`). It fills its parent and holds what the
// item shows (its content, user QML): a press the content takes is watched on its way there
// (childMouseEventFilter, never taken), so the item raises its events whatever the content
// does with the pointer. The item view (`owner`) gives the page item (`pageItem`) and takes the
// shift and the scale. It plays while `playing`, takes no pointer otherwise (it stays enabled:
// its content is edited and drawn as it is), and lives for the run from there: eventCreated
// when it starts (or is made playing), eventDestructed when it stops or goes.
// Mouse presses, and a single finger as Qt Quick turns it into a mouse, act as the mouse area
// did; a second finger makes the press way for the pinch (its child "runtimePinch", a
// CItemPinch). A press the content holds moves no free item, and its way past the drag distance
// is the content's own gesture (a slider's drag, a text selection, a list's flick): neither a
// click nor a swipe. A free item is dragged from anywhere on it, or, with `dragArea` 1 (the
// project's "margins only"), only by a press in a band along its edges (its style's border, at
// least a finger wide): a press further in is the content's and moves nothing. QML type
// "ItemInput" of "Quillora.Scene 1.0".
class QUILLORA_CORE_EXPORT CItemInput : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* owner READ owner WRITE setOwner NOTIFY ownerChanged)
    Q_PROPERTY(bool playing READ isPlaying WRITE setPlaying NOTIFY playingChanged)
    // The view's (PageView.dragArea), read from the owner's view when a press needs it.
    Q_PROPERTY(int dragArea READ dragArea)

public:
    explicit CItemInput(QQuickItem* parent = nullptr);

    QQuickItem* owner() const { return m_owner; }
    void setOwner(QQuickItem* owner);
    bool isPlaying() const { return m_playing; }
    void setPlaying(bool playing);
    // CStyleMagazine::FloatingBlocksOptions; any other value drags by the whole item.
    int dragArea() const;

    // Raises the page item's script event `name` ("eventLoaded"), if its adaptor has it.
    Q_INVOKABLE void raise(const QString& name);

signals:
    void ownerChanged();
    void playingChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void windowDeactivateEvent() override;
    void timerEvent(QTimerEvent* event) override;

private slots:
    void leave();

private:
    QObject* pageItem() const;
    bool rowIsTrue(const char* name) const;
    bool draggable() const;
    bool inDragArea(const QPointF& position) const;
    qreal dragBand() const;
    void raiseEvent(const char* signature);
    void followParent(QQuickItem* parent);
    void fillParent();
    void setHovered(bool hovered);
    void setPressedRow(bool pressed);
    void clearState();
    void setStealable(bool stealable);

    void watch(QQuickItem* target, QEvent* event);
    void watchTouch(const QTouchEvent* event);
    void watchedPress(const QPointF& position, ulong time);
    void watchedMove(const QPointF& position);
    void watchedRelease(const QPointF& position);
    void watchedUngrab();
    void followContentGesture(const QPointF& position);

    void press(const QPointF& position, ulong time);
    void move(const QPointF& position);
    void release(const QPointF& position);
    void doubleClick(ulong time);
    void cancel();
    void dragTo(const QPointF& position);
    bool drop();
    void swipe(const QPointF& way);

    void startPinch(const QTouchEvent::TouchPoint& first, const QTouchEvent::TouchPoint& second);
    void endPinch();
    void pinchStarted();
    void pinchUpdated();

    QPointer<QQuickItem> m_owner;
    QPointer<QQuickItem> m_parent;
    CItemPinch* m_pinch = nullptr;
    QBasicTimer m_holdTimer;
    bool m_playing = false;
    bool m_complete = false;
    // The context that made the item is gone: it raises nothing more.
    bool m_gone = false;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_held = false;
    bool m_doubleClicked = false;
    bool m_dragging = false;
    // The press was where the item may be dragged from.
    bool m_pressInDragArea = true;
    // When the press and the double click came: Qt Quick offers one event to each item that may
    // take it, and to this item's own handlers when its content leaves it.
    ulong m_pressTime = 0;
    // The press before the last one, if this item had one: a double click is the item's only when
    // both its presses were.
    bool m_everPressed = false;
    bool m_earlierPress = false;
    ulong m_earlierPressTime = 0;
    ulong m_doubleClickTime = 0;
    // The press went to the content, which holds the pointer; the gesture is the content's own
    // once the pointer goes past the drag distance.
    bool m_contentHolds = false;
    bool m_contentGesture = false;
    // The finger watched on its way to the content.
    int m_watchedTouchId = -1;
    QPointF m_pressPoint;
    QPointF m_dragStart;
    QPointF m_shiftStart;
    // Two fingers or more: the touch points are taken as they come rather than as a mouse; the
    // first one pressed stands for the mouse until the pinch takes hold.
    bool m_touching = false;
    int m_primaryId = -1;
    int m_secondId = -1;
    qreal m_pinchStart = 1;
};
