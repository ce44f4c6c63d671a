import QtQuick 2.15
import QtMultimedia 5.15

// The view of a camera block. Outside editing the camera deviceId names (else the default)
// shows live; without a camera the block says so. In editing the camera is never opened: a
// frame names the device.
ContentBase {
    id: camera

    readonly property string deviceId: content ? content.deviceId : ""
    readonly property bool found: QtMultimedia.availableCameras.length > 0

    objectName: "cameraContent"

    FramedNote {
        objectName: "cameraFrame"
        anchors.fill: parent
        visible: camera.editing || !camera.found
        lineWidth: camera.lineWidth
        title: camera.editing ? qsTr("Camera") : qsTr("No camera found")
        note: camera.editing ? (camera.deviceId !== "" ? camera.deviceId : qsTr("default camera")) : ""
    }

    // Script actions; a text result says why nothing happened.
    function device() {
        return deviceLoader.item ? deviceLoader.item.device : null;
    }
    function capture() {
        if (!device())
            return qsTr("no camera");
        device().imageCapture.capture();
    }
    function setPosition(position) {
        if (!device())
            return qsTr("no camera");
        if (device().position === Camera.UnspecifiedPosition)
            return qsTr("the camera has no front or rear position");
        device().position = position;
    }
    function setFrontPosition() { return setPosition(Camera.FrontFace); }
    function setRearPosition() { return setPosition(Camera.BackFace); }
    function toggleCameraPosition() {
        return setPosition(device() && device().position === Camera.FrontFace ? Camera.BackFace : Camera.FrontFace);
    }

    Loader {
        id: deviceLoader
        anchors.fill: parent
        active: camera.playing && camera.found
        sourceComponent: Item {
            property alias device: device
            Camera {
                id: device
                deviceId: camera.deviceId
                imageCapture.onImageSaved: {
                    camera.write("capturedUrl", "file://" + path);
                    camera.raise("eventCaptured");
                }
            }
            VideoOutput {
                objectName: "cameraOutput"
                anchors.fill: parent
                source: device
                autoOrientation: true
                fillMode: !camera.content || camera.content.fillMode === 1 ? VideoOutput.PreserveAspectFit
                          : camera.content.fillMode === 2 ? VideoOutput.PreserveAspectCrop : VideoOutput.Stretch
            }
        }
    }
}
