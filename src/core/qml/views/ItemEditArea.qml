import QtQuick 2.15

// In editing, a press on a page item selects it and a drag moves the selected items through
// the PageView's signals; files dragged onto a block are offered to it. Made by the item once it
// is edited; it then stays, idle outside editing, so that leaving and entering play is cheap.
// Fills the item it is made in, anchored as it is made: a page holds hundreds of them, and each
// value a binding reads is a watcher for each, which the script engine keeps pooled for good.
//
//   owner  the PageItemView edited
//   info   its ItemInfo
MouseArea {
    id: editArea

    property Item owner: null
    property QtObject info: null

    objectName: "editArea"
    Component.onCompleted: {
        anchors.fill = parent;
        drops.anchors.fill = editArea;
    }
    enabled: owner !== null && owner.editing
    hoverEnabled: false
    preventStealing: true

    property point pressPoint
    property point startPosition
    property bool dragging: false

    onPressed: {
        pressPoint = mapToItem(owner.parent, mouse.x, mouse.y);
        startPosition = Qt.point(owner.x, owner.y);
        dragging = false;
        owner.view.itemPressed(owner.pageItem, mouse.modifiers);
    }
    onPositionChanged: {
        if (!info.selected || owner.containerWidth <= 0 || owner.containerHeight <= 0)
            return;
        const point = mapToItem(owner.parent, mouse.x, mouse.y);
        const dx = point.x - pressPoint.x;
        const dy = point.y - pressPoint.y;
        const threshold = Qt.styleHints.startDragDistance / Math.max(0.01, owner.view.viewScale);
        if (!dragging && Math.abs(dx) < threshold && Math.abs(dy) < threshold)
            return;
        dragging = true;
        const target = owner.snapped(startPosition.x + dx, startPosition.y + dy);
        const rx = (target.x - owner.x) / owner.containerWidth;
        const ry = (target.y - owner.y) / owner.containerHeight;
        if (rx !== 0 || ry !== 0)
            owner.view.itemMoveRequested(owner.pageItem, rx, ry);
    }
    onReleased: {
        if (dragging)
            owner.view.itemMoveFinished(owner.pageItem);
        dragging = false;
    }
    onCanceled: dragging = false
    onDoubleClicked: owner.view.itemDoubleClicked(owner.pageItem)

    // Files are offered to a block only, and only where the view takes files at all.
    function takes(event) {
        const view = owner.view;
        return info.isBlock && view.fileTypes !== null && event.hasUrls && view.acceptsFiles(info.widgetKind, event.urls);
    }
    DropArea {
        id: drops
        onEntered: drag.accepted = editArea.takes(drag)
        onDropped: {
            const view = editArea.owner.view;
            if (!editArea.takes(drop))
                return;
            drop.acceptProposedAction();
            view.filesDropped(editArea.owner.pageItem, editArea.info.widgetKind, drop.urls);
        }
    }
}
