import QtQuick 2.15

// In play, a pinch anywhere on a gallery (GalleryContent.qml) opens the shown image to zoom
// (Book and Magazine turn pages on a tap; a double tap on a shown image opens it too).
//
//   gallery  the GalleryContent shown
PinchArea {
    id: pinchArea

    property Item gallery: null

    anchors.fill: parent
    enabled: !(gallery.zoomView && gallery.zoomView.visible)
    onPinchFinished: gallery.openZoom(pinch.scale)

}
