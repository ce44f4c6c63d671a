import QtQuick 2.15

// A gallery's shown image opened to zoom (GalleryContent.qml), named "galleryZoom": pinch or
// wheel scale it, a drag pans, a double tap closes. Made the first time it opens in play, then
// hidden while closed.
//
//   gallery  the GalleryContent shown
Flickable {
    id: zoomView

    property Item gallery: null
    property real zoom: 1

    objectName: "galleryZoom"
    anchors.fill: parent
    visible: false
    clip: true
    contentWidth: width * zoom
    contentHeight: height * zoom
    boundsBehavior: Flickable.StopAtBounds
    onVisibleChanged: {
        contentX = (contentWidth - width) / 2;
        contentY = (contentHeight - height) / 2;
    }
    Rectangle {
        width: zoomView.contentWidth
        height: zoomView.contentHeight
        color: "black"
        Image {
            objectName: "galleryZoomImage"
            anchors.fill: parent
            asynchronous: true
            cache: zoomView.gallery.itemView ? zoomView.gallery.itemView.imageCache : true
            smooth: zoomView.gallery.itemView ? zoomView.gallery.itemView.imageSmooth : true
            autoTransform: true
            source: zoomView.visible ? zoomView.gallery.imageUrl(zoomView.gallery.shownIndex, Qt.size(-1, -1)) : ""
            fillMode: Image.PreserveAspectFit
        }
    }
    PinchArea {
        width: zoomView.contentWidth
        height: zoomView.contentHeight
        property real startZoom: 1
        onPinchStarted: startZoom = zoomView.zoom
        onPinchUpdated: zoomView.zoom = Math.max(1, Math.min(8, startZoom * pinch.scale))
        onPinchFinished: zoomView.visible = zoomView.zoom > 1
        MouseArea {
            anchors.fill: parent
            onDoubleClicked: zoomView.visible = false
            onWheel: zoomView.zoom = Math.max(1, Math.min(8, zoomView.zoom * (wheel.angleDelta.y > 0 ? 1.25 : 0.8)))
        }
    }
}
