import QtQuick 2.15

// The editor's handles over a selected block's content while editing (the PageView's
// `pointHandles`), made with `itemView` and `info` set. Made by the item once it is edited.
// Fills the item it is made in.
//
//   owner  the PageItemView
Loader {
    property Item owner: null

    objectName: "pointHandles"
    anchors.fill: parent
    active: owner !== null && owner.editing && owner.view.showMarks && owner.info.selected && owner.view.pointHandles !== null
    sourceComponent: owner !== null && owner.view ? owner.view.pointHandles : null
    onLoaded: {
        item.info = owner.info;
        item.itemView = owner;
    }
}
