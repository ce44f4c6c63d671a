import QtQuick 2.15

// The editor's marks over a page item: its bounding box, its highlight (1 highlighted, 2
// outside the highlight) and its selection frame with the resize handle, and whether the item's
// point handles show. Their lines keep one screen pixel width at any scale. Made by the item once
// it is edited and first selected or highlighted, or the view shows bounding boxes (they then
// stay, hidden while not wanted), so that a page that is only played, and the many blocks an
// author never selects, carry none of them. The layer fills the item it is made in and is named
// "itemMarks".
//
// A drop of many files selects all its blocks, and so marks them all at once: the marks hold no
// bindings. The handlers below hear of every value they show and set the marks anew, where a
// binding per value was a watcher per value and block, which the script engine keeps pooled for
// good once it made them.
//
//   owner         the PageItemView marked
//   info          its ItemInfo
//   pointHandles  its ItemPointHandles, shown with its selection frame
Item {
    id: marks

    property Item owner: null
    property QtObject info: null
    property Item pointHandles: null
    // The owner's PageView, followed by the handlers.
    property Item view: null

    objectName: "itemMarks"

    Component.onCompleted: {
        anchors.fill = parent;
        for (const mark of [boundingBox, outsideShade, highlightFrame, selectionFrame])
            mark.anchors.fill = layer;
        resizeHandle.anchors.horizontalCenter = selectionFrame.right;
        resizeHandle.anchors.verticalCenter = selectionFrame.bottom;
        resizeArea.anchors.fill = resizeHandle;
        ownerWatch.target = owner;
        infoWatch.target = info;
        follow();
    }
    function follow() {
        view = owner.view;
        viewWatch.target = view;
        update();
    }
    function update() {
        const itemView = owner;
        const lineWidth = itemView.lineWidth;
        const shown = itemView.editing && view.showMarks;
        const highlight = shown ? info.highlightState : 0;
        const selected = shown && info.selected;
        boundingBox.visible = itemView.editing && view.showBoundingBoxes;
        boundingBox.border.width = lineWidth;
        outsideShade.visible = highlight === 2;
        highlightFrame.visible = highlight === 1;
        highlightFrame.border.width = 2 * lineWidth;
        selectionFrame.visible = selected && view.showSelection;
        selectionFrame.anchors.margins = -lineWidth;
        selectionFrame.border.width = 2 * lineWidth;
        selectionFrame.border.color = itemView.master ? "#8e24aa" : "#1e88e5";
        resizeHandle.width = 9 * lineWidth;
        resizeHandle.height = resizeHandle.width;
        resizeHandle.border.width = lineWidth;
        resizeHandle.border.color = selectionFrame.border.color;
        // Half the handle's size beyond it on every side.
        resizeArea.anchors.margins = -resizeHandle.width / 2;
        if (pointHandles && view) {
            pointHandles.sourceComponent = view.pointHandles;
            pointHandles.active = selected && view.pointHandles !== null;
        }
    }
    Connections {
        id: ownerWatch
        target: null
        function onViewChanged() { marks.follow(); }
        function onEditingChanged() { marks.update(); }
        function onLineWidthChanged() { marks.update(); }
        function onMasterChanged() { marks.update(); }
    }
    Connections {
        id: infoWatch
        target: null
        function onSelectedChanged() { marks.update(); }
        function onHighlightStateChanged() { marks.update(); }
    }
    Connections {
        id: viewWatch
        target: null
        function onShowMarksChanged() { marks.update(); }
        function onShowSelectionChanged() { marks.update(); }
        function onShowBoundingBoxesChanged() { marks.update(); }
        function onPointHandlesChanged() { marks.update(); }
    }

    // The marks lie together in one item of the layer; each fills it.
    Item {
        id: layer

        Component.onCompleted: anchors.fill = marks

        Rectangle {
            id: boundingBox
            objectName: "boundingBox"
            color: "transparent"
            // A line of one screen pixel that falls between two pixels covers no pixel's centre
            // and is not drawn at all unless smoothed: edges of blocks went missing.
            antialiasing: true
            border.color: "#9e9e9e"
        }

        Rectangle {
            id: outsideShade
            objectName: "outsideShade"
            color: "#66000000"
        }

        Rectangle {
            id: highlightFrame
            objectName: "highlightFrame"
            color: "#1fff9800"
            border.color: "#ff9800"
        }

        Rectangle {
            id: selectionFrame
            objectName: "selectionFrame"
            color: "transparent"

            Rectangle {
                id: resizeHandle
                objectName: "resizeHandle"
                color: "white"
                antialiasing: true

                MouseArea {
                    id: resizeArea
                    objectName: "resizeArea"
                    cursorShape: Qt.SizeFDiagCursor
                    preventStealing: true
                    property point pressPoint
                    property size startSize

                    onPressed: {
                        const itemView = marks.owner;
                        pressPoint = mapToItem(itemView.parent, mouse.x, mouse.y);
                        startSize = Qt.size(itemView.width, itemView.height);
                    }
                    onPositionChanged: {
                        const itemView = marks.owner;
                        if (itemView.containerWidth <= 0 || itemView.containerHeight <= 0)
                            return;
                        const point = mapToItem(itemView.parent, mouse.x, mouse.y);
                        const minimum = 4 * itemView.lineWidth;
                        const width = Math.max(minimum, startSize.width + point.x - pressPoint.x);
                        const height = Math.max(minimum, startSize.height + point.y - pressPoint.y);
                        itemView.view.itemResizeRequested(itemView.pageItem, width / itemView.containerWidth,
                                                          height / itemView.containerHeight,
                                                          Qt.AlignLeft | Qt.AlignTop);
                    }
                }
            }
        }
    }
}
