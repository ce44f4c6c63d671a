import QtQuick 2.15
import QtQuick.Controls 2.15

Slider {
    property Item owner: null
    readonly property QtObject content: owner ? owner.content : null
    objectName: "controlSlider"
    anchors.fill: parent
    orientation: content && content.controlOrientation === Qt.Vertical ? Qt.Vertical : Qt.Horizontal
    from: content ? content.minimumValue : 0
    to: content ? content.maximumValue : 1
    stepSize: content ? content.stepSize : 0
    value: content ? content.controlCurrentIndex : 0
    onMoved: owner.indexChosen(value)
}
