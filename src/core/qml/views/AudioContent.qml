import QtQuick 2.15
import QtMultimedia 5.15
import Quillora.Scene 1.0

// The view of an audio block: its file played (autoplay and loop outside editing), an
// equalizer of bars styleRows pixels wide in the style colour from the decoded buffers (flat
// without them), and a playback panel. In editing it rests at the start.
ContentBase {
    id: audio

    objectName: "audioContent"
    readonly property QtObject mediaPlayer: player
    // It rests once its player has read the file, whose length the panel then shows, and while
    // nothing plays: a length read after the page's first frames is drawn then.
    resting: ready && player.status !== MediaPlayer.Loading && player.playbackState !== MediaPlayer.PlayingState

    MediaPlayer {
        id: player
        objectName: "audioPlayer"
        source: audio.content ? scene.mediaUrl(audio.content.audioFile) : ""
        autoPlay: audio.playing && audio.content !== null && audio.content.autoplay
        loops: audio.content && audio.content.loop ? MediaPlayer.Infinite : 1
        // The project's volume, 0 to 100, over all its media.
        volume: scene.magazine ? Math.max(0, Math.min(100, scene.magazine.volume)) / 100 : 1
        onPlaying: audio.raise("eventPlay")
        onPaused: audio.raise("eventPause")
        onStopped: audio.raise("eventStop")
        onDurationChanged: {
            audio.write("duration", duration);
            audio.write("durationTime", audio.clock(duration));
        }
        onPositionChanged: {
            audio.write("position", position);
            audio.write("positionTime", audio.clock(position));
        }
    }

    onEditingChanged: {
        if (editing)
            player.stop();
    }
    // autoPlay acts only as the file is set: a view that turns from editing to play with its file
    // in place starts here, as a view made in play does.
    onLiveChanged: {
        if (live && content.autoplay)
            player.play();
    }

    Rectangle {
        anchors.fill: parent
        color: "#263238"
    }

    Row {
        id: equalizer
        objectName: "equalizer"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: panel.top
        anchors.margins: 4
        visible: audio.content !== null && audio.content.showEqualizer
        spacing: barWidth / 2
        readonly property real barWidth: Math.max(1, audio.content ? audio.content.styleRows : 4)
        readonly property bool symmetric: audio.content !== null && audio.content.styleSymmetric

        AudioLevels {
            id: levels
            player: audio.mediaPlayer
            bands: Math.max(1, Math.floor(equalizer.width / (equalizer.barWidth * 1.5)))
        }

        Repeater {
            model: levels.bands
            delegate: Item {
                width: equalizer.barWidth
                height: equalizer.height
                Rectangle {
                    width: parent.width
                    height: Math.max(2, parent.height * Math.max(0.06, levels.levels[index] || 0))
                    radius: audio.content && audio.content.styleDots ? width / 2 : 0
                    y: equalizer.symmetric ? (parent.height - height) / 2 : parent.height - height
                    color: audio.content ? audio.content.styleColor : "#4fc3f7"
                }
            }
        }
    }

    PlaybackPanel {
        id: panel
        visible: audio.controlsShown
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        lineWidth: audio.lineWidth
        playing: player.playbackState === MediaPlayer.PlayingState
        position: player.position
        duration: player.duration
        enabledInput: audio.playing
        onToggled: playing ? player.pause() : player.play()
        onSeekRequested: player.seek(position)
    }

    // View actions of the content reach the player here.
    function play() { if (playing) player.play(); }
    function pause() { player.pause(); }
    function stop() { player.stop(); }

    // Scripts show and hide the playback panel (actionShowControls, actionHideControls).
    property bool controlsShown: true
    function showControls() { controlsShown = true; }
    function hideControls() { controlsShown = false; }
}
