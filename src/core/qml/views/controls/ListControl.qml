import QtQuick 2.15
import QtQuick.Controls 2.15

// A list of the labels of `model` (one a line); a tap makes one current.
ListView {
    id: list
    property Item owner: null
    readonly property QtObject content: owner ? owner.content : null
    objectName: "controlList"
    anchors.fill: parent
    clip: true
    model: owner ? owner.listModel : []
    currentIndex: content ? Math.round(content.controlCurrentIndex) : -1
    highlightMoveDuration: content && content.animateHighlight ? 150 : 0
    highlight: Rectangle { color: "#bbdefb" }
    delegate: ItemDelegate {
        objectName: "controlListItem_" + index
        width: list.width
        text: modelData
        highlighted: ListView.isCurrentItem
        onClicked: {
            list.currentIndex = index;
            list.owner.indexChosen(index);
        }
    }
}
