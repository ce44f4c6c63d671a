import QtGraphicalEffects 1.0
import QtQuick 2.15

// The effects of a page item's style over all the item shows, as the layer effect of its body:
// first the overlay image in a blend mode other than normal, then the blur, even or shaped by
// the blur mask (full where the mask is opaque, none where it is clear). The layer sets
// `source`; each stage draws only when it is the last one.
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

    readonly property bool blends: blendMode !== "" && overlaySource.toString() !== ""
    readonly property bool masked: maskSource.toString() !== ""
    readonly property bool evenBlur: blurRadius > 0 && !masked
    readonly property bool maskedBlur: blurRadius > 0 && masked

    Image {
        id: overlay
        anchors.fill: parent
        visible: false
        asynchronous: true
        source: effects.blends ? effects.overlaySource : ""
        fillMode: effects.overlayFillMode
        cache: effects.overlayCached
    }

    Blend {
        id: blend
        objectName: "overlayBlend"
        anchors.fill: parent
        visible: effects.blends && effects.blurRadius <= 0
        source: effects.source
        foregroundSource: overlay
        mode: effects.blendMode !== "" ? effects.blendMode : "normal"
    }

    FastBlur {
        objectName: "blurEffect"
        anchors.fill: parent
        visible: effects.evenBlur
        source: effects.blends ? blend : effects.source
        radius: effects.evenBlur ? effects.blurRadius : 0
    }

    Image {
        id: mask
        anchors.fill: parent
        visible: false
        asynchronous: true
        source: effects.maskSource
        fillMode: effects.maskFillMode
    }

    MaskedBlur {
        objectName: "maskedBlurEffect"
        anchors.fill: parent
        visible: effects.maskedBlur
        source: effects.blends ? blend : effects.source
        maskSource: mask
        radius: effects.maskedBlur ? effects.blurRadius : 0
        // A sample each way per pixel of radius is exact; past 32 the taps spread out.
        samples: 1 + 2 * Math.min(32, effects.blurRadius)
    }
}
