import QtQuick 2.15

// A page item's texture, its style's background image: the texture offsets (fractions of the
// size) slide it, and it wraps around, so that a sliding texture never shows a gap. Made by
// the item the first time its style has a background image, then kept (shown while it has
// one). Fills the item it is made in.
//
//   source    the image
//   fillMode  how it fills the item
//   offsetX, offsetY  the slide
//   radius    rounded corners cut the texture as they cut the background colour
//   effects   the scene draws shader effects (the cut is one)
//   cache, smooth  the item's image options
Item {
    id: texture

    property url source: ""
    property int fillMode: Image.Stretch
    property real offsetX: 0
    property real offsetY: 0
    property real radius: 0
    property bool effects: false
    property bool cache: true
    readonly property bool sliding: offsetX !== 0 || offsetY !== 0

    objectName: "backgroundTexture"
    anchors.fill: parent
    visible: source.toString() !== ""
    clip: sliding
    layer.enabled: effects && radius > 0
    layer.effect: RoundedCut { radius: texture.radius }

    Repeater {
        model: texture.sliding ? 4 : 1
        Image {
            x: (texture.offsetX - Math.floor(texture.offsetX) - index % 2) * width
            y: (texture.offsetY - Math.floor(texture.offsetY) - (index >> 1)) * height
            width: texture.width
            height: texture.height
            asynchronous: true
            cache: texture.cache
            smooth: texture.smooth
            autoTransform: true
            source: texture.source
            fillMode: texture.fillMode
        }
    }
}
