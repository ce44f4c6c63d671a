import QtQuick 2.15
import Quillora.Runtime 1.0
import Quillora.Scene 1.0

// One page item (a group or a block) at its geometry relative to its parent (the layer of
// its page or group): x and width are fractions of the parent's width, y and height of its
// height. Draws the item's style (opacity, background colour and media, border, radius),
// its widget content, the items of a group, its user QML, and, while the PageView edits,
// the editor's marks: bounding box, highlight (1 highlighted, 2 outside the highlight) and
// the selection frame with its resize handle. Pointer input on an item in editing selects,
// moves and resizes it through the PageView's signals; outside editing it reaches the
// content.
//
//   pageItem      the CPageItem drawn (QtObject)
//   view          the PageView it belongs to (Item)
//   master        the item belongs to the master page (bool)
//   snapshotView  drawn alone at snapshotWidth x snapshotHeight, at 0,0 (snapshot mode)
//   onPage        the item stands on a page rather than in a group (bool)
//   info          the ItemInfo that follows the item (read-only)
//
// Its object name is "pageItem_<id>"; its marks (ItemMarks.qml, made once the edited item is first
// selected or highlighted, or the view shows bounding boxes) are named "boundingBox",
// "highlightFrame", "outsideShade" and "selectionFrame" (with "resizeHandle"), its content loader
// "contentLoader" (the kind's <Kind>Content.qml, a "variableChip" or a "placeholder"), the frame of
// a view still loading "busyFrame", its user QML loader "userQml". What an item needs only
// sometimes (marks, the edit area and point handles, the style's gradient, texture, overlays and
// effect layer, the busy cover, the turns about x and y, the content loader, the user QML loader,
// the drag's shift) is made only when it is needed: a page in play makes many items at once, and
// its first frame waits for all of them; it makes what that frame draws, and the views come after
// it. What the style makes of the drawing is resolved in C++ (`info.look`), and so is where the
// item stands (`place`): the item's size, stacking, turn, scale and visibility are set on it from
// there, and each binding here reads a plain value. The editor holds hundreds of item views, and
// the script engine keeps the watchers of their bindings pooled for good once it made them.
Item {
    id: itemView

    property QtObject pageItem: null
    property Item view: null
    property bool master: false
    property alias snapshotView: place.snapshot
    property alias snapshotWidth: place.snapshotWidth
    property alias snapshotHeight: place.snapshotHeight
    readonly property alias info: itemInfo
    // Behind a maximised item the rest of the page blurs, with the project's blur.
    readonly property bool blurredBehind: view !== null && view.blurBehind && !snapshotView
                                          && scene.blursBehindExpanded(pageItem)
    // The layer is set only when the blur comes or goes: most items never blur.
    onBlurredBehindChanged: {
        layer.effect = blurredBehind ? view.behindBlur : null;
        layer.enabled = blurredBehind;
    }

    readonly property alias containerWidth: place.containerWidth
    readonly property alias containerHeight: place.containerHeight
    readonly property alias editing: place.editing
    readonly property alias dark: itemInfo.dark
    readonly property alias itemStyle: itemInfo.style
    readonly property alias shown: place.shown
    // The item is in snapshot mode and is not itself the snapshot's view.
    readonly property bool snapshotSource: itemInfo.snapshot && !snapshotView
    // How far the user dragged a free item (one not `fixed`) in play. The shift lasts for the
    // run only: the document keeps the author's geometry.
    property real dragX: 0
    property real dragY: 0
    // The body follows the shift through a translation made at the first drag: a page in play
    // makes many items at once, and few of them are ever dragged.
    onDragXChanged: shiftBody()
    onDragYChanged: shiftBody()
    function shiftBody() {
        if (body.transform.length > 0)
            return;
        const shift = Qt.createQmlObject("import QtQuick 2.15; Translate {}", body);
        shift.x = Qt.binding(function () { return itemView.dragX; });
        shift.y = Qt.binding(function () { return itemView.dragY; });
        body.transform = [shift];
    }
    // How far two fingers scaled a free item in play, over the author's scale; for the run only.
    property alias pinchScale: place.pinchScale
    // The project's image options for the item's images (the item may force each on), and the
    // width of a line one screen pixel wide at the view's scale. Read by the item's view, its
    // texture, overlays, busy cover and the editor's marks.
    readonly property alias imageCache: place.imageCache
    readonly property alias imageSmooth: place.imageSmooth
    readonly property alias lineWidth: place.lineWidth
    // The size a laid-out group gives its items with fitContainer, in fractions of the group;
    // -1 keeps the item's own.
    property alias fitWidth: place.fitWidth
    property alias fitHeight: place.fitHeight

    // The item stands on a page, not in a group: maximised, it may fill the view's expandArea.
    property bool onPage: false

    // Where and how a maximised item of a page stands, {x, y, width, height, rotation} in its
    // parent's pixels; null while it is not maximised. Maximising moves the item's geometry from
    // where it stood to 0, 0, 1, 1 of its parent; such an item of a page goes to the view's
    // expandArea instead when it has one (the whole window in the player), and with
    // view.rotateMaximized turns a quarter when its shape before and the area's disagree. One
    // binding, which returns at once for the items of a page that is not maximised.
    readonly property var maximisedPlace: {
        if (!view || !view.expandedItems || !onPage || snapshotView || !pageItem)
            return null;
        // Read so that the binding follows the geometry on its way there and back.
        const now = Qt.rect(pageItem.x, pageItem.y, pageItem.width, pageItem.height);
        const from = scene.expandedFrom(pageItem);
        if (!(from.width > 0 && from.height > 0))
            return null;
        const area = view.expandArea.width > 0 && view.expandArea.height > 0
                   ? view.expandArea : Qt.rect(0, 0, containerWidth, containerHeight);
        const start = Qt.rect(from.x * containerWidth, from.y * containerHeight,
                              from.width * containerWidth, from.height * containerHeight);
        // Wide is 1, tall -1, square 0, as the reader sees the shape.
        const shape = (width, height) => Math.sign(width * view.pixelAspect - height);
        const turned = view.rotateMaximized && shape(start.width, start.height) * shape(area.width, area.height) < 0;
        // How far the item is on its way from where it stood (0) to maximised (1): the maximise
        // animates the four values of the geometry alike, so that one of them tells.
        const t = from.width < 1 ? Math.max(0, Math.min(1, (now.width - from.width) / (1 - from.width)))
                : from.height < 1 ? Math.max(0, Math.min(1, (now.height - from.height) / (1 - from.height)))
                : 1;
        // On its way the item's centre, size and turn go evenly from where it stood to the area.
        const along = (a, b) => a + (b - a) * t;
        const centreX = along(start.x + start.width / 2, area.x + area.width / 2);
        const centreY = along(start.y + start.height / 2, area.y + area.height / 2);
        // Turned, the item's width comes to lie along the area's height.
        const width = along(start.width, turned ? area.height : area.width);
        const height = along(start.height, turned ? area.width : area.height);
        return {"x": centreX - width / 2, "y": centreY - height / 2, "width": width, "height": height,
                "rotation": turned ? 90 * t : pageItem.rotationZ};
    }

    // The place follows the maximise on its way there and back.
    onMaximisedPlaceChanged: place.maximised = maximisedPlace

    // Named, and its body and busy frame anchored, as it is made rather than by bindings: each
    // value a binding reads is a watcher for each item of a page.
    onPageItemChanged: nameItself()
    function nameItself() {
        objectName = pageItem ? "pageItem_" + pageItem.id : "";
    }
    // A laid-out group's items replace these with the group's places.
    x: place.x
    y: place.y
    // Turns about the x and y axes (ItemTurn.qml), made the first time the item is turned so.
    readonly property alias turned: place.turned
    onTurnedChanged: makeTurns()
    function makeTurns() {
        if (!turned || transform.length > 0)
            return;
        const turn = Qt.createComponent("ItemTurn.qml");
        transform = [turn.createObject(itemView, {"owner": itemView, "aboutY": false}),
                     turn.createObject(itemView, {"owner": itemView, "aboutY": true})];
    }

    onSnapshotSourceChanged: {
        if (!itemView.view)
            return;
        if (itemView.snapshotSource)
            itemView.view.enterSnapshot(itemView);
        else
            itemView.view.leaveSnapshot(itemView);
    }
    onEditingChanged: {
        dragX = 0;
        dragY = 0;
        pinchScale = 1;
        if (editing)
            edited = true;
    }
    // The item has been edited: its marks and edit area, once made, stay (hidden and idle
    // outside editing), so that leaving and entering play does not make them anew.
    property bool edited: false
    // Outside editing the views wait for the page's first frame, which then shows the blocks'
    // frames at once however many there are: the info takes the item's ticket of its view's
    // PageView's gate as the item is made.
    readonly property alias afterFirstFrame: itemInfo.afterFirstFrame
    Component.onCompleted: {
        nameItself();
        body.anchors.fill = itemView;
        busyFrame.anchors.fill = runtimeArea;
        place.maximised = maximisedPlace;
        // Each only when there is something to make.
        edited = editing;
        if (turned)
            makeTurns();
        if (wantedParts !== 0)
            makeParts();
        if (body.layered)
            body.layerEffects();
        // A change handler does not run for the starting value: an item made while another is
        // maximised starts blurred.
        if (blurredBehind)
            onBlurredBehindChanged();
        if (contentWanted)
            makeContent();
        if (pageItem && pageItem.userQml !== "")
            makeUserQml();
        if (snapshotSource && view)
            view.enterSnapshot(itemView);
        countView();
    }
    Component.onDestruction: {
        // Counted out once and for good: the loader stopped below, and then deleted with the
        // item, would count the view as owed again and again.
        goingAway = true;
        countView();
        // The item's page let it go and deletes it later: a view still being made a slice at a
        // time stops here, rather than go on making what nobody will see in a context that is
        // already gone (Qt drops it then with a warning). A view that stands goes with the item.
        if (contentLoader && contentLoader.status === Loader.Loading)
            contentLoader.active = false;
        if (itemView.view)
            itemView.view.leaveSnapshot(itemView);
    }

    // The file of the block's view (or chip, or placeholder), "" for none.
    readonly property alias contentFile: itemInfo.contentFile
    // Outside editing every view comes after the page's first frame, and so do the heavy views
    // (web, 3D, charts, PDF) always; a snapshot's own view is grabbed, so its light views load at
    // once.
    readonly property bool deferred: !editing && !snapshotView || itemInfo.heavy
    // The view is wanted at once, or after the first frame when deferred. Its loader
    // (ItemContentLoader.qml) is made the first time: a page in play makes no loader in its first
    // frame, and a block with nothing to show none at all. The busy frame's cover, shown from
    // the frame after the first on, changes with it: while the frame shows, the view is wanted
    // exactly from then.
    readonly property bool contentWanted: contentFile !== "" && (!deferred || afterFirstFrame)
    onContentWantedChanged: {
        makeContent();
        busyFrame.updateCover();
    }
    property Item contentLoader: null
    // Until its view stands made the item counts in its PageView's viewsLoading.
    readonly property bool viewOwed: contentFile !== "" && (contentLoader === null || contentLoader.status === Loader.Loading)
    property Item viewCountedIn: null
    property bool goingAway: false
    onViewOwedChanged: countView()
    function countView() {
        const owed = viewOwed && view !== null && !goingAway;
        if (owed === (viewCountedIn !== null))
            return;
        if (owed) {
            viewCountedIn = view;
            viewCountedIn.viewsLoading++;
        } else {
            viewCountedIn.viewsLoading--;
            viewCountedIn = null;
        }
    }
    function makeContent() {
        if (!contentWanted || contentLoader !== null)
            return;
        contentLoader = makePart(runtimeArea, "ItemContentLoader.qml",
                                 {"owner": itemView, "atOnce": deferred || view === null || view.makesViewAtOnce()});
    }
    // The item's user QML (ItemUserQml.qml, made the first time there is a file). A component
    // block's file is its content: its view loads it.
    readonly property url userQmlSource: pageItem && pageItem.userQml !== "" && view && view.userQmlEnabled
                                         && itemInfo.widgetKind !== 17 ? scene.mediaUrl(pageItem.userQml) : ""
    property bool userQmlMade: false
    onUserQmlSourceChanged: makeUserQml()
    function makeUserQml() {
        if (userQmlMade || userQmlSource.toString() === "")
            return;
        userQmlMade = true;
        makePart(runtimeArea, "ItemUserQml.qml", {"owner": itemView});
    }

    // What the item shows, faded by the style's opacity (hidden items show faintly in editing),
    // over the style's background colour: transparent where a gradient replaces it. The parts
    // made on need lie over it (wantedParts).
    Rectangle {
        id: body
        objectName: "itemBody"
        color: itemInfo.look.fillColor
        radius: itemInfo.look.radius
        opacity: itemInfo.look.opacity * (itemView.shown ? 1 : 0.35)
        clip: itemView.pageItem !== null && itemView.pageItem.clip
        // The style's effects are shaders, which the software scene lacks: there an effect
        // layer would draw nothing at all, so the item is drawn without blur, mask or shadow
        // and its overlay image as in the normal blend mode. The view knows it for the page.
        function effects() {
            return itemView.view ? itemView.view.effectsDrawn : GraphicsInfo.api !== GraphicsInfo.Software;
        }
        // The style's blur (its mask shapes it; the input stays as it is), an overlay image in
        // another blend mode than the normal one, a mask image (the item stays only where it is
        // opaque) or a drop shadow: the item is drawn through an effect layer.
        readonly property bool layered: itemInfo.look.effectsWanted && effects()
        // The layer is made the first time the style asks for an effect, not for every item.
        property bool layerMade: false
        onLayeredChanged: layerEffects()
        function layerEffects() {
            if (!layered && !layerMade)
                return;
            layerMade = true;
            layer.effect = bodyEffects;
            layer.enabled = layered;
        }
        Component {
            id: bodyEffects
            ItemEffects {
            blendMode: body.effects() ? itemInfo.look.overlayBlendMode : ""
            overlaySource: itemInfo.look.overlaySource
            overlayFillMode: itemView.itemStyle.pageItemOverlayFillMode
            overlayCached: itemView.itemStyle.pageItemOverlayCached
            blurRadius: body.effects() ? itemView.itemStyle.pageItemEffectStrength : 0
            maskSource: itemInfo.look.blurMaskSource
            maskFillMode: itemView.itemStyle.pageItemEffectFillMode
            itemMaskSource: body.effects() ? itemInfo.look.maskSource : ""
            itemMaskFillMode: itemView.itemStyle.pageItemMaskFillMode
            shadowed: body.effects() && itemInfo.look.shadowed
            shadowColor: body.effects() ? itemInfo.look.shadowColor : "transparent"
            shadowRadius: itemView.itemStyle.pageItemDropShadowRadius
            shadowSamples: itemView.itemStyle.pageItemDropShadowSamples
            shadowX: itemView.itemStyle.pageItemDropShadowHorizontalOffset
            shadowY: itemView.itemStyle.pageItemDropShadowVerticalOffset
            }
        }

        // Outside editing, the pointer on the item raises its script events, a free item follows
        // a drag and two fingers' spread (ItemInput, its pinch the child "runtimePinch"). It
        // holds what the item shows, so that it sees every press on its way to the content:
        // widgets which take input keep it, and the item still hears of it.
        ItemInput {
            id: runtimeArea
            objectName: "runtimeArea"
            z: 1
            owner: itemView
            playing: !itemView.editing && itemView.pageItem !== null && itemView.view !== null

            // Until a view loading off the first frame stands, its block shows a neutral frame; a
            // heavy view's also names the kind with a busy mark, or shows the block's snapshot,
            // from the frame after the first on (the page's first frame makes only the plain
            // frames).
            Rectangle {
                id: busyFrame
                objectName: "busyFrame"
                color: "#eceff1"
                visible: itemView.deferred && itemView.contentFile !== ""
                         && (itemView.contentLoader === null || itemView.contentLoader.status !== Loader.Ready
                             || itemView.contentLoader.item.ready === false)

                // Made while it shows after the first frame and then dropped: its busy mark turns
                // for as long as it lives.
                property Item cover: null
                onVisibleChanged: updateCover()
                function updateCover() {
                    const covered = visible && itemView.afterFirstFrame && itemInfo.heavy;
                    if (covered && cover === null) {
                        cover = Qt.createComponent("BusyCover.qml").createObject(busyFrame, {"itemView": itemView});
                    } else if (!covered && cover !== null) {
                        cover.destroy();
                        cover = null;
                    }
                }
            }
        }
    }

    // What an item needs only sometimes is made the first time it is needed and then kept: a
    // page in play makes many items at once, and most of them never need any of these. The style
    // asks for the gradient, the texture, the overlays (an overlay image or colour, a border);
    // an edited item gets its edit area, and its point handles and marks once it is first
    // selected or highlighted or the view shows bounding boxes; a group its items' layer.
    // Their order over the body's own background colour (a child below z 0 would lie under it):
    // gradient (z 0), texture (0.5), the body's own part (1: the input, holding the view, busy
    // frame and user QML), edit area (2), the group's items (3, over the edit area so that they
    // take their own presses), point handles (4), overlays (5).
    readonly property int wantedParts: itemInfo.look.parts | (itemInfo.isGroup ? 16 : 0)
                                       | (!edited ? 0 : itemInfo.selected || itemInfo.highlightState !== 0
                                                        || view !== null && view.showBoundingBoxes ? 8 | 32 : 8)
    property int madeParts: 0
    onWantedPartsChanged: makeParts()
    function makeParts() {
        const wanted = wantedParts & ~madeParts;
        if (wanted === 0)
            return;
        madeParts |= wanted;
        if (wanted & 1)
            makePart(body, "ItemGradient.qml", {"z": 0, "owner": itemView});
        if (wanted & 2) {
            makePart(body, "ItemTexture.qml", {
                "z": 0.5,
                "cache": Qt.binding(function () { return itemView.imageCache; }),
                "smooth": Qt.binding(function () { return itemView.imageSmooth; }),
                "source": Qt.binding(function () { return itemInfo.look.textureSource; }),
                "radius": Qt.binding(function () { return body.radius; }),
                "effects": Qt.binding(function () { return body.effects(); }),
                "fillMode": Qt.binding(function () {
                    return itemView.itemStyle ? itemView.itemStyle.pageItemBackgroundFillMode : Image.Stretch;
                }),
                "offsetX": Qt.binding(function () { return itemView.pageItem ? itemView.pageItem.textureX : 0; }),
                "offsetY": Qt.binding(function () { return itemView.pageItem ? itemView.pageItem.textureY : 0; })
            });
        }
        if (wanted & 4) {
            makePart(body, "ItemOverlays.qml", {
                "z": 5,
                "owner": itemView,
                // An overlay image in another blend mode is drawn by the effects.
                "overlaySource": Qt.binding(function () {
                    const look = itemInfo.look;
                    return body.effects() && look.overlayBlendMode !== "" ? "" : look.overlaySource;
                }),
                "overlayColor": Qt.binding(function () { return itemInfo.look.overlayColor; }),
                "effects": Qt.binding(function () { return body.effects(); })
            });
        }
        if (wanted & 8)
            makePart(body, "ItemEditArea.qml", {"z": 2, "owner": itemView, "info": itemInfo});
        if (wanted & 32) {
            const handles = makePart(body, "ItemPointHandles.qml", {"z": 4, "owner": itemView});
            makePart(itemView, "ItemMarks.qml", {"owner": itemView, "info": itemInfo, "pointHandles": handles});
        }
        if (wanted & 16) {
            // A layer of a group: its layout may place the items. Told before its container.
            const layer = makePart(body, "ItemsLayer.qml", {
                "z": 3,
                "grouped": true,
                "width": Qt.binding(function () { return body.width; }),
                "height": Qt.binding(function () { return body.height; }),
                "view": Qt.binding(function () { return itemView.view; }),
                "master": Qt.binding(function () { return itemView.master; })
            });
            layer.container = Qt.binding(function () { return itemView.pageItem; });
            if (runtimeArea.playing)
                runtimeArea.raise("eventLoaded");
        }
    }
    function makePart(parentItem, file, properties) {
        return Qt.createComponent(file).createObject(parentItem, properties);
    }

    // With snapping on, a dragged position within a few screen pixels of the parent's edges
    // or centre lines lands on them.
    function snapped(px, py) {
        if (!view || !view.snapEnabled)
            return Qt.point(px, py);
        const reach = 6 * lineWidth;
        function snapOne(position, size, extent) {
            const candidates = [0, extent - size, (extent - size) / 2];
            for (let i = 0; i < candidates.length; ++i) {
                if (Math.abs(position - candidates[i]) <= reach)
                    return candidates[i];
            }
            return position;
        }
        return Qt.point(snapOne(px, width, containerWidth), snapOne(py, height, containerHeight));
    }

    // The place and the info read the item's own properties by their bare names where they have
    // none of the same name: every name read in a binding is watched, and `itemView.` is one
    // more for each of the page's items.
    ItemPlace {
        id: place
        item: itemView
        target: pageItem
        view: itemView.view
        // A text fitted to its lines asks for its own height.
        fittedHeight: {
            const loader = contentLoader;
            const content = loader ? loader.item : null;
            const height = content ? content.fittedHeight : 0;
            return height > 0 ? height : 0;
        }
    }

    // Declared last, so that its binding to the item is the first of the view's to be evaluated:
    // every binding that reads the info then reads it once, with the item's values.
    ItemInfo {
        id: itemInfo
        target: pageItem
        dark: view !== null && view.darkMode
        editing: itemView.editing
        frameGate: view ? view.frameGate : null
    }
}
