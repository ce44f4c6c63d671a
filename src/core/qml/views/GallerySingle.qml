import QtQuick 2.15

// The image of a slider gallery of one picture (GalleryContent.qml), named "galleryImage": a
// picture alone needs no list to flick. In play a double tap on it opens the zoom.
//
//   gallery  the GalleryContent shown
GalleryImage {
    id: single

    objectName: "galleryImage"
    // Its size is known before its picture is asked for, which is read at that size. Its tap
    // area is anchored as it is made: a page may hold hundreds of pictures, and each value a
    // binding reads is a watcher for each.
    anchors.fill: parent
    Component.onCompleted: zoomTap.anchors.fill = single
    MouseArea {
        id: zoomTap
        enabled: single.gallery.zoomEnabled()
        onDoubleClicked: single.gallery.openZoom(2)
    }
}
