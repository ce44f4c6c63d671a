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

    Repeater {
        model: PageItemsModel {
            container: itemsLayer.container
        }
        delegate: PageItemView {
            pageItem: model.item
            view: itemsLayer.view
            master: itemsLayer.master
        }
    }
}
