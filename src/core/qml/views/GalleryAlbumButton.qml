import QtQuick 2.15

// The button that opens and closes a gallery's album (GalleryContent.qml), named
// "galleryAlbumButton", in the top right corner: four squares on a dark rounded square. It is
// on every gallery with its album on, so its squares are drawn at one fixed size and scaled
// with the button: a page of hundreds of pictures holds as many buttons, and a binding of its
// own for each square's size cost them more than the squares.
//
//   gallery  the GalleryContent shown
Rectangle {
    id: button

    property Item gallery: null

    objectName: "galleryAlbumButton"
    // In the top right corner, a quarter of its size in from either edge.
    x: gallery.width - width * 5 / 4
    y: width / 4
    width: gallery.controlSize
    height: width
    radius: width / 6
    color: "#66000000"

    // The squares a quarter of the button each, a tenth of it apart, in the middle.
    Item {
        width: 40
        height: 40
        transformOrigin: Item.TopLeft
        scale: button.width / 40
        Rectangle { x: 8; y: 8; width: 10; height: 10; color: "white" }
        Rectangle { x: 22; y: 8; width: 10; height: 10; color: "white" }
        Rectangle { x: 8; y: 22; width: 10; height: 10; color: "white" }
        Rectangle { x: 22; y: 22; width: 10; height: 10; color: "white" }
    }
    MouseArea {
        anchors.fill: parent
        enabled: button.gallery.playing
        onClicked: button.gallery.albumOpen = !button.gallery.albumOpen
    }
}
