import QtQuick 2.15
import QtWebChannel 1.0

// The Lottie view of an animation block: our player page (lottie-web's light build, which runs
// no code from the animation) given the animation as text, at most 64 MiB, through the web
// channel. The owner (AnimationContent) drives it with play() and stop().
Item {
    id: lottie

    property Item owner: null
    readonly property string text: owner ? scene.mediaText(owner.file, 64 * 1024 * 1024) : ""
    readonly property string folder: owner && owner.file.indexOf("/") > 0
                                     ? owner.file.substring(0, owner.file.lastIndexOf("/") + 1) : ""
    property string failure: ""

    function play() { bridge.playRequested(); }
    function stop() { bridge.stopRequested(); }

    QtObject {
        id: bridge
        WebChannel.id: "animation"
        property string json: lottie.text
        property int loops: lottie.owner && lottie.owner.content ? lottie.owner.content.loop : 0
        property bool autoplay: lottie.owner !== null && lottie.owner.playing && lottie.owner.content !== null
                                && lottie.owner.content.autoplay
        property real frameRate: lottie.owner && lottie.owner.content ? lottie.owner.content.frameRate : -1
        property string assetsPath: "qlmedia:/" + lottie.folder
        property string aspect: lottie.owner && lottie.owner.content && lottie.owner.content.fillMode === 2
                                ? "xMidYMid slice" : "xMidYMid meet"
        signal playRequested()
        signal stopRequested()
        function loaded() { lottie.owner.ready = true; }
        function completed() { lottie.owner.stop(); }
        function failed(message) { lottie.failure = message; lottie.owner.ready = true; }
    }

    WebChannel {
        id: channel
        registeredObjects: [bridge]
    }

    FramedNote {
        objectName: "lottieError"
        anchors.fill: parent
        visible: lottie.failure !== "" || lottie.text === ""
        title: lottie.owner && lottie.owner.info ? lottie.owner.info.kindName : ""
        note: lottie.failure !== "" ? lottie.failure : qsTr("The animation file is missing or larger than 64 MiB")
    }

    WebViewLoader {
        anchors.fill: parent
        wanted: lottie.text !== ""
        sourceComponent: WebView {
            objectName: "lottieView"
            backgroundColor: "transparent"
            webChannel: channel
            url: "qrc:/qml/lottie/player.html"
        }
    }
    Component.onCompleted: {
        if (text === "" && owner)
            owner.ready = true;
    }
}
