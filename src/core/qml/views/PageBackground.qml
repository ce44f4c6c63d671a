import QtQuick 2.15

// A page's background: its style's colour, and its background media over it in the style's
// fill mode. The page draws it over itself; the player may draw it over the whole window.
Rectangle {
    id: pageBackground

    // The page's style (scene.style(page)); null draws white.
    property QtObject pageStyle: null
    property bool dark: false
    // The project's image options.
    property bool imageCache: true
    property bool imageSmooth: true

    color: pageStyle ? scene.color(pageStyle.pageBackgroundColor, dark) : "white"

    Image {
        objectName: "pageBackgroundImage"
        anchors.fill: parent
        asynchronous: true
        cache: pageBackground.imageCache
        smooth: pageBackground.imageSmooth
        autoTransform: true
        source: pageBackground.pageStyle ? scene.mediaUrl(pageBackground.pageStyle.pageBackgroundMedia) : ""
        fillMode: pageBackground.pageStyle ? pageBackground.pageStyle.pageBackgroundFillMode : Image.Stretch
        visible: source.toString() !== ""
    }
}
