import QtQuick 2.15

// The view of a 3D model block: its scene (Model3DScene.qml) where the scene graph draws with
// OpenGL; elsewhere a frame says that it needs it. In editing the model rests (no auto rotation,
// no input).
ContentBase {
    id: model3d

    readonly property bool openGL: GraphicsInfo.api === GraphicsInfo.OpenGL
    // Model files are untrusted: at most 64 MiB are parsed.
    readonly property bool fits: content !== null && scene.mediaFileFits(content.modelFilename, 64 * 1024 * 1024)
    property string failure: ""

    objectName: "model3dContent"
    ready: !openGL || !fits || failure !== "" || (sceneLoader.item !== null && sceneLoader.item.shown)
    resting: !openGL || !fits || failure !== "" || (sceneLoader.item !== null && sceneLoader.item.resting)

    FramedNote {
        objectName: "model3dFrame"
        anchors.fill: parent
        visible: !model3d.openGL || !model3d.fits || model3d.failure !== ""
        lineWidth: model3d.lineWidth
        title: model3d.info ? model3d.info.kindName : ""
        note: !model3d.openGL ? qsTr("3D view needs OpenGL")
              : model3d.failure !== "" ? model3d.failure : qsTr("The model file is missing or larger than 64 MiB")
    }

    Loader {
        id: sceneLoader
        anchors.fill: parent
        active: model3d.openGL && model3d.fits && model3d.failure === ""
        // Made with its owner: it knows its model as it completes, before it makes a scene.
        Component.onCompleted: setSource("Model3DScene.qml", {owner: model3d})
    }
}
