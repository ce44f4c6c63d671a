import QtQuick 2.15

// The button that opens and closes a gallery's album (GalleryContent.qml), named
// "galleryAlbumButton", in the top right corner: four squares on a dark rounded square. It is
// on every gallery with its album on, so it is made of its squares alone.
//
//   gallery  the GalleryContent shown
Rectangle {
    id: button

    property Item gallery: null
    readonly property real squareSize: gallery.controlSize / 4

    objectName: "galleryAlbumButton"
    // In the top right corner, a quarter of its size in from either edge.
    x: gallery.width - width * 5 / 4
    y: width / 4
    width: gallery.controlSize
    height: width
    radius: width / 6
    color: "#66000000"

    Grid {
        anchors.centerIn: parent
        columns: 2
        spacing: parent.width / 10
        Rectangle { width: button.squareSize; height: width; color: "white" }
        Rectangle { width: button.squareSize; height: width; color: "white" }
        Rectangle { width: button.squareSize; height: width; color: "white" }
        Rectangle { width: button.squareSize; height: width; color: "white" }
    }
    MouseArea {
        anchors.fill: parent
        enabled: button.gallery.playing
        onClicked: button.gallery.albumOpen = !button.gallery.albumOpen
    }
}
