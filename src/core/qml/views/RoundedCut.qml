import QtGraphicalEffects 1.0
import QtQuick 2.15

// The layer effect that cuts a part of an item to the item's rounded corners.
OpacityMask {
    property real radius: 0

    maskSource: corners

    Rectangle {
        id: corners
        anchors.fill: parent
        radius: parent.radius
        visible: false
    }
}
