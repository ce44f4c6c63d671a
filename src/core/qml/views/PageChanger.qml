import QtGraphicalEffects 1.0
import QtQuick 2.15
import QtQuick.Window 2.15
import "PageMotion.js" as Motion

/*
  PageChanger: shows the page view it is given and, when `page` changes in play, runs the
  project's page animation from a picture of the old page to the new one.

      PageChanger {
          id: changer
          width: 1024; height: 768      // the page's size; scale it from outside
          page: scene.currentPage
          animated: true                // false (editing): the page changes at once
          PageView { anchors.fill: parent; page: changer.shownPage }
      }

  The one PageView (the child) always shows `shownPage`, so its items keep their names and
  only the shown page plays. The old page is a still picture taken of that view just before
  it changes: it runs no script and raises no event. A change waits only for that picture (one
  frame); the engine's entry events of the new page are not held back.

  The project style decides the animation: pageChangerType, pageChangingDuration (0: at once),
  pageChangerShadow (the page underneath darkens), pageChangerSwipeDirection (horizontal or
  vertical motion), pageChangerVideoMaskType (the pattern of the "Transition" type) and
  navigationAnimated (false: the master page's items stay put over the change); the project's
  blurEnabled blurs the pages while they change. Turning to an earlier page runs the motion the
  other way. A change while one is running finishes that one at once. Only changes the
  controller asked to animate are animated (opening a project shows its page at once).

  Properties:
    page        QtObject  the page to show
    animated    bool      page changes are animated (default true)
    viewScale   real      the scale the page is shown at (the picture's sharpness)
    shownPage   QtObject  (read-only) the page the view shows
    running     bool      (read-only) an animation runs, or waits for its picture
    moving      bool      (read-only) the pages move (the picture has been taken)
    progress    real      (read-only) 0..1 through the running animation
    forward     bool      (read-only) the running change goes to a later page
    blurred     bool      (read-only) the pages are blurred while they move

  Items named for tests: "oldPage" and "newPage" (the two pages' layers, turned by "oldPageTurn"
  and "newPageTurn"), "oldPageShade", "newPageShade", "stillNavigation", "pageMaskWipe",
  "pageChangeBlur".
*/
Item {
    id: changer

    property QtObject page: null
    property bool animated: true
    property real viewScale: 1
    readonly property alias shownPage: turn.shown
    readonly property bool running: turn.waiting || motion.running
    // The pages move (the picture of the old page is there).
    readonly property bool moving: motion.running
    readonly property alias progress: turn.progress
    readonly property bool forward: turn.forward
    default property alias content: newLayer.data

    // The page view given as the child, after the layer's own shade.
    readonly property Item view: newLayer.children.length > 1 ? newLayer.children[newLayer.children.length - 1] : null
    readonly property bool effectsDrawn: GraphicsInfo.api !== GraphicsInfo.Software

    readonly property QtObject projectStyle: scene.magazineStyle
    readonly property int type: projectStyle ? projectStyle.pageChangerType : Motion.Swipe
    readonly property int duration: projectStyle ? Math.max(0, projectStyle.pageChangingDuration) : 0
    readonly property bool vertical: projectStyle !== null && projectStyle.pageChangerSwipeDirection === 2
    readonly property bool shadowed: projectStyle !== null && projectStyle.pageChangerShadow
    readonly property bool navigationAnimated: projectStyle === null || projectStyle.navigationAnimated
    readonly property int maskType: projectStyle ? projectStyle.pageChangerVideoMaskType : 0
    // The pages blur while they change (a shader: not on the software scene graph).
    readonly property bool blurred: moving && scene.magazine !== null && scene.magazine.blurEnabled

    // While the picture is taken both pages stand still, the view over the picture.
    readonly property var place: Motion.place(moving ? type : Motion.Transition, turn.progress, turn.forward,
                                              vertical ? height : width)

    clip: running

    QtObject {
        id: turn
        property QtObject shown: null
        property real progress: 1
        property bool forward: true
        // The picture of the old page is being taken; the view still shows the old page.
        property bool waiting: false
        // The number of the page last shown, for the direction of the next change.
        property int number: -1
    }

    Component.onCompleted: {
        turn.shown = page;
        turn.number = controller.currentPageNumber;
    }

    onPageChanged: change()
    // Leaving play ends a change at once: editing shows the page as it is.
    onAnimatedChanged: {
        if (animated)
            return;
        if (motion.running)
            motion.complete();
        turn.waiting = false;
        pictureTimeout.stop();
        turn.shown = page;
        finish();
    }
    onRunningChanged: {
        if (scene.magazine !== null && scene.magazine.pageChanging !== running)
            scene.magazine.pageChanging = running;
    }

    function change() {
        if (motion.running) {
            motion.complete();
            finish();
        }
        const number = controller.currentPageNumber;
        const forward = turn.number < 0 || number < 0 || number >= turn.number;
        turn.number = number;
        if (turn.waiting)
            return; // the picture being taken is still of the page before: the new one follows it
        const wanted = animated && duration > 0 && controller.pageChangeAnimated && turn.shown !== null
                       && page !== null && page !== turn.shown && changer.visible && changer.Window.window !== null
                       && view !== null;
        if (!wanted) {
            turn.shown = page;
            return;
        }
        turn.forward = forward;
        turn.progress = 0;
        turn.waiting = true;
        holdNavigation(!navigationAnimated);
        picture.sourceItem = view;
        picture.scheduleUpdate();
        // Without a frame (a hidden window) no picture comes: the change goes on without it.
        pictureTimeout.restart();
    }

    function start() {
        if (!turn.waiting)
            return;
        turn.waiting = false;
        pictureTimeout.stop();
        // Back to the page shown while the picture was taken: nothing to animate.
        if (page === turn.shown) {
            finish();
            return;
        }
        turn.shown = page;
        turn.progress = 0;
        motion.duration = duration;
        motion.restart();
    }

    function finish() {
        turn.progress = 1;
        picture.sourceItem = null;
        holdNavigation(false);
    }

    NumberAnimation {
        id: motion
        target: turn
        property: "progress"
        from: 0
        to: 1
        easing.type: Easing.InOutQuad
        onFinished: changer.finish()
    }

    Timer {
        id: pictureTimeout
        interval: 500
        onTriggered: changer.start()
    }

    // The old page: the picture of the view taken before it changed.
    Item {
        id: oldLayer
        objectName: "oldPage"
        width: changer.width
        height: changer.height
        // Shown while the picture is taken too, under the view: a hidden item is not drawn,
        // and so neither is its picture.
        visible: changer.running
        z: changer.place.newOnTop || !changer.moving ? 0 : 2
        x: changer.vertical ? 0 : changer.place.from.offset
        y: changer.vertical ? changer.place.from.offset : 0
        scale: changer.place.from.scale
        opacity: changer.place.from.opacity
        // A turn only while the page is turned: even at 0 degrees the projection moves the
        // page by a hair.
        transform: changer.place.from.angle !== 0 ? [oldTurn] : []
        Rotation {
            id: oldTurn
            objectName: "oldPageTurn"
            axis.x: changer.vertical ? 1 : 0
            axis.y: changer.vertical ? 0 : 1
            axis.z: 0
            origin.x: changer.vertical ? 0 : changer.place.from.edge * changer.width
            origin.y: changer.vertical ? changer.place.from.edge * changer.height : 0
            angle: changer.vertical ? -changer.place.from.angle : changer.place.from.angle
        }
        layer.enabled: changer.blurred && changer.effectsDrawn
        layer.effect: blurEffect

        ShaderEffectSource {
            id: picture
            anchors.fill: parent
            live: false
            hideSource: false
            textureSize: Qt.size(Math.ceil(changer.width * changer.viewScale),
                                 Math.ceil(changer.height * changer.viewScale))
            onScheduledUpdateCompleted: changer.start()
        }

        // The old page darkens as it goes, under the new one.
        Rectangle {
            objectName: "oldPageShade"
            anchors.fill: parent
            color: "black"
            visible: changer.shadowed && changer.moving && changer.place.newOnTop
            opacity: 0.5 * changer.progress
        }
    }

    // The new page: the view given as the child.
    Item {
        id: newLayer
        objectName: "newPage"
        width: changer.width
        height: changer.height
        z: 1
        x: changer.vertical ? 0 : changer.place.to.offset
        y: changer.vertical ? changer.place.to.offset : 0
        scale: changer.place.to.scale
        // Without shaders the "Transition" type cross-fades.
        opacity: changer.place.to.opacity * (masking || !changer.moving || changer.type !== Motion.Transition
                                             ? 1 : changer.progress)
        transform: changer.place.to.angle !== 0 ? [newTurn] : []
        Rotation {
            id: newTurn
            objectName: "newPageTurn"
            axis.x: changer.vertical ? 1 : 0
            axis.y: changer.vertical ? 0 : 1
            axis.z: 0
            origin.x: changer.vertical ? 0 : changer.place.to.edge * changer.width
            origin.y: changer.vertical ? changer.place.to.edge * changer.height : 0
            angle: changer.vertical ? -changer.place.to.angle : changer.place.to.angle
        }
        readonly property bool masking: changer.moving && changer.type === Motion.Transition && changer.effectsDrawn
        readonly property bool blurring: changer.blurred && changer.effectsDrawn
        layer.enabled: masking || blurring
        layer.effect: masking ? maskEffect : blurEffect

        // The new page lightens as it comes, under the old one. Over the view, which is the
        // layer's last child.
        Rectangle {
            objectName: "newPageShade"
            anchors.fill: parent
            z: 1
            color: "black"
            visible: changer.shadowed && changer.moving && !changer.place.newOnTop
            opacity: 0.5 * (1 - changer.progress)
        }
    }

    Component {
        id: maskEffect
        PageMaskWipe {
            objectName: "pageMaskWipe"
            progress: changer.progress
            pattern: changer.maskType
            vertical: changer.vertical
            backward: !changer.forward
        }
    }

    Component {
        id: blurEffect
        FastBlur {
            objectName: "pageChangeBlur"
            radius: 32 * (1 - Math.abs(2 * changer.progress - 1))
        }
    }

    // While the navigation stays put, the master page's items of the view stand here, over both
    // pages and out of the moving view (and so out of the old page's picture). They go on
    // playing: only where they are drawn changes.
    Item {
        id: stillNavigation
        objectName: "stillNavigation"
        z: 3
        width: changer.width
        height: changer.height
        visible: children.length > 0
    }

    function holdNavigation(hold) {
        const layer = view !== null && view.navigationLayer !== undefined ? view.navigationLayer : null;
        if (layer === null)
            return;
        if (hold && layer.parent !== stillNavigation)
            layer.parent = stillNavigation;
        else if (!hold && layer.parent === stillNavigation)
            view.restoreNavigation();
    }
}
