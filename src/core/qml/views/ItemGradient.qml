import QtQuick 2.15
import Quillora.Scene 1.0

// A page item's gradient, which replaces its plain background colour: from that colour to the
// gradient's end colour, with the background's rounded corners. Made by the item the first time
// its style sets a gradient, then kept (shown while the style sets one). Fills the item it is
// made in.
//
//   owner  the PageItemView
GradientFill {
    property Item owner: null
    readonly property QtObject look: owner !== null ? owner.info.look : null

    objectName: "backgroundGradient"
    anchors.fill: parent
    visible: look !== null && look.gradientType !== 0
    type: look !== null ? look.gradientType : 0
    startColor: look !== null ? look.backgroundColor : "transparent"
    endColor: look !== null ? look.gradientEndColor : "transparent"
    angle: owner !== null && owner.itemStyle ? owner.itemStyle.pageItemGradientAngle : 0
    radius: owner !== null && owner.itemStyle ? owner.itemStyle.pageItemBorderRadius : 0
}
