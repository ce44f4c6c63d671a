import QtQuick 2.15

// The Carousel style of a gallery (GalleryContent.qml), named "galleryCarousel": a path of
// images, the shown one in the middle and largest, the others smaller by the content's
// carousel strength.
//
//   gallery  the GalleryContent shown
PathView {
    id: carousel

    property Item gallery: null
    readonly property real strength: gallery.content ? Math.max(1, gallery.content.carousel) : 2

    objectName: "galleryCarousel"
    anchors.fill: parent
    interactive: gallery.playing
    model: gallery.files.length
    pathItemCount: Math.min(gallery.files.length, 5)
    preferredHighlightBegin: 0.5
    preferredHighlightEnd: 0.5
    highlightRangeMode: PathView.StrictlyEnforceRange
    currentIndex: Math.max(0, gallery.shownIndex)
    onMovementEnded: gallery.turnTo(currentIndex)
    path: Path {
        startX: 0
        startY: carousel.height / 2
        PathAttribute { name: "itemScale"; value: 1 / carousel.strength }
        PathAttribute { name: "itemZ"; value: 0 }
        PathLine { x: carousel.width / 2; y: carousel.height / 2 }
        PathAttribute { name: "itemScale"; value: 1 }
        PathAttribute { name: "itemZ"; value: 10 }
        PathLine { x: carousel.width; y: carousel.height / 2 }
        PathAttribute { name: "itemScale"; value: 1 / carousel.strength }
        PathAttribute { name: "itemZ"; value: 0 }
    }
    delegate: GalleryImage {
        objectName: PathView.isCurrentItem ? "galleryImage" : "galleryImage_" + index
        width: carousel.width / 2
        height: carousel.height
        scale: PathView.itemScale || 1
        z: PathView.itemZ || 0
        gallery: carousel.gallery
        picture: index
        MouseArea {
            anchors.fill: parent
            enabled: carousel.gallery.zoomEnabled()
            onDoubleClicked: carousel.gallery.openZoom(2)
        }
    }
}
