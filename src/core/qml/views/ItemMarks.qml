import QtQuick 2.15

// The editor's marks over a page item: its bounding box, its highlight (1 highlighted, 2
// outside the highlight) and its selection frame with the resize handle. Their lines keep one
// screen pixel width at any scale. Made by the item once it is edited (they then stay, hidden
// outside editing), so that a page that is only played carries none of them. The layer fills
// the item it is made in and is named "itemMarks".
//
//   owner  the PageItemView marked
//   info   its ItemInfo
Item {
    id: marks

    property Item owner: null
    property QtObject info: null

    readonly property bool shown: owner !== null && owner.editing && owner.view.showMarks

    objectName: "itemMarks"
    anchors.fill: parent

    // The marks lie together in one item of the layer.
    Item {
        anchors.fill: parent

        Rectangle {
            objectName: "boundingBox"
            anchors.fill: parent
            color: "transparent"
            border.width: marks.owner.lineWidth
            border.color: "#9e9e9e"
            visible: marks.owner.editing && marks.owner.view.showBoundingBoxes
        }

        Rectangle {
            objectName: "outsideShade"
            anchors.fill: parent
            color: "#66000000"
            visible: marks.shown && marks.info.highlightState === 2
        }

        Rectangle {
            objectName: "highlightFrame"
            anchors.fill: parent
            color: "#1fff9800"
            border.width: 2 * marks.owner.lineWidth
            border.color: "#ff9800"
            visible: marks.shown && marks.info.highlightState === 1
        }

        Rectangle {
            id: selectionFrame
            objectName: "selectionFrame"
            anchors.fill: parent
            anchors.margins: -marks.owner.lineWidth
            color: "transparent"
            border.width: 2 * marks.owner.lineWidth
            border.color: marks.owner.master ? "#8e24aa" : "#1e88e5"
            visible: marks.shown && marks.owner.view.showSelection && marks.info.selected

            Rectangle {
                id: resizeHandle
                objectName: "resizeHandle"
                readonly property real size: 9 * marks.owner.lineWidth
                width: size
                height: size
                x: parent.width - size / 2
                y: parent.height - size / 2
                color: "white"
                border.width: marks.owner.lineWidth
                border.color: selectionFrame.border.color

                MouseArea {
                    objectName: "resizeArea"
                    anchors.fill: parent
                    anchors.margins: -resizeHandle.size / 2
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
