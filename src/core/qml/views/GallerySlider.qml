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
    delegate: Image {
        objectName: ListView.isCurrentItem ? "galleryImage" : "galleryImage_" + index
        width: slider.width
        height: slider.height
        asynchronous: true
        cache: slider.gallery.itemView ? slider.gallery.itemView.imageCache : true
        smooth: slider.gallery.itemView ? slider.gallery.itemView.imageSmooth : true
        autoTransform: true
        source: slider.gallery.imageUrl(index)
        fillMode: slider.gallery.content ? slider.gallery.content.fillMode : Image.PreserveAspectFit
        sourceSize: slider.gallery.decodeSize(index, width, height, fillMode)
        MouseArea {
            anchors.fill: parent
            enabled: slider.gallery.zoomEnabled
            onDoubleClicked: slider.gallery.openZoom(2)
        }
    }
}
