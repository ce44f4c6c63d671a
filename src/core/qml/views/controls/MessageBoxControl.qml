import QtQuick 2.15
import QtQuick.Controls 2.15

// A message box inside the block: its label and text, with OK and Cancel as set.
Item {
    id: box
    property Item owner: null
    readonly property QtObject content: owner ? owner.content : null
    anchors.fill: parent
    Dialog {
        objectName: "controlMessageBox"
        width: box.width
        height: box.height
        modal: false
        closePolicy: Popup.NoAutoClose
        visible: true
        enabled: box.owner !== null && box.owner.playing
        title: box.content ? box.content.label : ""
        standardButtons: (box.content && box.content.okButton ? Dialog.Ok : Dialog.NoButton)
                         | (box.content && box.content.cancelButton ? Dialog.Cancel : Dialog.NoButton)
        Label {
            anchors.fill: parent
            text: box.content ? box.content.text : ""
            wrapMode: Text.WordWrap
        }
        onAccepted: box.owner.raise("eventAccepted")
        onRejected: box.owner.raise("eventRejected")
    }
}
