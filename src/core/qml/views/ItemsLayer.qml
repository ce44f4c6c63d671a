import QtQuick 2.15
import Quillora.Scene 1.0

// The page items (groups and blocks) of one page or group, each drawn by an PageItemView at its
// geometry relative to this layer. Fill the layer over the page or the group.
Item {
    id: itemsLayer

    // The page or group whose direct items are drawn.
    property QtObject container: null
    // The PageView the items belong to (settings and signals).
    property Item view: null
    // The items belong to the master page.
    property bool master: false
    // The layer draws a group's items, which the group's layout may place. Set before the
    // container: a page's items are made without what a layout needs.
    property bool grouped: false

    // A group with a layout (list, grid, cards) places its items itself, scrolled by its
    // contentX and contentY (fractions of the group, as the layout's offsets); the items' own
    // x and y count only in the absolute layout. Items the layout leaves out keep their place.
    readonly property bool laidOut: container !== null && container.groupLayout !== undefined
                                    && container.groupLayout !== 0
    // Bumped when an item's size or visibility changes: the layout depends on them. The bump
    // waits for the event loop, so that the items of a group that loads or resizes, which all
    // change at once, lay it out once rather than once each.
    property int itemsRevision: 0
    function relayout() {
        if (laidOut)
            Qt.callLater(bumpItemsRevision);
    }
    function bumpItemsRevision() {
        itemsRevision++;
    }
    readonly property var placements: {
        if (!laidOut)
            return ({});
        // The properties read here make the binding follow them.
        const parts = [container.groupLayout, container.layoutOrientation, container.layoutSpacing,
                       container.layoutGrid, container.layoutOnlyVisible, itemsModel.count, itemsRevision];
        return parts.length > 0 ? scene.groupLayout(container) : ({});
    }
    // In play, scripts hear when the laid-out content grows or shrinks: items came or went, or
    // changed size or visibility. The size the page shows with is where it starts from.
    property size contentSize: Qt.size(-1, -1)
    onPlacementsChanged: {
        if (!laidOut)
            return;
        const size = scene.groupContentSize(container);
        if (size.width === contentSize.width && size.height === contentSize.height)
            return;
        const first = contentSize.width < 0;
        contentSize = size;
        if (!first && view !== null && !view.editing)
            raise("eventScrollContentSize");
    }
    // Infinite cards go round: the scroll wraps after the last card, and each card is drawn at
    // its place nearest the scroll, so the first card follows the last under the finger.
    readonly property int wrapPeriod: laidOut && container.groupLayout === 4 ? Object.keys(placements).length : 0
    readonly property bool wraps: wrapPeriod > 1
    function wrapped(position) {
        return ((position % wrapPeriod) + wrapPeriod) % wrapPeriod;
    }
    // Where an item at `offset` stands from the scroll along one axis, in fractions of the group.
    function shown(offset, scroll, alongScroll) {
        if (!wraps || !alongScroll)
            return offset - scroll;
        return wrapped(offset - scroll + 1) - 1;
    }
    readonly property real scrollX: laidOut ? container.contentX : 0
    readonly property real scrollY: laidOut ? container.contentY : 0
    readonly property size fit: {
        if (!laidOut || !container.fitContainer)
            return Qt.size(-1, -1);
        const parts = [container.groupLayout, container.layoutOrientation, container.layoutGrid];
        return parts.length > 0 ? scene.groupFit(container) : Qt.size(-1, -1);
    }
    // With layoutAnimate the items glide to their places in play, whether a script scrolls or
    // the layout changes; never while a finger drags the content.
    readonly property bool animated: laidOut && container.layoutAnimate && view !== null && !view.editing
                                     && !scroller.active && !glide.running

    // In play a drag along a laid-out group scrolls it (unless its axis is disabled), and a
    // quick release carries it on a little. With layoutSnap, and for cards, it comes to rest
    // on an item; the item nearest the rest becomes the current one.
    readonly property bool vertical: laidOut && container.layoutOrientation !== Qt.Horizontal
    function raise(name) {
        const adaptor = scene.scriptAdaptor(container);
        if (adaptor && typeof adaptor[name] === "function")
            adaptor[name]();
    }
    function scrollTo(x, y) {
        const oldX = container.contentX;
        const oldY = container.contentY;
        // The way of a wrapping move is the short way round.
        let forwardX = x > oldX;
        let forwardY = y > oldY;
        if (wraps) {
            if (vertical) {
                forwardY = wrapped(y - oldY) < wrapPeriod / 2;
                y = wrapped(y);
            } else {
                forwardX = wrapped(x - oldX) < wrapPeriod / 2;
                x = wrapped(x);
            }
        }
        const content = scene.groupContentSize(container);
        x = Math.max(0, Math.min(x, content.width - (wraps && !vertical ? 0 : 1)));
        y = Math.max(0, Math.min(y, content.height - (wraps && vertical ? 0 : 1)));
        if (x === oldX && y === oldY)
            return;
        container.contentX = x;
        container.contentY = y;
        raise("eventScroll");
        if (y !== oldY)
            raise(forwardY ? "eventScrollDown" : "eventScrollUp");
        if (x !== oldX)
            raise(forwardX ? "eventScrollRight" : "eventScrollLeft");
    }
    function settle(velocity) {
        const carry = 0.25;
        let x = container.contentX - (vertical ? 0 : velocity.x * carry / Math.max(1, width));
        let y = container.contentY - (vertical ? velocity.y * carry / Math.max(1, height) : 0);
        const nearest = wraps ? {"index": wrapped(Math.round(vertical ? y : x)), "x": Math.round(x), "y": Math.round(y)}
                              : scene.groupNearestItem(container, x, y);
        if (nearest.index >= 0 && (container.layoutSnap || container.groupLayout >= 3)) {
            x = vertical ? container.contentX : nearest.x;
            y = vertical ? nearest.y : container.contentY;
        }
        glide.from = vertical ? container.contentY : container.contentX;
        glide.to = vertical ? y : x;
        glide.index = nearest.index;
        glide.start();
    }
    function scrollStopped(index) {
        container.moving = false;
        if (index >= 0 && container.currentGroupIndex !== index) {
            container.currentGroupIndex = index;
            raise("eventCurrentIndex");
        }
        raise("eventScrollStop");
    }
    property real glidePosition: 0
    onGlidePositionChanged: {
        if (glide.running)
            scrollTo(vertical ? container.contentX : glidePosition, vertical ? glidePosition : container.contentY);
    }
    NumberAnimation {
        id: glide
        property int index: -1
        // A new drag takes over from a glide: the scroll goes on, so it does not stop here.
        property bool interrupted: false
        target: itemsLayer
        property: "glidePosition"
        duration: 250
        easing.type: Easing.OutCubic
        onRunningChanged: {
            if (!running && !interrupted)
                itemsLayer.scrollStopped(index);
            interrupted = false;
        }
    }
    DragHandler {
        id: scroller
        objectName: "groupScroller"
        target: null
        enabled: itemsLayer.laidOut && itemsLayer.view !== null && !itemsLayer.view.editing
                 && !(itemsLayer.vertical ? itemsLayer.container.disableScroll : itemsLayer.container.disableHScroll)
        xAxis.enabled: !itemsLayer.vertical
        yAxis.enabled: itemsLayer.vertical
        property point start
        onActiveChanged: {
            if (active) {
                glide.interrupted = glide.running;
                glide.stop();
                start = Qt.point(itemsLayer.container.contentX, itemsLayer.container.contentY);
                itemsLayer.container.moving = true;
                itemsLayer.raise("eventScrollStart");
            } else {
                itemsLayer.settle(centroid.velocity);
            }
        }
        onTranslationChanged: {
            if (active)
                itemsLayer.scrollTo(start.x - translation.x / Math.max(1, itemsLayer.width),
                                    start.y - translation.y / Math.max(1, itemsLayer.height));
        }
    }

    clip: laidOut

    Repeater {
        model: PageItemsModel {
            id: itemsModel
            // In editing a step may bring hundreds of items at once (a drop of many files, its
            // redo): their views come while the page's budget of views of a turn lasts. In play a page
            // shows whole from its first frame.
            budget: itemsLayer.view !== null && itemsLayer.view.editing ? itemsLayer.view.turnBudget : null
            container: itemsLayer.container
        }
        delegate: itemsLayer.grouped ? laidOutItem : placedItem
    }

    // A page's items stand at their own places: nothing of the layout is made for them.
    Component {
        id: placedItem
        PageItemView {
            pageItem: model.item
            view: itemsLayer.view
            master: itemsLayer.master
            onPage: true
        }
    }

    // A group's items, which its layout may place and glide.
    Component {
        id: laidOutItem
        PageItemView {
            pageItem: model.item
            view: itemsLayer.view
            master: itemsLayer.master

            readonly property var placement: pageItem ? itemsLayer.placements[String(pageItem.id)] : undefined
            x: placement !== undefined ? itemsLayer.shown(placement.x, itemsLayer.scrollX, !itemsLayer.vertical) * containerWidth
                                       : (pageItem ? pageItem.x * containerWidth : 0)
            y: placement !== undefined ? itemsLayer.shown(placement.y, itemsLayer.scrollY, itemsLayer.vertical) * containerHeight
                                       : (pageItem ? pageItem.y * containerHeight : 0)
            onWidthChanged: itemsLayer.relayout()
            onHeightChanged: itemsLayer.relayout()
            onShownChanged: itemsLayer.relayout()
            fitWidth: placement !== undefined ? itemsLayer.fit.width : -1
            fitHeight: placement !== undefined ? itemsLayer.fit.height : -1
            // A card that goes round to the other end jumps there rather than glide across the group.
            Behavior on x {
                enabled: itemsLayer.animated && !(itemsLayer.wraps && Math.abs(targetValue - x) > containerWidth * 1.001)
                NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
            }
            Behavior on y {
                enabled: itemsLayer.animated && !(itemsLayer.wraps && Math.abs(targetValue - y) > containerHeight * 1.001)
                NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
            }
        }
    }
}
