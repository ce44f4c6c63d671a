import QtQuick 2.15

// The play/pause button and the "m:ss / m:ss" time of a media view; a tap on the bar seeks.
Rectangle {
    id: panel

    property bool playing: false
    property real position: 0
    property real duration: 0
    property bool enabledInput: true
    property real lineWidth: 1
    signal toggled()
    signal seekRequested(real position)

    function clock(ms) {
        const seconds = Math.max(0, Math.floor(ms / 1000));
        const rest = seconds % 60;
        return Math.floor(seconds / 60) + ":" + (rest < 10 ? "0" : "") + rest;
    }

    height: Math.max(12, Math.min(parent ? parent.height / 4 : 32, 32 * lineWidth))
    color: "#99000000"

    Text {
        id: button
        objectName: "playButton"
        anchors.left: parent.left
        anchors.leftMargin: panel.height / 4
        anchors.verticalCenter: parent.verticalCenter
        text: panel.playing ? "\u275A\u275A" : "\u25B6"
        color: "white"
        font.pixelSize: panel.height / 2
        MouseArea {
            anchors.fill: parent
            anchors.margins: -panel.height / 4
            enabled: panel.enabledInput
            onClicked: panel.toggled()
        }
    }
    Rectangle {
        id: bar
        anchors.left: button.right
        anchors.leftMargin: panel.height / 3
        anchors.right: time.left
        anchors.rightMargin: panel.height / 3
        anchors.verticalCenter: parent.verticalCenter
        height: Math.max(2, panel.height / 8)
        color: "#66ffffff"
        Rectangle {
            width: panel.duration > 0 ? parent.width * Math.min(1, panel.position / panel.duration) : 0
            height: parent.height
            color: "white"
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -panel.height / 4
            enabled: panel.enabledInput && panel.duration > 0
            onClicked: panel.seekRequested(panel.duration * Math.max(0, Math.min(1, mouse.x / bar.width)))
        }
    }
    Text {
        id: time
        objectName: "timeText"
        anchors.right: parent.right
        anchors.rightMargin: panel.height / 4
        anchors.verticalCenter: parent.verticalCenter
        // A length not known yet (a video is loaded only to play) is left out, not shown as 0:00.
        text: panel.clock(panel.position) + (panel.duration > 0 ? " / " + panel.clock(panel.duration) : "")
        color: "white"
        font.pixelSize: panel.height / 2.5
    }
}
