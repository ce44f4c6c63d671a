import QtQuick 2.15

// The view of an animation block: frames (imagesList, one media name a line) shown on a timer
// at frameRate (-1: 25 a second), the animated GIF of its first point, or its Lottie JSON
// (LottieContent.qml). loop is the number of runs, 0 endless; autoplay starts it outside
// editing. In editing it rests on its first frame.
ContentBase {
    id: animation

    readonly property var frames: content ? lines(content.imagesList) : []
    readonly property string file: info && info.files.length > 0 ? info.files[0] : ""
    readonly property bool gif: frames.length === 0 && /\.gif$/i.test(file)
    readonly property bool lottie: frames.length === 0 && /\.json$/i.test(file)
    readonly property real rate: content && content.frameRate > 0 ? content.frameRate : 25
    readonly property int loops: content ? content.loop : 0
    property int frame: 0
    property int runs: 0
    property bool running: false

    objectName: "animationContent"
    ready: !lottie
    // It rests once its frames are in (the first shows with the page, the others are read
    // while it does) and while it does not play.
    resting: ready && reading === 0 && !running

    onLiveChanged: {
        if (live && content.autoplay)
            play();
    }
    onEditingChanged: {
        if (editing) {
            running = false;
            frame = 0;
        }
    }

    function play() {
        if (!playing || running)
            return;
        runs = 0;
        running = true;
        if (lottieLoader.item)
            lottieLoader.item.play();
        raise("eventPlay");
    }
    function stop() {
        if (!running)
            return;
        running = false;
        if (lottieLoader.item)
            lottieLoader.item.stop();
        raise("eventStop");
    }

    function frameUp() {
        if (frames.length < 2)
            return qsTr("the animation has no frames to step through");
        frame = (frame + 1) % frames.length;
        raise("eventFrameUp");
    }
    function frameDown() {
        if (frames.length < 2)
            return qsTr("the animation has no frames to step through");
        frame = (frame - 1 + frames.length) % frames.length;
        raise("eventFrameDown");
    }

    Timer {
        interval: Math.max(1, 1000 / animation.rate)
        repeat: true
        running: animation.running && animation.frames.length > 1
        onTriggered: {
            if (animation.frame + 1 < animation.frames.length) {
                ++animation.frame;
                return;
            }
            ++animation.runs;
            if (animation.loops > 0 && animation.runs >= animation.loops) {
                animation.stop();
                return;
            }
            animation.frame = 0;
        }
    }

    // Each frame is decoded once, at its size on the screen, and kept: a step shows another
    // frame's picture. One picture whose source changed with each step decoded the next file again
    // every time (Qt keeps little of a picture nobody shows), a core's worth of work for a
    // full-screen animation.
    readonly property real viewScale: itemView && itemView.view ? Math.max(0.01, itemView.view.viewScale) : 1
    readonly property int fillMode: content ? content.fillMode : Image.PreserveAspectFit
    Repeater {
        model: animation.frames
        delegate: ViewImage {
            objectName: visible ? "animationFrame" : "animationFrame_" + index
            view: animation
            anchors.fill: parent
            visible: index === Math.min(animation.frame, animation.frames.length - 1)
            // The first frame shows with the page; the others arrive while it does.
            asynchronous: index > 0
            autoTransform: true
            source: shownPicture(modelData, animation.viewScale)
            fillMode: animation.fillMode
            mirror: animation.content !== null && animation.content.inverted
            cache: itemView ? itemView.imageCache : true
            smooth: itemView ? itemView.imageSmooth : true
        }
    }

    AnimatedImage {
        objectName: "animationGif"
        anchors.fill: parent
        visible: animation.gif
        autoTransform: true
        source: visible ? scene.mediaUrl(animation.file) : ""
        playing: animation.running
        speed: animation.content && animation.content.frameRate > 0 ? animation.content.frameRate / 25 : 1
        fillMode: animation.content ? animation.content.fillMode : Image.PreserveAspectFit
        onCurrentFrameChanged: {
            if (frameCount > 0 && currentFrame === frameCount - 1) {
                ++animation.runs;
                if (animation.loops > 0 && animation.runs >= animation.loops)
                    animation.stop();
            }
        }
    }

    Loader {
        id: lottieLoader
        anchors.fill: parent
        active: animation.lottie
        source: "LottieContent.qml"
        onLoaded: {
            item.owner = animation;
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: animation.playing
        onClicked: animation.running ? animation.stop() : animation.play()
    }
}
