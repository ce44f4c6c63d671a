import QtQuick 2.15
import QtQuick.Controls 2.15

// A push button; checkable ones toggle `checked`, exclusive ones share the page's group.
Button {
    property Item owner: null
    readonly property QtObject content: owner ? owner.content : null
    objectName: "controlButton"
    anchors.fill: parent
    text: content ? content.label : ""
    checkable: content !== null && content.buttonCheckable
    checked: content !== null && content.checked
    ButtonGroup.group: content && content.exclusive && owner.itemView ? owner.itemView.view.buttonGroup : null
    onToggled: owner.checkedChanged(checked)
    onActiveFocusChanged: owner.focusMoved(activeFocus)
}
