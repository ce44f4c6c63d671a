import QtQuick 2.15
import QtQuick.Controls 2.15

Dial {
    property Item owner: null
    readonly property QtObject content: owner ? owner.content : null
    objectName: "controlDial"
    anchors.fill: parent
    from: content ? content.minimumValue : 0
    to: content ? content.maximumValue : 1
    stepSize: content ? content.stepSize : 0
    value: content ? content.controlCurrentIndex : 0
    onMoved: owner.indexChosen(value)
}
