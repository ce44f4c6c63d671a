import QtQuick 2.15

// The Slider style of a gallery of several pictures (GalleryContent.qml), named
// "gallerySlider": a list flicked one image at a time along the content's orientation.
//
//   gallery  the GalleryContent shown
ListView {
    id: slider

    property Item gallery: null

    objectName: "gallerySlider"
    anchors.fill: parent
    clip: true
    interactive: gallery.playing
    model: gallery.files.length
    orientation: gallery.content && gallery.content.orientation === Qt.Vertical ? ListView.Vertical
                                                                                 : ListView.Horizontal
    snapMode: gallery.content && !gallery.content.snapOneItem ? ListView.SnapToItem : ListView.SnapOneItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    highlightMoveDuration: 250
    spacing: gallery.content ? gallery.content.listSpacing : 0
    currentIndex: gallery.shownIndex
    onCurrentIndexChanged: {
        if (moving || flicking)
            gallery.turnTo(currentIndex);
    }
    onMovementEnded: gallery.turnTo(currentIndex)
    delegate: GalleryImage {
        objectName: ListView.isCurrentItem ? "galleryImage" : "galleryImage_" + index
        width: slider.width
        height: slider.height
        gallery: slider.gallery
        picture: index
        MouseArea {
            anchors.fill: parent
            enabled: slider.gallery.zoomEnabled()
            onDoubleClicked: slider.gallery.openZoom(2)
        }
    }
}
