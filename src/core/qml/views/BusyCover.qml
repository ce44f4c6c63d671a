import QtQuick 2.15

// What the frame of a block whose heavy view (web, 3D, charts, PDF) loads off the page's first
// frame shows: the kind's name and a busy mark, or the block's snapshot.
//
//   itemView  the PageItemView of the block
//
// Fills the item it is made in.
Item {
    id: cover

    property Item itemView: null

    anchors.fill: parent
    readonly property QtObject info: itemView ? itemView.info : null
    readonly property string snapshotName: info && info.content && info.widgetKind === 3 ? info.content.snapshot : ""

    Loader {
        anchors.fill: parent
        active: cover.info !== null
        sourceComponent: cover.snapshotName !== "" ? busySnapshot : busyNote
    }
    Component {
        id: busySnapshot
        Image {
            objectName: "busySnapshot"
            asynchronous: true
            autoTransform: true
            source: scene.mediaUrl(cover.snapshotName)
            fillMode: Image.PreserveAspectCrop
            visible: status === Image.Ready
        }
    }
    Component {
        id: busyNote
        FramedNote {
            title: cover.info.kindName
            busy: true
            lineWidth: cover.itemView.lineWidth
        }
    }
}
