import QtQuick 2.15
import Quillora.Scene 1.0

// The view of a record block: a record button, the elapsed time and the input level. The
// microphone opens only when recording starts in play; in editing a frame names the device.
// → recordUrl, recordState, elapsedTime, recordError ("No microphone found" or the recorder's).
ContentBase {
    id: record

    objectName: "recordContent"

    FramedNote {
        objectName: "recordFrame"
        anchors.fill: parent
        visible: record.editing
        lineWidth: record.lineWidth
        title: qsTr("Recorder")
        note: qsTr("default microphone")
    }

    // Script actions; a text result says why nothing happened.
    function recorder() {
        return recorderLoader.item ? recorderLoader.item.recorder : null;
    }
    function recordStart() {
        if (!recorder())
            return qsTr("not recording here");
        recorder().start();
        if (recorder().error !== "")
            return recorder().error;
    }
    function recordStop() {
        if (!recorder())
            return qsTr("not recording here");
        recorder().stop();
    }
    function recordPause() {
        if (!recorder())
            return qsTr("not recording here");
        recorder().pause();
    }

    Loader {
        id: recorderLoader
        anchors.fill: parent
        active: record.playing
        sourceComponent: Rectangle {
            property alias recorder: recorder
            color: "#263238"
            AudioRecorder {
                id: recorder
                objectName: "audioRecorder"
                format: record.content ? record.content.audioFormat : 0
                onStateChanged: {
                    record.write("recordState", state);
                    record.raise(state === 1 ? "eventRecordStarted" : state === 2 ? "eventRecordPaused"
                                                                      : "eventRecordStopped");
                    record.raise("eventRecordState");
                }
                onRecordUrlChanged: record.write("recordUrl", recordUrl.toString())
                onDurationChanged: record.write("elapsedTime", record.clock(duration))
                onErrorChanged: {
                    record.write("recordError", error);
                    if (error !== "")
                        record.raise("eventRecordError");
                }
            }
            Rectangle {
                id: button
                objectName: "recordButton"
                width: Math.min(parent.width, parent.height) * 0.5
                height: width
                radius: recorder.state === 1 ? width / 6 : width / 2
                anchors.centerIn: parent
                color: "#e53935"
                border.color: "white"
                border.width: Math.max(1, width / 20)
                MouseArea {
                    anchors.fill: parent
                    onClicked: recorder.state === 1 ? recorder.stop() : recorder.start()
                }
            }
            Rectangle {
                objectName: "recordLevel"
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                height: Math.max(2, parent.height / 30)
                width: parent.width * recorder.level
                color: "#66bb6a"
            }
            Text {
                anchors.top: button.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                text: recorder.error !== "" ? recorder.error : record.clock(recorder.duration)
                color: "white"
                font.pixelSize: Math.max(8, parent.height / 10)
            }
        }
    }
}
