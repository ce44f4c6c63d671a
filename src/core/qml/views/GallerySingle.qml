import QtQuick 2.15

// The image of a slider gallery of one picture (GalleryContent.qml), named "galleryImage": a
// picture alone needs no list to flick. In play a double tap on it opens the zoom.
//
//   gallery  the GalleryContent shown
GalleryImage {
    id: single

    objectName: "galleryImage"
    anchors.fill: parent
    MouseArea {
        anchors.fill: parent
        enabled: single.gallery.zoomEnabled
        onDoubleClicked: single.gallery.openZoom(2)
    }
}
