import QtQuick 2.15

// The image of a slider gallery of one picture (GalleryContent.qml), named "galleryImage": a
// picture alone needs no list to flick. In play a double tap on it opens the zoom.
//
//   gallery  the GalleryContent shown
Image {
    id: single

    property Item gallery: null

    objectName: "galleryImage"
    anchors.fill: parent
    asynchronous: true
    cache: gallery.itemView ? gallery.itemView.imageCache : true
    smooth: gallery.itemView ? gallery.itemView.imageSmooth : true
    autoTransform: true
    source: gallery.imageUrl(0)
    fillMode: gallery.content ? gallery.content.fillMode : Image.PreserveAspectFit
    sourceSize: gallery.decodeSize(0, width, height, fillMode)
    MouseArea {
        anchors.fill: parent
        enabled: single.gallery.zoomEnabled
        onDoubleClicked: single.gallery.openZoom(2)
    }
}
