import QtQuick 2.15
import Quillora.Runtime 1.0
import Quillora.Scene 1.0
import "ContentKinds.js" as Kinds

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
// Its object name is "pageItem_<id>"; its marks (ItemMarks.qml, made once the item is edited)
// are named "boundingBox", "highlightFrame", "outsideShade" and "selectionFrame" (with
// "resizeHandle"), its content loader "contentLoader" (the kind's <Kind>Content.qml, a
// "variableChip" or a "placeholder"), the frame of a view still loading "busyFrame", its user
// QML loader "userQml". What an item needs only sometimes (marks, the edit area and point
// handles, the style's gradient, texture, overlays and effect layer, the busy cover, the turns
// about x and y) is made only when it is needed: a page in play makes many items at once, and
// its first frame waits for all of them. What the style makes of the drawing is resolved in
// C++ (`info.look`), so that each binding here reads a plain value.
Item {
    id: itemView

    property QtObject pageItem: null
    property Item view: null
    property bool master: false
    property bool snapshotView: false
    property real snapshotWidth: 0
    property real snapshotHeight: 0
    readonly property QtObject info: itemInfo
    // Behind a maximised item the rest of the page blurs, with the project's blur.
    readonly property bool blurredBehind: view !== null && view.blurBehind && !snapshotView
                                          && scene.blursBehindExpanded(pageItem)
    layer.enabled: blurredBehind
    layer.effect: blurredBehind ? view.behindBlur : null

    readonly property real containerWidth: parent ? parent.width : 0
    readonly property real containerHeight: parent ? parent.height : 0
    readonly property bool editing: view !== null && view.editing && !snapshotView
    readonly property bool dark: view !== null && view.darkMode
    readonly property bool marksShown: editing && view.showMarks
    readonly property QtObject itemStyle: itemInfo.style
    readonly property bool shown: pageItem !== null && pageItem.visible
    // The item is in snapshot mode and is not itself the snapshot's view.
    readonly property bool snapshotSource: itemInfo.snapshot && !snapshotView
    // How far the user dragged a free item (one not `fixed`) in play. The shift lasts for the
    // run only: the document keeps the author's geometry.
    property real dragX: 0
    property real dragY: 0
    // How far two fingers scaled a free item in play, over the author's scale; for the run only.
    property real pinchScale: 1
    // The project's image options for the item's images; the item may force each on.
    readonly property bool imageCache: (view === null || view.imageCache) || (pageItem !== null && pageItem.forceCache)
    readonly property bool imageSmooth: (view === null || view.imageSmooth) || (pageItem !== null && pageItem.forceSmooth)
    // The size a laid-out group gives its items with fitContainer, in fractions of the group;
    // -1 keeps the item's own.
    property real fitWidth: -1
    property real fitHeight: -1

    // The item stands on a page, not in a group: maximised, it may fill the view's expandArea.
    property bool onPage: false

    // Where a maximised item of a page stood before (fractions of the page); empty otherwise.
    // Maximising moves the item's geometry from there to 0, 0, 1, 1 of its parent; such an item
    // of a page goes to the view's expandArea instead when it has one (the whole window in the
    // player), and with view.rotateMaximized turns a quarter when its shape before and the
    // area's disagree.
    readonly property rect maximisedFrom: {
        if (!onPage || snapshotView || !pageItem || !view || view.editing || !scene.magazine
                || !scene.magazine.haveExpandedItem)
            return Qt.rect(0, 0, 0, 0);
        // Read so that the binding follows the geometry on its way there and back.
        const parts = [pageItem.x, pageItem.y, pageItem.width, pageItem.height];
        return parts.length > 0 ? scene.expandedFrom(pageItem) : Qt.rect(0, 0, 0, 0);
    }
    readonly property bool maximised: maximisedFrom.width > 0 && maximisedFrom.height > 0
    readonly property rect maximisedArea: maximised && view.expandArea.width > 0 && view.expandArea.height > 0
                                          ? view.expandArea : Qt.rect(0, 0, containerWidth, containerHeight)
    // Wide is 1, tall -1, square 0, as the reader sees the shape.
    function shapeOf(width, height) {
        return Math.sign(width * view.pixelAspect - height);
    }
    readonly property bool quarterTurned: maximised && view.rotateMaximized
        && shapeOf(maximisedFrom.width * containerWidth, maximisedFrom.height * containerHeight)
           * shapeOf(maximisedArea.width, maximisedArea.height) < 0
    // How far the item is on its way from where it stood (0) to maximised (1): the maximise
    // animates the four values of the geometry alike, so that one of them tells.
    readonly property real maximisedProgress: !maximised ? 0
        : maximisedFrom.width < 1 ? Math.max(0, Math.min(1, (pageItem.width - maximisedFrom.width) / (1 - maximisedFrom.width)))
        : maximisedFrom.height < 1 ? Math.max(0, Math.min(1, (pageItem.height - maximisedFrom.height) / (1 - maximisedFrom.height)))
        : 1
    // On its way the item's centre, size and turn go evenly from where it stood to the area.
    readonly property rect maximisedBox: {
        if (!maximised)
            return Qt.rect(0, 0, 0, 0);
        const from = Qt.rect(maximisedFrom.x * containerWidth, maximisedFrom.y * containerHeight,
                             maximisedFrom.width * containerWidth, maximisedFrom.height * containerHeight);
        const to = maximisedArea;
        const t = maximisedProgress;
        const along = (a, b) => a + (b - a) * t;
        const centreX = along(from.x + from.width / 2, to.x + to.width / 2);
        const centreY = along(from.y + from.height / 2, to.y + to.height / 2);
        // Turned, the item's width comes to lie along the area's height.
        const width = along(from.width, quarterTurned ? to.height : to.width);
        const height = along(from.height, quarterTurned ? to.width : to.height);
        return Qt.rect(centreX - width / 2, centreY - height / 2, width, height);
    }

    objectName: pageItem ? "pageItem_" + pageItem.id : ""
    x: snapshotView || !pageItem ? 0 : maximised ? maximisedBox.x : pageItem.x * containerWidth
    y: snapshotView || !pageItem ? 0 : maximised ? maximisedBox.y : pageItem.y * containerHeight
    width: snapshotView ? snapshotWidth : maximised ? maximisedBox.width
                        : fitWidth >= 0 ? fitWidth * containerWidth
                        : (pageItem ? pageItem.width * containerWidth : 0)
    height: snapshotView ? snapshotHeight
                         : maximised ? maximisedBox.height
                         : fitHeight >= 0 ? fitHeight * containerHeight
                         : contentLoader.item && contentLoader.item.fittedHeight > 0 ? contentLoader.item.fittedHeight
                         : (pageItem ? pageItem.height * containerHeight : 0)
    z: pageItem ? pageItem.zOrder : 0
    rotation: quarterTurned ? 90 * maximisedProgress : pageItem ? pageItem.rotationZ : 0
    scale: (pageItem ? pageItem.scale : 1) * pinchScale
    // Turns about the x and y axes (ItemTurn.qml), made the first time the item is turned so.
    readonly property bool turned: pageItem !== null && (pageItem.rotationX !== 0 || pageItem.rotationY !== 0)
    onTurnedChanged: makeTurns()
    function makeTurns() {
        if (!turned || transform.length > 0)
            return;
        const turn = Qt.createComponent("ItemTurn.qml");
        transform = [turn.createObject(itemView, {"owner": itemView, "aboutY": false}),
                     turn.createObject(itemView, {"owner": itemView, "aboutY": true})];
    }
    visible: pageItem !== null && (shown || editing || snapshotView)

    ItemInfo {
        id: itemInfo
        target: itemView.pageItem
        dark: itemView.dark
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
    // frames at once however many there are; the item's ticket of its view's PageView's gate.
    property int frameTicket: -1
    readonly property bool afterFirstFrame: frameTicket >= 0 && (view === null || view.frameGate.passed >= frameTicket)
    Component.onCompleted: {
        edited = editing;
        makeTurns();
        makeParts();
        frameTicket = view ? view.frameGate.ticket() : 0;
        if (itemView.snapshotSource && itemView.view)
            itemView.view.enterSnapshot(itemView);
    }
    Component.onDestruction: {
        // The item's page let it go and deletes it later: a view still being made a slice at a
        // time stops here, rather than go on making what nobody will see in a context that is
        // already gone (Qt drops it then with a warning). A view that stands goes with the item.
        if (contentLoader.status === Loader.Loading)
            contentLoader.active = false;
        if (itemView.view)
            itemView.view.leaveSnapshot(itemView);
    }

    readonly property bool heavy: itemInfo.isBlock && Kinds.isHeavy(itemInfo.widgetKind)
    // The file of the block's view (or chip, or placeholder), "" for none.
    readonly property string contentFile: itemInfo.isBlock ? Kinds.contentSource(itemInfo.widgetKind, itemInfo.content,
                                                                                 itemInfo.files.length, editing) : ""
    // Outside editing every view comes after the page's first frame, and so do the heavy views
    // (web, 3D, charts, PDF) always; a snapshot's own view is grabbed, so its light views load at
    // once.
    readonly property bool deferred: heavy || !editing && !snapshotView

    // What the item shows, faded by the style's opacity; hidden items show faintly in editing.
    Item {
        id: body
        objectName: "itemBody"
        opacity: (itemView.itemStyle ? itemView.itemStyle.pageItemOpacity : 1) * (itemView.shown ? 1 : 0.35)
        clip: itemView.pageItem !== null && itemView.pageItem.clip
        // Moved by the drag's shift rather than anchored, so that no item carries a transform
        // for a drag that seldom happens.
        x: itemView.dragX
        y: itemView.dragY
        width: itemView.width
        height: itemView.height
        // The style's effects are shaders, which the software scene lacks: there an effect
        // layer would draw nothing at all, so the item is drawn without blur, mask or shadow
        // and its overlay image as in the normal blend mode.
        readonly property bool effects: itemView.view ? itemView.view.effectsDrawn : GraphicsInfo.api !== GraphicsInfo.Software
        // The style's blur (its mask shapes it; the input stays as it is), an overlay image in
        // another blend mode than the normal one, a mask image (the item stays only where it is
        // opaque) or a drop shadow: the item is drawn through an effect layer.
        readonly property bool layered: effects && itemInfo.look.effectsWanted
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
        Component.onCompleted: layerEffects()
        Component {
            id: bodyEffects
            ItemEffects {
            blendMode: body.effects ? itemInfo.look.overlayBlendMode : ""
            overlaySource: itemInfo.look.overlaySource
            overlayFillMode: itemView.itemStyle.pageItemOverlayFillMode
            overlayCached: itemView.itemStyle.pageItemOverlayCached
            blurRadius: body.effects ? itemView.itemStyle.pageItemEffectStrength : 0
            maskSource: itemInfo.look.blurMaskSource
            maskFillMode: itemView.itemStyle.pageItemEffectFillMode
            itemMaskSource: body.effects ? itemInfo.look.maskSource : ""
            itemMaskFillMode: itemView.itemStyle.pageItemMaskFillMode
            shadowed: body.effects && itemInfo.look.shadowed
            shadowColor: body.effects ? itemInfo.look.shadowColor : "transparent"
            shadowRadius: itemView.itemStyle.pageItemDropShadowRadius
            shadowSamples: itemView.itemStyle.pageItemDropShadowSamples
            shadowX: itemView.itemStyle.pageItemDropShadowHorizontalOffset
            shadowY: itemView.itemStyle.pageItemDropShadowVerticalOffset
            }
        }

        // Below the parts made on need: gradient (z -2) and texture (z -1), both over the
        // background colour.
        Rectangle {
            id: background
            z: -3
            anchors.fill: parent
            radius: itemView.itemStyle ? itemView.itemStyle.pageItemBorderRadius : 0
            // Transparent where a gradient replaces it.
            color: itemInfo.look.fillColor
        }

        // Outside editing, the pointer on the item raises its script events, a free item follows
        // a drag and two fingers' spread (ItemInput, its pinch the child "runtimePinch"). It
        // holds what the item shows, so that it sees every press on its way to the content:
        // widgets which take input keep it, and the item still hears of it.
        ItemInput {
            id: runtimeArea
            objectName: "runtimeArea"
            owner: itemView
            playing: !itemView.editing && itemView.pageItem !== null && itemView.view !== null
            dragArea: itemView.view ? itemView.view.dragArea : 0
            // With "margins only" a free item is dragged by its border, or by a band of the
            // width a finger needs when its border is thinner.
            dragBand: Math.max(itemView.itemStyle ? itemView.itemStyle.pageItemBorderWidth : 0, 16)

            Loader {
                id: contentLoader
                objectName: "contentLoader"
                anchors.fill: parent
                active: itemInfo.isBlock
                asynchronous: itemView.deferred
                source: !itemView.deferred || itemView.afterFirstFrame ? itemView.contentFile : ""
                // The mode first: a view reacts to its content at once, as editing or as play.
                onLoaded: {
                    item.itemView = itemView;
                    item.info = itemInfo;
                    if (runtimeArea.playing)
                        runtimeArea.raise("eventLoaded");
                }
            }

            // Until a view loading off the first frame stands, its block shows a neutral frame; a
            // heavy view's also names the kind with a busy mark, or shows the block's snapshot,
            // from the frame after the first on (the page's first frame makes only the plain
            // frames).
            Rectangle {
                id: busyFrame
                objectName: "busyFrame"
                anchors.fill: parent
                color: "#eceff1"
                visible: itemView.deferred && itemView.contentFile !== ""
                         && (contentLoader.status !== Loader.Ready || contentLoader.item.ready === false)

                // Made while it shows and then dropped: its busy mark turns for as long as it
                // lives.
                readonly property bool covered: itemView.heavy && visible && itemView.afterFirstFrame
                property Item cover: null
                onCoveredChanged: {
                    if (covered && cover === null) {
                        cover = Qt.createComponent("BusyCover.qml").createObject(busyFrame, {"itemView": itemView});
                    } else if (!covered && cover !== null) {
                        cover.destroy();
                        cover = null;
                    }
                }
            }

            UserQml {
                id: userQml
                objectName: "userQml"
                anchors.fill: parent
                // A component block's file is its content: its view loads it.
                source: itemView.view && itemView.view.userQmlEnabled && itemView.pageItem && itemInfo.widgetKind !== 17
                        && itemView.pageItem.userQml !== "" ? scene.mediaUrl(itemView.pageItem.userQml) : ""
            }
        }
    }

    // The editor's marks; their lines keep one screen pixel width at any scale.
    readonly property real lineWidth: 1 / Math.max(0.01, view ? view.viewScale : 1)

    // What an item needs only sometimes is made the first time it is needed and then kept: a
    // page in play makes many items at once, and most of them never need any of these. The style
    // asks for the gradient, the texture, the overlays (an overlay image or colour, a border);
    // an edited item gets its edit area, point handles and marks; a group its items' layer.
    // Their order over the body's own part (z 0: the input, holding the view, busy frame and user
    // QML): the background colour (z -3), gradient (-2), texture (-1), edit area (1), the group's
    // items (2, over the edit area so that they take their own presses), point handles (3),
    // overlays (4).
    readonly property int wantedParts: (itemInfo.look.gradientType !== 0 ? 1 : 0) | (itemInfo.look.textured ? 2 : 0)
                                       | (itemInfo.look.framed || itemInfo.look.overlaySource.toString() !== "" ? 4 : 0)
                                       | (edited ? 8 : 0) | (itemInfo.isGroup ? 16 : 0)
    property int madeParts: 0
    onWantedPartsChanged: makeParts()
    function makeParts() {
        const wanted = wantedParts & ~madeParts;
        if (wanted === 0)
            return;
        madeParts |= wanted;
        if (wanted & 1)
            makePart(body, "ItemGradient.qml", {"z": -2, "owner": itemView});
        if (wanted & 2) {
            makePart(body, "ItemTexture.qml", {
                "z": -1,
                "cache": Qt.binding(function () { return itemView.imageCache; }),
                "smooth": Qt.binding(function () { return itemView.imageSmooth; }),
                "source": Qt.binding(function () { return itemInfo.look.textureSource; }),
                "radius": Qt.binding(function () { return background.radius; }),
                "effects": Qt.binding(function () { return body.effects; }),
                "fillMode": Qt.binding(function () {
                    return itemView.itemStyle ? itemView.itemStyle.pageItemBackgroundFillMode : Image.Stretch;
                }),
                "offsetX": Qt.binding(function () { return itemView.pageItem ? itemView.pageItem.textureX : 0; }),
                "offsetY": Qt.binding(function () { return itemView.pageItem ? itemView.pageItem.textureY : 0; })
            });
        }
        if (wanted & 4) {
            makePart(body, "ItemOverlays.qml", {
                "z": 4,
                "owner": itemView,
                // An overlay image in another blend mode is drawn by the effects.
                "overlaySource": Qt.binding(function () {
                    const look = itemInfo.look;
                    return body.effects && look.overlayBlendMode !== "" ? "" : look.overlaySource;
                }),
                "overlayColor": Qt.binding(function () { return itemInfo.look.overlayColor; }),
                "effects": Qt.binding(function () { return body.effects; })
            });
        }
        if (wanted & 8) {
            makePart(body, "ItemEditArea.qml", {"z": 1, "owner": itemView, "info": itemInfo});
            makePart(body, "ItemPointHandles.qml", {"z": 3, "owner": itemView});
            makePart(itemView, "ItemMarks.qml", {"owner": itemView, "info": itemInfo});
        }
        if (wanted & 16) {
            // A layer of a group: its layout may place the items. Told before its container.
            const layer = makePart(body, "ItemsLayer.qml", {
                "z": 2,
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
}
