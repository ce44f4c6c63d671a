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
    readonly property real scrollX: laidOut ? container.contentX : 0
    readonly property real scrollY: laidOut ? container.contentY : 0

    clip: laidOut

    Repeater {
        model: PageItemsModel {
            id: itemsModel
            container: itemsLayer.container
        }
        delegate: PageItemView {
            pageItem: model.item
            view: itemsLayer.view
            master: itemsLayer.master

            readonly property var placement: pageItem ? itemsLayer.placements[String(pageItem.id)] : undefined
            x: placement !== undefined ? (placement.x - itemsLayer.scrollX) * containerWidth
                                       : (pageItem ? pageItem.x * containerWidth : 0)
            y: placement !== undefined ? (placement.y - itemsLayer.scrollY) * containerHeight
                                       : (pageItem ? pageItem.y * containerHeight : 0)
            onWidthChanged: itemsLayer.relayout()
            onHeightChanged: itemsLayer.relayout()
            onShownChanged: itemsLayer.relayout()
        }
    }
}
