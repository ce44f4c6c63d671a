import QtQuick 2.15
import QtMultimedia 5.15

// The view of a video block: the file of its first map point, played with the content's
// autoplay, loop and muted settings. Playback pauses while the application is inactive.
Item {
    id: video

    property QtObject info: null
    property Item itemView: null
    readonly property QtObject content: info ? info.content : null
    property bool resumeOnActive: false

    MediaPlayer {
        id: player
        source: video.info && video.info.files.length > 0 ? scene.mediaUrl(video.info.files[0]) : ""
        autoPlay: video.content ? video.content.autoplay : false
        loops: video.content && video.content.loop ? MediaPlayer.Infinite : 1
        muted: video.content ? video.content.muted : false
    }

    VideoOutput {
        objectName: "videoOutput"
        anchors.fill: parent
        source: player
        fillMode: !video.content || video.content.fillMode === 1 ? VideoOutput.PreserveAspectFit
                  : video.content.fillMode === 2 ? VideoOutput.PreserveAspectCrop : VideoOutput.Stretch
    }

    MouseArea {
        anchors.fill: parent
        enabled: video.itemView !== null && !video.itemView.editing
        onClicked: {
            if (player.playbackState === MediaPlayer.PlayingState)
                player.pause();
            else
                player.play();
        }
    }

    Connections {
        target: controller
        function onApplicationStateChanged(state) {
            if (state !== Qt.ApplicationActive) {
                video.resumeOnActive = player.playbackState === MediaPlayer.PlayingState;
                player.pause();
            } else if (video.resumeOnActive) {
                video.resumeOnActive = false;
                player.play();
            }
        }
    }
}
