import QtQuick 2.15

// The editor's marks over a page item: its bounding box, its highlight (1 highlighted, 2
// outside the highlight) and its selection frame with the resize handle. Their lines keep one
// screen pixel width at any scale. Made by the item once it is edited and first selected or
// highlighted, or the view shows bounding boxes (they then stay, hidden while not wanted), so
// that a page that is only played, and the many blocks an author never selects, carry none of
// them. The layer fills the item it is made in and is named "itemMarks".
//
//   owner  the PageItemView marked
//   info   its ItemInfo
Item {
    id: marks

    property Item owner: null
    property QtObject info: null

    // What the marks read, worked out once here: every block of a page may be marked at once (a
    // drop of many files selects all its blocks), and each binding below reads one of these.
    readonly property Item view: owner.view
    readonly property real lineWidth: owner.lineWidth
    readonly property bool shown: owner.editing && view.showMarks
    readonly property int highlight: shown ? info.highlightState : 0
    readonly property bool boxed: owner.editing && view.showBoundingBoxes
    readonly property bool framed: shown && info.selected && view.showSelection
    readonly property color frameColor: owner.master ? "#8e24aa" : "#1e88e5"

    objectName: "itemMarks"
    anchors.fill: parent

    // The marks lie together in one item of the layer.
    Item {
        anchors.fill: parent

        Rectangle {
            objectName: "boundingBox"
            anchors.fill: parent
            color: "transparent"
            // A line of one screen pixel that falls between two pixels covers no pixel's centre
            // and is not drawn at all unless smoothed: edges of blocks went missing.
            antialiasing: true
            border.width: lineWidth
            border.color: "#9e9e9e"
            visible: boxed
        }

        Rectangle {
            objectName: "outsideShade"
            anchors.fill: parent
            color: "#66000000"
            visible: highlight === 2
        }

        Rectangle {
            objectName: "highlightFrame"
            anchors.fill: parent
            color: "#1fff9800"
            border.width: 2 * lineWidth
            border.color: "#ff9800"
            visible: highlight === 1
        }

        Rectangle {
            id: selectionFrame
            objectName: "selectionFrame"
            anchors.fill: parent
            anchors.margins: -lineWidth
            color: "transparent"
            border.width: 2 * lineWidth
            border.color: frameColor
            visible: framed

            Rectangle {
                id: resizeHandle
                objectName: "resizeHandle"
                readonly property real size: 9 * lineWidth
                width: size
                height: size
                anchors.horizontalCenter: parent.right
                anchors.verticalCenter: parent.bottom
                color: "white"
                border.width: lineWidth
                border.color: frameColor
                antialiasing: true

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
