import QtQuick 2.15

// A page item's turn about its x or y axis, made the first time the item is turned so. Its
// origin lies off the centre by the item's origin offsets, fractions of half its size; a turn
// about y turns about the item's middle height.
//
//   owner   the PageItemView turned
//   aboutY  the y axis, else the x axis
Rotation {
    property Item owner: null
    property bool aboutY: false
    readonly property QtObject pageItem: owner ? owner.pageItem : null

    objectName: aboutY ? "rotationY" : "rotationX"
    axis.x: aboutY ? 0 : 1
    axis.y: aboutY ? 1 : 0
    axis.z: 0
    angle: pageItem ? (aboutY ? pageItem.rotationY : pageItem.rotationX) : 0
    origin.x: owner ? owner.width * (1 + (pageItem ? (aboutY ? pageItem.rotationYOriginX : pageItem.rotationXOriginX) : 0)) / 2 : 0
    origin.y: owner ? owner.height * (1 + (pageItem && !aboutY ? pageItem.rotationXOriginY : 0)) / 2 : 0
}
