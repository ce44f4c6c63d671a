import QtGraphicalEffects 1.0
import QtQuick 2.15

// The effects of a page item's style over all the item shows, as the layer effect of its body:
// first the overlay image in a blend mode other than normal, then the blur, even or shaped by
// the blur mask (full where the mask is opaque, none where it is clear), then the item's mask,
// which keeps the item only where the mask image is opaque, last the drop shadow, which draws
// the shadow and the item over it. The layer sets `source`; each stage takes the one before
// it and draws only when it is the last one.
Item {
    id: effects

    property var source: null
    // A Blend mode of QtGraphicalEffects; empty: no overlay blended here.
    property string blendMode: ""
    property url overlaySource: ""
    property int overlayFillMode: Image.Stretch
    property bool overlayCached: true
    property int blurRadius: 0
    property url maskSource: ""
    property int maskFillMode: Image.Stretch
    property url itemMaskSource: ""
    property int itemMaskFillMode: Image.Stretch
    // The item decides whether its style casts a shadow.
    property bool shadowed: false
    property color shadowColor: "transparent"
    property int shadowRadius: 0
    property int shadowSamples: 9
    property real shadowX: 0
    property real shadowY: 0

    readonly property bool blends: blendMode !== "" && overlaySource.toString() !== ""
    readonly property bool masked: maskSource.toString() !== ""
    readonly property bool evenBlur: blurRadius > 0 && !masked
    readonly property bool maskedBlur: blurRadius > 0 && masked
    readonly property bool itemMasked: itemMaskSource.toString() !== ""

    readonly property var afterBlend: blends ? blend : source
    readonly property var afterBlur: evenBlur ? evenBlurStage : maskedBlur ? maskedBlurStage : afterBlend
    readonly property var afterMask: itemMasked ? itemMaskStage : afterBlur
    // The stage that draws; the others only feed it.
    readonly property var last: shadowed ? shadowStage : afterMask

    Image {
        id: overlay
        anchors.fill: parent
        visible: false
        asynchronous: true
        autoTransform: true
        source: effects.blends ? effects.overlaySource : ""
        fillMode: effects.overlayFillMode
        cache: effects.overlayCached
    }

    Blend {
        id: blend
        objectName: "overlayBlend"
        anchors.fill: parent
        visible: effects.last === blend
        source: effects.source
        foregroundSource: overlay
        mode: effects.blendMode !== "" ? effects.blendMode : "normal"
    }

    FastBlur {
        id: evenBlurStage
        objectName: "blurEffect"
        anchors.fill: parent
        visible: effects.last === evenBlurStage
        source: effects.afterBlend
        radius: effects.evenBlur ? effects.blurRadius : 0
    }

    Image {
        id: mask
        anchors.fill: parent
        visible: false
        asynchronous: true
        autoTransform: true
        source: effects.maskSource
        fillMode: effects.maskFillMode
    }

    MaskedBlur {
        id: maskedBlurStage
        objectName: "maskedBlurEffect"
        anchors.fill: parent
        visible: effects.last === maskedBlurStage
        source: effects.afterBlend
        maskSource: mask
        radius: effects.maskedBlur ? effects.blurRadius : 0
        // A sample each way per pixel of radius is exact; past 32 the taps spread out.
        samples: 1 + 2 * Math.min(32, effects.blurRadius)
    }

    Image {
        id: itemMask
        anchors.fill: parent
        visible: false
        asynchronous: true
        autoTransform: true
        source: effects.itemMaskSource
        fillMode: effects.itemMaskFillMode
    }

    OpacityMask {
        id: itemMaskStage
        objectName: "itemMaskEffect"
        anchors.fill: parent
        visible: effects.last === itemMaskStage
        source: effects.afterBlur
        maskSource: itemMask
    }

    DropShadow {
        id: shadowStage
        objectName: "dropShadowEffect"
        anchors.fill: parent
        visible: effects.shadowed
        source: effects.afterMask
        // The shadow reaches past the item's edges.
        transparentBorder: true
        color: effects.shadowColor
        radius: effects.shadowRadius
        samples: Math.max(1, effects.shadowSamples)
        horizontalOffset: effects.shadowX
        verticalOffset: effects.shadowY
    }
}
