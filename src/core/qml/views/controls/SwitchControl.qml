import QtQuick 2.15
import QtQuick.Controls 2.15

Switch {
    property Item owner: null
    readonly property QtObject content: owner ? owner.content : null
    objectName: "controlSwitch"
    anchors.fill: parent
    text: content ? content.label : ""
    checked: content !== null && content.checked
    onToggled: owner.checkedChanged(checked)
}
