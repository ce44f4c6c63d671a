import QtQuick 2.15
import Quillora.Scene 1.0
import QtQuick.Scene3D 2.15
import Qt3D.Core 2.15
import Qt3D.Render 2.15
import Qt3D.Input 2.15
import Qt3D.Logic 2.15
import Qt3D.Extras 2.15

// The Qt 3D scene of a 3D model block: the model (PLY and STL, and OBJ given the block's own
// texture maps, as a mesh with a Phong material or those maps; glTF 1 and 2, Collada, FBX, 3DS
// and OBJ through the scene loader, each part drawn in its material's colours and texture, see
// CModelParts) lit by one directional light. Once loaded the model is framed: its bounds are
// centred and scaled to fit the block at any size. In play a drag rotates it, a drag with the right button or Shift
// moves it across and the wheel moves it closer, each axis as its rotation and move locks allow;
// the auto rotation turns it about the chosen axes. cullBack leaves out the faces turned away
// from the camera.
//
// A model at rest costs nothing: once nothing in the scene has changed for a while, its last
// frame is kept as a picture ("model3dStill") and the 3D scene is let go until something changes
// again, when it is made anew and the picture stays until the new scene has drawn. The picture
// is kept for the process: the block shown again as it was shows it and makes no scene. Qt 3D's scene
// has its window go over the page for every frame of the display as long as it exists, shown or
// hidden, whether or not anything changed: a model left on the screen cost the player a frame's
// work sixty times a second.
Item {
    id: root
    objectName: "model3dScene"

    property Item owner: null
    readonly property QtObject content: owner ? owner.content : null
    readonly property string file: content ? content.modelFilename : ""
    readonly property string diffuseFile: content ? content.textureDiffuseFilename : ""
    readonly property string specularFile: content ? content.textureSpecularFilename : ""
    readonly property string normalFile: content ? content.textureNormalFilename : ""
    readonly property bool textured: diffuseFile !== "" || specularFile !== ""
    // Only the shape of these formats is read; an OBJ file brings its own materials unless the
    // block gives it texture maps.
    readonly property bool mesh: /\.(ply|stl)$/i.test(file) || (textured && /\.obj$/i.test(file))
    property bool loaded: false
    // The model shows: drawn by the scene, or as its still while the scene rests.
    readonly property bool shown: loaded || resting
    // The model's bounding sphere in its own units, once measured (radius 0 before).
    property vector3d boundsCentre: Qt.vector3d(0, 0, 0)
    property real boundsRadius: 0
    readonly property bool framed: boundsRadius > 0
    // The camera stands this far from the centre before the author's distance and the wheel.
    readonly property real viewDistance: 5
    readonly property real fieldOfView: content && content.fieldOfView > 0 ? content.fieldOfView : 45
    // The sphere takes nine tenths of the block's shorter side, seen from the camera.
    readonly property real fitScale: framed ? 0.9 * viewDistance * Math.sin(fieldOfView * Math.PI / 360)
                                              * Math.min(1, width / Math.max(1, height)) / boundsRadius
                                            : 1
    property real rx: content ? content.xRotation : 0
    property real ry: content ? content.yRotation : 0
    property real rz: content ? content.zRotation : 0
    property real distance: content ? content.zPosition : 0
    property real px: content ? content.xPosition : 0
    property real py: content ? content.yPosition : 0
    readonly property int cullMode: content && content.cullBack ? CullFace.Back : CullFace.NoCulling

    // A drag by dx, dy pixels: turning, or with `move` moving across; locked axes stay.
    function drag(dx, dy, move) {
        if (!content)
            return;
        if (move) {
            const step = 10 / Math.max(1, Math.min(width, height));
            if (!content.xLockMove)
                px += dx * step;
            if (!content.yLockMove)
                py -= dy * step;
            return;
        }
        if (!content.yLockRotate)
            ry += dx / 2;
        if (!content.xLockRotate)
            rx += dy / 2;
    }

    function url(name) {
        return name !== "" ? scene.mediaUrl(name) : "";
    }

    onFileChanged: {
        loaded = false;
        boundsRadius = 0;
        boundsCentre = Qt.vector3d(0, 0, 0);
    }

    function whenLoaded(ready, failed) {
        if (ready)
            root.loaded = true;
        else if (failed)
            root.owner.failure = qsTr("The model file cannot be read");
    }

    // Everything the author and the reader change in the scene: a change of any wakes it, unless
    // the still of the scene as it will look is kept (the model shown again as it was).
    readonly property var setting: [file, textured, cullMode, rx, ry, rz, px, py, distance, width, height,
        content ? content.fieldOfView : 0, content ? content.brightness : 0, content ? content.ambientColor : "",
        content ? content.xCenter : 0, content ? content.yCenter : 0, content ? content.zCenter : 0,
        content ? content.textureDiffuseFilename : "", content ? content.textureNormalFilename : "",
        content ? content.textureSpecularFilename : "", content ? content.blending : false]
    readonly property string stillKey: file !== "" ? setting.join("|") : ""
    // What the scene measures as it draws.
    readonly property var measured: [fitScale, boundsCentre]
    property bool resting: false
    // A scene has drawn the model since it was last woken: the still over it can go, and at rest
    // the still is that drawing.
    property bool drawn: false
    // The scene's frames since the last change, and since its model last loaded: a live scene
    // costs a frame of the whole page each.
    property int framesSinceChange: 0
    property int framesSinceLoad: 0
    // When the scene last changed (its model, a texture or its framing arrived, or the reader or
    // the author changed it), by the clock; and when the reader or the author last did. A drag
    // or a turn of the wheel goes on without a rest between its steps, and a scene let go is
    // made anew when something changes: it rests only kRestMs after their last change, at any
    // rate of the display's frames. Its own changes come within a few of its frames of each
    // other: framed, its textures in and kDrawnFrames drawn after the last, it rests. A live
    // scene has its window draw the whole page at every frame of the display: waiting a time
    // for its own changes cost the more frames the faster the machine (a second and a half was
    // a hundred frames, two seconds of a processor drawing in software, at each first view of a
    // model), where the frames it needs to read, measure and draw its model are as many on any.
    property real changedAt: Date.now()
    property real touchedAt: 0
    readonly property int kRestMs: 1500
    // The scene's frames after its last change before it is taken to have drawn the model: its
    // first frames after it is made anew show it half lit.
    readonly property int kDrawnFrames: 3
    property var capturing: null

    // The scene is made once the block's still is known not to be kept: a page shown again
    // shows its model's still without reading the model file again.
    property bool started: false
    Component.onCompleted: {
        settle();
        started = true;
    }
    onStillKeyChanged: {
        if (!started)
            return;
        settle();
        if (!resting)
            touched();
    }
    onMeasuredChanged: {
        if (!resting)
            changed();
    }
    function settle() {
        if (stillKey !== "" && still.recall(stillKey))
            resting = true;
        else
            wake();
    }
    function wake() {
        // A live scene goes on drawing under no still.
        if (resting)
            drawn = false;
        resting = false;
        changed();
    }
    // The scene's own state changed (its model or a texture arrived): it draws anew.
    function changed() {
        framesSinceChange = 0;
        changedAt = Date.now();
        restTimer.restart();
    }
    // The reader or the author changed the scene.
    function touched() {
        touchedAt = Date.now();
        changed();
    }
    function quiet() {
        const now = Date.now();
        // Never before the model is framed (unless there is nothing in it to measure): its still
        // would keep it as it stood before its bounds were known, too large or too small, for
        // good. On a busy machine the renderer measures a model seconds after it loaded, later
        // than the time a scene waits for a change.
        if (now - touchedAt < kRestMs || !(framed || (!mesh && parts.parts.length === 0)))
            return false;
        return now - changedAt >= kRestMs
               || (drawn && framesSinceChange >= kDrawnFrames && live.item !== null
                   && !parts.texturesPending(live.item));
    }
    // Rests when nothing is due.
    function restIfQuiet() {
        // Not while a finger holds the model (its release is a change) nor before it is loaded
        // (the load is one).
        if (resting || !loaded || capturing !== null || input.pressed || !quiet())
            return false;
        rest();
        return true;
    }
    // Qt 3D's own capture of the frame: a grab through the window's scene graph would keep the
    // scene drawn. The reply is kept until it completes, or the script engine may collect it
    // before.
    function rest() {
        capturing = live.item.capture.requestCapture();
        capturing.completed.connect(function () {
            const reply = capturing;
            capturing = null;
            // Something changed while the frame was taken: the scene goes on.
            if (reply === null || root.resting || !root.quiet())
                return;
            still.image = reply.image;
            still.keep(root.stillKey);
            root.resting = true;
        });
    }
    onRestingChanged: {
        if (resting)
            loaded = false;
    }
    onLoadedChanged: {
        if (loaded)
            framesSinceLoad = 0;
    }
    // A frame of the scene: counted by Qt 3D's own frames, as its first frames in a process come
    // many frames of the window after the scene is made. Told while Qt 3D makes the frame, where
    // a capture asked for would reach its renderer half made: the rest is asked for after it.
    function sceneFrame() {
        if (resting || !loaded)
            return;
        ++framesSinceChange;
        ++framesSinceLoad;
        if (framesSinceChange >= kDrawnFrames) {
            drawn = true;
            Qt.callLater(restIfQuiet);
        }
    }
    // Frames are not left to take the rest after the reader's or the author's change: it is
    // taken at a time after the last change.
    Timer {
        id: restTimer
        interval: root.kRestMs
        onTriggered: root.restIfQuiet()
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

    ModelParts {
        id: parts
    }

    // The scene, made while it does not rest.
    Loader {
        id: live
        anchors.fill: parent
        active: root.started && !root.resting
        sourceComponent: sceneComponent
    }

    // Over the scene until the scene made anew has drawn the model.
    StillImage {
        id: still
        objectName: "model3dStill"
        anchors.fill: parent
        visible: root.resting || !root.drawn
    }

    Component {
        id: sceneComponent

        Scene3D {
            id: scene3d
            objectName: "scene3d"
            // Taken by the model's rest.
            readonly property RenderCapture capture: capturer
            // The textures arrive after the model: each is a change the scene draws.
            readonly property var textures: [diffuseMaps.count > 0 ? diffuseMaps.objectAt(0).status : 0,
                specularMaps.count > 0 ? specularMaps.objectAt(0).status : 0,
                normalMaps.count > 0 ? normalMaps.objectAt(0).status : 0]
            onTexturesChanged: root.changed()
            // Read back whole from a single-sampled frame: resolving a multisampled one for the
            // capture drops its transparency.
            multisample: false
            aspects: ["render", "input", "logic"]
            // The parts' shapes the store lent go back to it; the others go with the scene.
            Component.onDestruction: parts.giveBack()
            cameraAspectRatioMode: Scene3D.AutomaticAspectRatio

            Entity {
                Camera {
                    id: camera
                    projectionType: CameraLens.PerspectiveProjection
                    fieldOfView: root.fieldOfView
                    nearPlane: 0.1
                    farPlane: 1000
                    position: Qt.vector3d(0, 0, root.viewDistance - root.distance)
                    viewCenter: Qt.vector3d(0, 0, 0)
                    upVector: Qt.vector3d(0, 1, 0)
                }

                components: [
                    // Asks for a frame only when something in the scene changes (the model loads,
                    // turns, moves, or the block is resized). Inside a Scene3D that is a wish, not
                    // a limit: measured under Xvfb, the scene still draws at the window's pace
                    // while it is shown, so what ends its cost is its rest into a still, which
                    // lets the scene go (a few frames after its last change). From the model's
                    // load until the scene has drawn it, every frame is asked for: a scene given a
                    // kept model has all its shapes and its framing from the start, so nothing
                    // changed after its first frames, which showed no model, and the block stayed
                    // empty once the still over it went. A model that does not load asks on demand.
                    RenderSettings {
                        renderPolicy: root.loaded && !root.drawn ? RenderSettings.Always : RenderSettings.OnDemand
                        activeFrameGraph: RenderSurfaceSelector {
                            Viewport {
                                normalizedRect: Qt.rect(0, 0, 1, 1)
                                CameraSelector {
                                    camera: camera
                                    ClearBuffers {
                                        buffers: ClearBuffers.ColorDepthBuffer
                                        clearColor: "transparent"
                                        RenderStateSet {
                                            renderStates: [
                                                DepthTest { depthFunction: DepthTest.Less },
                                                CullFace { objectName: "modelCulling"; mode: root.cullMode }
                                            ]
                                            RenderCapture { id: capturer }
                                        }
                                    }
                                }
                            }
                        }
                    },
                    InputSettings {},
                    FrameAction {
                        onTriggered: root.sceneFrame()
                    }
                ]

                Entity {
                    components: [
                        DirectionalLight {
                            worldDirection: Qt.vector3d(-0.3, -0.5, -1)
                            intensity: root.content && root.content.brightness > 0 ? root.content.brightness : 1
                        }
                    ]
                }

                // Measures the model: asked to view it, it answers with the model's bounding sphere in
                // the scene's coordinates, taken back here to the model's own.
                Camera {
                    id: gauge
                    projectionType: CameraLens.PerspectiveProjection
                }
                Connections {
                    target: root
                    function onLoadedChanged() {
                        if (root.loaded) {
                            root.changed();
                            // A scene's parts are measured as the renderer reads their shapes.
                            if (root.mesh)
                                gauge.viewEntity(shape);
                        }
                    }
                }
                Connections {
                    target: parts
                    function onBoundsChanged() {
                        if (parts.boundsRadius <= 0)
                            return;
                        root.boundsCentre = parts.boundsCentre;
                        root.boundsRadius = parts.boundsRadius;
                    }
                }
                Connections {
                    target: gauge.lens
                    function onViewSphere(center, radius) {
                        if (radius <= 0 || root.fitScale <= 0)
                            return;
                        const local = placement.matrix.inverted().times(center);
                        root.boundsCentre = local.plus(centring.translation.times(-1));
                        root.boundsRadius = radius / root.fitScale;
                    }
                }

                Entity {
                    id: model
                    readonly property Transform placement: Transform {
                        id: placement
                        translation: Qt.vector3d(root.px, root.py, 0)
                        rotationX: root.rx
                        rotationY: root.ry
                        rotationZ: root.rz
                        scale: root.fitScale
                    }
                    components: [placement]

                    Entity {
                        id: shape
                        // Where the model's parts come from: the shapes kept of the file read
                        // before, lent to this scene (it is not read again, CModelStore), or read
                        // here by the scene loader; none yet (-1) for a mesh or no file.
                        property int source: -1
                        function start() {
                            if (root.mesh || root.file === "") {
                                parts.clear();
                                source = -1;
                                return;
                            }
                            source = parts.start(shape, root.url(root.file));
                            if (source === ModelParts.Made)
                                root.whenLoaded(true, false);
                        }
                        Component.onCompleted: start()
                        // After the block's own handler of the file's change.
                        readonly property var wanted: [root.file, root.mesh]
                        onWantedChanged: Qt.callLater(start)
                        // The author's centre is in the model's units, from the centre of its bounds.
                        readonly property Transform centring: Transform {
                            id: centring
                            translation: Qt.vector3d(root.content ? -root.content.xCenter : 0,
                                                     root.content ? -root.content.yCenter : 0,
                                                     root.content ? -root.content.zCenter : 0).minus(root.boundsCentre)
                        }
                        readonly property Material material: root.textured ? textureMaterial : phongMaterial
                        readonly property QtObject made: meshes.count > 0 ? meshes.objectAt(0)
                                                                           : scenes.count > 0 ? scenes.objectAt(0) : null
                        components: made === null ? [centring] : root.mesh ? [made, material, centring] : [made, centring]
                        PhongMaterial {
                            id: phongMaterial
                            ambient: root.content && root.content.ambientColor !== "" ? root.content.ambientColor : "#808080"
                            diffuse: "#b0b0b0"
                        }
                        // Diffuse and specular take a texture or a colour as a variant: a colour given as
                        // text would reach the shader as text, which it cannot use. Without a normal map
                        // the surface keeps the model's own normals.
                        DiffuseSpecularMaterial {
                            id: textureMaterial
                            diffuse: diffuseMaps.count > 0 ? diffuseMaps.objectAt(0)
                                                           : Qt.rgba(0xb0 / 255, 0xb0 / 255, 0xb0 / 255, 1)
                            normal: normalMaps.count > 0 ? normalMaps.objectAt(0) : undefined
                            specular: specularMaps.count > 0 ? specularMaps.objectAt(0)
                                                             : Qt.rgba(0x33 / 255, 0x33 / 255, 0x33 / 255, 1)
                            alphaBlending: root.content !== null && root.content.blending
                        }
                        // A texture is made only for a map the block names: Qt 3D complains of one
                        // without a file each time a scene is made.
                        NodeInstantiator {
                            id: diffuseMaps
                            model: root.diffuseFile !== "" ? 1 : 0
                            delegate: TextureLoader { source: root.url(root.diffuseFile) }
                        }
                        NodeInstantiator {
                            id: specularMaps
                            model: root.specularFile !== "" ? 1 : 0
                            delegate: TextureLoader { source: root.url(root.specularFile) }
                        }
                        NodeInstantiator {
                            id: normalMaps
                            model: root.normalFile !== "" ? 1 : 0
                            delegate: TextureLoader { source: root.url(root.normalFile) }
                        }
                        // Only the loader the file needs is made: an idle one would complain of its
                        // empty source.
                        NodeInstantiator {
                            id: meshes
                            model: root.mesh ? 1 : 0
                            delegate: Mesh {
                                source: root.url(root.file)
                                onStatusChanged: root.whenLoaded(status === Mesh.Ready, status === Mesh.Error)
                            }
                        }
                        NodeInstantiator {
                            id: scenes
                            model: shape.source === ModelParts.Read ? 1 : 0
                            delegate: SceneLoader {
                                source: root.url(root.file)
                                onStatusChanged: {
                                    // Before the renderer sees the loader's own materials.
                                    if (status === SceneLoader.Ready)
                                        parts.take(shape, source);
                                    root.whenLoaded(status === SceneLoader.Ready, status === SceneLoader.Error);
                                }
                            }
                        }
                        // One texture for each picture the parts are drawn in (the block's own,
                        // which goes on every part, before the model's): the parts of a model
                        // share its pictures (a glTF file's atlas on its body and each wheel), and
                        // every texture is converted and uploaded in the thread that draws the
                        // display. Its picture is decoded once for the run (ModelPicture), and
                        // drawn as the loaders read a model's textures: the right way up,
                        // mipmapped, repeated.
                        NodeInstantiator {
                            id: partMaps
                            model: root.diffuseFile !== "" ? [root.url(root.diffuseFile)] : parts.textures
                            // Textures made anew in the same number: the parts take the new ones.
                            property int made: 0
                            onObjectAdded: ++made
                            delegate: Texture2D {
                                format: Texture.Automatic
                                generateMipMaps: true
                                minificationFilter: Texture.LinearMipMapLinear
                                magnificationFilter: Texture.Linear
                                maximumAnisotropy: 16
                                wrapMode {
                                    x: WrapMode.Repeat
                                    y: WrapMode.Repeat
                                }
                                onStatusChanged: root.changed()
                                ModelPicture {
                                    source: modelData
                                }
                            }
                        }
                        NodeInstantiator {
                            model: parts.parts
                            delegate: Entity {
                                id: part
                                readonly property int mapIndex: root.diffuseFile !== "" ? 0 : modelData.textureIndex
                                readonly property QtObject map: partMaps.made >= 0 && mapIndex >= 0 && partMaps.count > mapIndex
                                                                ? partMaps.objectAt(mapIndex) : null
                                components: [modelData.shape, partPlace, modelData.lit ? partMaterial
                                                                             : part.map !== null ? flatTexture : flatColour]
                                Transform {
                                    id: partPlace
                                    matrix: modelData.matrix
                                }
                                DiffuseSpecularMaterial {
                                    id: partMaterial
                                    diffuse: part.map !== null ? part.map : modelData.diffuse
                                    specular: specularMaps.count > 0 ? specularMaps.objectAt(0) : modelData.specular
                                    normal: normalMaps.count > 0 ? normalMaps.objectAt(0) : undefined
                                    ambient: root.content && root.content.ambientColor !== "" ? root.content.ambientColor
                                                                                             : modelData.ambient
                                    shininess: modelData.shininess
                                    alphaBlending: root.content !== null && root.content.blending
                                }
                                TextureMaterial {
                                    id: flatTexture
                                    texture: part.map
                                }
                                PhongMaterial {
                                    id: flatColour
                                    ambient: modelData.diffuse
                                    diffuse: "black"
                                    specular: "black"
                                }
                            }
                        }
                    }
                }
            }
        }

    }

    MouseArea {
        id: input
        anchors.fill: parent
        enabled: root.owner !== null && root.owner.playing
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        property point last
        property bool moving: false
        onPressed: {
            // A scene let go is made anew from the press on, not from the first move.
            root.wake();
            root.touched();
            last = Qt.point(mouse.x, mouse.y);
            moving = mouse.button === Qt.RightButton || (mouse.modifiers & Qt.ShiftModifier);
        }
        onReleased: root.touched()
        onPositionChanged: {
            const dx = mouse.x - last.x;
            const dy = mouse.y - last.y;
            last = Qt.point(mouse.x, mouse.y);
            root.drag(dx, dy, moving);
        }
        onWheel: {
            if (!root.content.zLockMove)
                root.distance = Math.max(-50, Math.min(4.5, root.distance + wheel.angleDelta.y / 480));
        }
    }
}
