import QtQuick 2.15

// What a page item's style lays over its content: the overlay image (in the normal blend mode;
// the others are drawn by the item's effects), the overlay colour and the border. Made by the
// item the first time its style sets any of them (most items never do), then kept: each part
// shows only while its style sets it. Fills the item it is made in.
//
//   owner         the PageItemView
//   overlaySource the overlay image shown here, "" for none
//   overlayColor  the overlay colour
//   effects       the scene draws shader effects (rounded corners cut the image)
Item {
    id: overlays

    anchors.fill: parent

    property Item owner: null
    property url overlaySource: ""
    property color overlayColor: "transparent"
    property bool effects: false
    readonly property QtObject itemStyle: owner ? owner.itemStyle : null
    readonly property real radius: itemStyle ? itemStyle.pageItemBorderRadius : 0

    Image {
        objectName: "overlayImage"
        anchors.fill: parent
        asynchronous: true
        visible: source.toString() !== ""
        autoTransform: true
        source: overlays.overlaySource
        fillMode: overlays.itemStyle ? overlays.itemStyle.pageItemOverlayFillMode : Image.Stretch
        cache: overlays.itemStyle ? overlays.itemStyle.pageItemOverlayCached : true
        smooth: overlays.owner ? overlays.owner.imageSmooth : true
        // Rounded corners cut the overlay image as they cut the background.
        layer.enabled: visible && overlays.effects && overlays.radius > 0
        layer.effect: RoundedCut { radius: overlays.radius }
    }

    Rectangle {
        objectName: "overlayColor"
        anchors.fill: parent
        radius: overlays.radius
        color: overlays.overlayColor
        visible: color.a > 0
    }

    Rectangle {
        id: frameBorder
        anchors.fill: parent
        color: "transparent"
        radius: overlays.radius
        border.width: overlays.itemStyle ? overlays.itemStyle.pageItemBorderWidth : 0
        border.color: overlays.itemStyle && overlays.owner
                      ? scene.color(overlays.itemStyle.pageItemBorderColor, overlays.owner.dark) : "transparent"
        visible: frameBorder.border.width > 0
    }
}
