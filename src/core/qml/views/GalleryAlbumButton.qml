import QtQuick 2.15

// The button that opens and closes a gallery's album (GalleryContent.qml), named
// "galleryAlbumButton", in the top right corner: four squares on a dark rounded square. It is
// on every gallery with its album on, so it is drawn at one fixed size and scaled to the
// gallery's control size from its top right corner, anchored as it is made: a page of hundreds
// of pictures holds as many buttons, and each value a binding reads is a watcher for each of
// them, which the script engine keeps pooled for good once it made it.
//
//   gallery  the GalleryContent shown
Rectangle {
    id: button

    property Item gallery: null

    objectName: "galleryAlbumButton"
    width: 40
    height: 40
    radius: 40 / 6
    color: "#66000000"
    transformOrigin: Item.TopRight
    scale: gallery.controlSize() / 40
    // A quarter of its size in from the top and right edges.
    anchors.margins: 10 * scale
    Component.onCompleted: {
        anchors.top = gallery.top;
        anchors.right = gallery.right;
    }

    // The squares a quarter of the button each, a tenth of it apart, in the middle.
    Rectangle { x: 8; y: 8; width: 10; height: 10; color: "white" }
    Rectangle { x: 22; y: 8; width: 10; height: 10; color: "white" }
    Rectangle { x: 8; y: 22; width: 10; height: 10; color: "white" }
    Rectangle { x: 22; y: 22; width: 10; height: 10; color: "white" }
    MouseArea {
        width: 40
        height: 40
        enabled: button.gallery.playing
        onClicked: button.gallery.albumOpen = !button.gallery.albumOpen
    }
}
