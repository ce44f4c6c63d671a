import QtQuick 2.15

// The editor's handles over a selected block's content while editing (the PageView's
// `pointHandles`), made with `itemView` and `info` set. Made by the item with its marks, which
// make it active while they show the selection frame. Fills the item it is made in.
//
//   owner  the PageItemView
Loader {
    property Item owner: null

    objectName: "pointHandles"
    active: false
    Component.onCompleted: anchors.fill = parent
    onLoaded: {
        item.info = owner.info;
        item.itemView = owner;
    }
}
