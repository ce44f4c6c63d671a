import QtQuick 2.15
import Quillora.Runtime 1.0

// The user QML of a page item, over its view and busy frame, named "userQml". The item
// (PageItemView.qml) makes it the first time it has a file to load; it then stays, empty while
// the item has none.
//
//   owner  the PageItemView whose user QML it loads
UserQml {
    property Item owner: null

    objectName: "userQml"
    anchors.fill: parent
    z: 1
    source: owner.userQmlSource
}
