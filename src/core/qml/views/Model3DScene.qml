import QtQuick 2.15
import QtQuick.Scene3D 2.15
import Qt3D.Core 2.15
import Qt3D.Render 2.15
import Qt3D.Input 2.15
import Qt3D.Extras 2.15

// The Qt 3D scene of a 3D model block: the model (OBJ, PLY and STL as a mesh, glTF and the rest
// through the scene loader) lit by one directional light, with a Phong material or its texture
// maps. In play a drag rotates it and the wheel moves it closer, each axis as its locks allow;
// the auto rotation turns it about the chosen axes.
Item {
    id: root

    property Item owner: null
    readonly property QtObject content: owner ? owner.content : null
    readonly property string file: content ? content.modelFilename : ""
    readonly property bool mesh: /\.(obj|ply|stl)$/i.test(file)
    readonly property bool textured: content !== null && content.textureDiffuseFilename !== ""
    property bool loaded: false
    property real rx: content ? content.xRotation : 0
    property real ry: content ? content.yRotation : 0
    property real rz: content ? content.zRotation : 0
    property real distance: content ? content.zPosition : 0

    function url(name) {
        return name !== "" ? scene.mediaUrl(name) : "";
    }

    NumberAnimation on ry {
        running: root.owner !== null && root.owner.playing && root.content !== null && root.content.yAutoRotation
                 && root.content.autoRotationSpeed > 0
        from: root.ry
        to: root.ry + 360
        duration: root.content ? 360000 / Math.max(1, root.content.autoRotationSpeed) : 0
        loops: Animation.Infinite
    }
    NumberAnimation on rx {
        running: root.owner !== null && root.owner.playing && root.content !== null && root.content.xAutoRotation
                 && root.content.autoRotationSpeed > 0
        from: root.rx
        to: root.rx + 360
        duration: root.content ? 360000 / Math.max(1, root.content.autoRotationSpeed) : 0
        loops: Animation.Infinite
    }
    NumberAnimation on rz {
        running: root.owner !== null && root.owner.playing && root.content !== null && root.content.zAutoRotation
                 && root.content.autoRotationSpeed > 0
        from: root.rz
        to: root.rz + 360
        duration: root.content ? 360000 / Math.max(1, root.content.autoRotationSpeed) : 0
        loops: Animation.Infinite
    }

    Scene3D {
        objectName: "scene3d"
        anchors.fill: parent
        aspects: ["render", "input", "logic"]
        cameraAspectRatioMode: Scene3D.AutomaticAspectRatio

        Entity {
            Camera {
                id: camera
                projectionType: CameraLens.PerspectiveProjection
                fieldOfView: root.content && root.content.fieldOfView > 0 ? root.content.fieldOfView : 45
                nearPlane: 0.1
                farPlane: 1000
                position: Qt.vector3d(0, 0, 5 - root.distance)
                viewCenter: Qt.vector3d(0, 0, 0)
                upVector: Qt.vector3d(0, 1, 0)
            }

            components: [
                RenderSettings {
                    activeFrameGraph: ForwardRenderer {
                        camera: camera
                        clearColor: "transparent"
                        frustumCulling: false
                    }
                },
                InputSettings {}
            ]

            Entity {
                components: [
                    DirectionalLight {
                        worldDirection: Qt.vector3d(-0.3, -0.5, -1)
                        intensity: root.content && root.content.brightness > 0 ? root.content.brightness : 1
                    }
                ]
            }

            Entity {
                id: model
                readonly property Transform transform: Transform {
                    translation: Qt.vector3d(root.content ? -root.content.xCenter + root.content.xPosition : 0,
                                             root.content ? -root.content.yCenter + root.content.yPosition : 0,
                                             root.content ? -root.content.zCenter : 0)
                    rotationX: root.rx
                    rotationY: root.ry
                    rotationZ: root.rz
                }
                readonly property Material material: root.textured ? textureMaterial : phongMaterial
                PhongMaterial {
                    id: phongMaterial
                    ambient: root.content && root.content.ambientColor !== "" ? root.content.ambientColor : "#808080"
                    diffuse: "#b0b0b0"
                }
                DiffuseSpecularMaterial {
                    id: textureMaterial
                    diffuse: TextureLoader { source: root.url(root.content ? root.content.textureDiffuseFilename : "") }
                    normal: TextureLoader { source: root.url(root.content ? root.content.textureNormalFilename : "") }
                    alphaBlending: root.content !== null && root.content.blending
                }
                Mesh {
                    id: meshSource
                    source: root.mesh ? root.url(root.file) : ""
                    onStatusChanged: {
                        if (status === Mesh.Ready)
                            root.loaded = true;
                        else if (status === Mesh.Error)
                            root.owner.failure = qsTr("The model file cannot be read");
                    }
                }
                SceneLoader {
                    id: sceneSource
                    source: root.mesh ? "" : root.url(root.file)
                    onStatusChanged: {
                        if (status === SceneLoader.Ready)
                            root.loaded = true;
                        else if (status === SceneLoader.Error)
                            root.owner.failure = qsTr("The model file cannot be read");
                    }
                }
                components: root.mesh ? [meshSource, material, transform] : [sceneSource, transform]
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.owner !== null && root.owner.playing
        property point last
        onPressed: last = Qt.point(mouse.x, mouse.y)
        onPositionChanged: {
            const dx = mouse.x - last.x;
            const dy = mouse.y - last.y;
            last = Qt.point(mouse.x, mouse.y);
            if (!root.content.yLockRotate)
                root.ry += dx / 2;
            if (!root.content.xLockRotate)
                root.rx += dy / 2;
        }
        onWheel: {
            if (!root.content.zLockMove)
                root.distance = Math.max(-50, Math.min(4.5, root.distance + wheel.angleDelta.y / 480));
        }
    }
}
