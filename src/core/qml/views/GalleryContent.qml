import QtQuick 2.15

// The view of an image gallery: one image of its map points at a time, the one the content's
// itemIndex names (followed whenever it changes); outside editing a tap on the right or left
// half shows the next or previous image.
Item {
    id: gallery

    property QtObject info: null
    property Item itemView: null
    readonly property QtObject content: info ? info.content : null
    readonly property var files: info ? info.files : []
    readonly property int wantedIndex: files.length === 0 ? -1
                                       : Math.max(0, Math.min(files.length - 1, content ? content.itemIndex : 0))
    property int shownIndex: -1

    onWantedIndexChanged: shownIndex = wantedIndex
    Component.onCompleted: shownIndex = wantedIndex

    Image {
        id: image
        objectName: "galleryImage"
        anchors.fill: parent
        asynchronous: true
        source: gallery.shownIndex >= 0 && gallery.shownIndex < gallery.files.length
                ? scene.mediaUrl(gallery.files[gallery.shownIndex]) : ""
        fillMode: gallery.content ? gallery.content.fillMode : Image.PreserveAspectFit
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: spacing
        spacing: Math.max(2, gallery.height / 60)
        visible: gallery.files.length > 1 && gallery.content !== null && gallery.content.showControls

        Repeater {
            model: gallery.files.length
            delegate: Rectangle {
                width: Math.max(4, gallery.height / 40)
                height: width
                radius: width / 2
                color: index === gallery.shownIndex ? "#ffffffff" : "#80ffffff"
                border.width: 1
                border.color: "#40000000"
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: gallery.itemView !== null && !gallery.itemView.editing && gallery.files.length > 1
        onClicked: {
            const step = mouse.x >= width / 2 ? 1 : -1;
            gallery.shownIndex = (gallery.shownIndex + step + gallery.files.length) % gallery.files.length;
        }
    }
}
