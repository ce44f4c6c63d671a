import QtQuick 2.15
import QtMultimedia 5.15
import Quillora.Scene 1.0

// The view of a video block: the files of its map points as a playlist (itemIndex the one
// played, autoplay, loop, muted outside editing), a playback panel. In editing it rests at the
// start. Playback pauses while the application is inactive.
ContentBase {
    id: video

    property bool resumeOnActive: false
    readonly property var files: info ? info.files : []
    readonly property int wantedIndex: files.length === 0 ? -1
                                       : Math.max(0, Math.min(files.length - 1, content ? content.itemIndex : 0))
    property int shownIndex: -1
    // The still the import took of the shown file: what the block shows while editing, before
    // it plays, and, with the reason, when this machine cannot play the file.
    readonly property url poster: shownIndex >= 0 && shownIndex < files.length ? scene.videoPoster(files[shownIndex]) : ""
    readonly property bool failed: player.error !== MediaPlayer.NoError
    readonly property string reason: player.error === MediaPlayer.ServiceMissing ? qsTr("video playback unavailable on this machine")
                                     : player.error === MediaPlayer.FormatError ? qsTr("video format not supported on this machine")
                                     : player.error === MediaPlayer.ResourceError ? qsTr("video file cannot be read")
                                     : qsTr("video cannot be played")

    objectName: "videoContent"

    onWantedIndexChanged: shownIndex = wantedIndex
    Component.onCompleted: shownIndex = wantedIndex
    onShownIndexChanged: {
        if (shownIndex >= 0 && shownIndex < files.length)
            write("currentVideo", files[shownIndex]);
    }
    onEditingChanged: {
        if (editing) {
            playAsked = false;
            player.stop();
        }
    }
    // autoPlay acts only as the file is set: a view that turns from editing to play with its file
    // in place starts here, as a view made in play does.
    onLiveChanged: {
        if (live && content !== null && content.autoplay && fileTurn.came)
            playNow();
    }

    // Until the video plays (Autoplay, a reader's or a script's play), its still stands for it and
    // its file is not loaded at all: every file given starts a pipeline whose streaming thread
    // waits for this thread (see fileTurn), and a page shows its videos' stills at no such cost.
    // Without a still (or with one that cannot be read) the first frame stands for it.
    readonly property bool hasStill: poster.toString() !== "" && posterImage.status !== Image.Error
    property bool playAsked: false
    readonly property bool fileNeeded: !hasStill || (playing && (playAsked || (content !== null && content.autoplay)))
    onFileNeededChanged: {
        if (fileNeeded)
            askForFile();
        else
            fileTurn.wanted = false;
    }

    // The player takes its file once the page is built and none of its views is still to be
    // made, once the window has drawn a frame since, on a turn of its own: from the file on, its
    // streaming thread waits up to a second for this thread to set up the video's surface, and
    // warns and waits for its next frame after that. The page's build, the start of the web
    // engine by its first web view and the first frame of the page's web and 3D views each held
    // this thread longer on a busy machine. A reader's or a script's play does not wait.
    StartTurn {
        id: builtTurn
        wanted: true
    }
    readonly property bool pageMade: builtTurn.came && itemView !== null
                                     && (itemView.view === null || itemView.view.viewsLoading === 0)
    onPageMadeChanged: askForFile()
    readonly property QtObject frameGate: itemView && itemView.view ? itemView.view.frameGate : null
    // The frame the file waits for (FrameGate.ticket), -1 before it is first asked for. A window
    // that is not on the screen passes the ticket at once.
    property int frameTicket: -1
    readonly property bool frameDrawn: frameTicket >= 0 && (frameGate === null || frameGate.passed >= frameTicket)
    onFrameDrawnChanged: {
        if (frameDrawn && fileNeeded)
            fileTurn.wanted = true;
    }
    function askForFile() {
        if (!pageMade || !fileNeeded || fileTurn.wanted)
            return;
        frameTicket = frameGate ? frameGate.ticket() : 0;
        // A ticket already passed changes nothing the handler would see.
        if (frameDrawn)
            fileTurn.wanted = true;
    }
    StartTurn {
        id: fileTurn
    }
    function playNow() {
        playAsked = true;
        fileTurn.comeNow();
        player.play();
    }

    function step(delta) {
        if (files.length < 2)
            return;
        shownIndex = (shownIndex + delta + files.length) % files.length;
        write("itemIndex", shownIndex);
        raise(delta > 0 ? "eventListedForward" : "eventListedBackward");
        raise("eventItemIndex");
        playNow();
    }

    function reportStop() {
        if (player.playbackState === MediaPlayer.StoppedState)
            raise("eventStop");
    }

    MediaPlayer {
        id: player
        objectName: "videoPlayer"
        source: fileTurn.came && video.shownIndex >= 0 && video.shownIndex < video.files.length
                ? scene.mediaUrl(video.files[video.shownIndex]) : ""
        autoPlay: video.playing && video.content !== null && video.content.autoplay
        loops: video.content && video.content.loop && video.files.length < 2 ? MediaPlayer.Infinite : 1
        muted: video.content ? video.content.muted : false
        // The project's volume, 0 to 100, over all its media.
        volume: scene.magazine ? Math.max(0, Math.min(100, scene.magazine.volume)) / 100 : 1
        onPlaying: video.raise("eventPlay")
        onPaused: video.raise("eventPause")
        // A file's end between the files of a list moves the list on: the list has not
        // stopped. Whichever of the two the player reports first, the next file plays by the
        // time the check runs.
        onStopped: Qt.callLater(video.reportStop)
        onDurationChanged: {
            video.write("duration", duration);
            video.write("durationTime", video.clock(duration));
        }
        onPositionChanged: {
            video.write("position", position);
            video.write("positionTime", video.clock(position));
        }
        // A playlist moves on when a file ends; with loop it starts over after the last.
        onStatusChanged: {
            if (status === MediaPlayer.EndOfMedia && video.files.length > 1
                    && (video.shownIndex < video.files.length - 1 || (video.content && video.content.loop)))
                video.step(1);
        }
    }

    VideoOutput {
        objectName: "videoOutput"
        anchors.fill: parent
        source: player
        fillMode: !video.content || video.content.fillMode === 1 ? VideoOutput.PreserveAspectFit
                  : video.content.fillMode === 2 ? VideoOutput.PreserveAspectCrop : VideoOutput.Stretch
    }

    Image {
        id: posterImage
        objectName: "videoPoster"
        anchors.fill: parent
        autoTransform: true
        source: video.poster
        visible: status === Image.Ready
                 && (video.editing || video.failed || player.playbackState === MediaPlayer.StoppedState)
        fillMode: !video.content || video.content.fillMode === 1 ? Image.PreserveAspectFit
                  : video.content.fillMode === 2 ? Image.PreserveAspectCrop : Image.Stretch
    }

    // A file this machine cannot play (no multimedia backend, no decoder for its format, a
    // file it cannot read) shows its still and why, or without a still the kind's card and
    // why: not an empty frame.
    FramedNote {
        objectName: "videoCard"
        anchors.fill: parent
        visible: video.failed && posterImage.status !== Image.Ready
        lineWidth: video.lineWidth
        title: video.info ? video.info.kindName : ""
        note: video.reason
    }

    Rectangle {
        objectName: "videoReason"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: reasonText.implicitHeight + 8 * video.lineWidth
        visible: video.failed && posterImage.status === Image.Ready
        color: "#b0263238"

        Text {
            id: reasonText
            objectName: "videoReasonText"
            anchors.centerIn: parent
            width: parent.width - 8 * video.lineWidth
            text: video.reason
            color: "white"
            font.pixelSize: Math.max(1, Math.min(video.height / 6, 11 * video.lineWidth))
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: video.playing
        onClicked: {
            if (player.playbackState === MediaPlayer.PlayingState)
                player.pause();
            else
                video.playNow();
        }
    }

    PlaybackPanel {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        lineWidth: video.lineWidth
        visible: video.playing && video.controlsShown && !video.failed
        playing: player.playbackState === MediaPlayer.PlayingState
        position: player.position
        duration: player.duration
        onToggled: playing ? player.pause() : video.playNow()
        onSeekRequested: player.seek(position)
    }

    Connections {
        target: controller
        function onApplicationStateChanged(state) {
            if (state !== Qt.ApplicationActive) {
                video.resumeOnActive = player.playbackState === MediaPlayer.PlayingState;
                player.pause();
            } else if (video.resumeOnActive) {
                video.resumeOnActive = false;
                video.playNow();
            }
        }
    }

    function play() { if (playing) playNow(); }
    function pause() { player.pause(); }
    function stop() { player.stop(); }

    // Scripts show and hide the playback panel (actionShowControls, actionHideControls).
    property bool controlsShown: true
    function showControls() { controlsShown = true; }
    function hideControls() { controlsShown = false; }
}
