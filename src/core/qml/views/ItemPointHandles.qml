import QtQuick 2.15

// The editor's handles over a selected block's content while editing (the PageView's
// `pointHandles`), made with `itemView` and `info` set. Made by the item with its marks.
// Fills the item it is made in.
//
//   owner  the PageItemView
Loader {
    property Item owner: null
    readonly property Item view: owner.view

    objectName: "pointHandles"
    anchors.fill: parent
    active: owner.editing && owner.info.selected && view.showMarks && view.pointHandles !== null
    sourceComponent: view.pointHandles
    onLoaded: {
        item.info = owner.info;
        item.itemView = owner;
    }
}
