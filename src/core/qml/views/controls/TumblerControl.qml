import QtQuick 2.15
import QtQuick.Controls 2.15

// The labels of `model` (one a line) turned to the current one; `modelData` holds their values.
Tumbler {
    property Item owner: null
    readonly property QtObject content: owner ? owner.content : null
    objectName: "controlTumbler"
    anchors.fill: parent
    model: owner ? owner.listModel : []
    currentIndex: content ? Math.round(content.controlCurrentIndex) : 0
    onMovingChanged: {
        if (!moving)
            owner.indexChosen(currentIndex);
    }
}
