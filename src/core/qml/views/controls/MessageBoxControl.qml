import QtQuick 2.15
import QtQuick.Controls 2.15

// A message box inside the block: its label and text, with OK and Cancel as set. It is drawn in
// the page like every other control (not as a popup over the window), so pointer input on it
// reaches the block and raises the block's own events too.
Item {
    id: box
    property Item owner: null
    readonly property QtObject content: owner ? owner.content : null
    anchors.fill: parent
    Page {
        objectName: "controlMessageBox"
        anchors.fill: parent
        enabled: box.owner !== null && box.owner.playing
        title: box.content ? box.content.label : ""
        header: Label {
            objectName: "controlMessageBoxTitle"
            text: parent ? parent.title : ""
            visible: text !== ""
            elide: Label.ElideRight
            font.bold: true
            padding: 12
            bottomPadding: 0
        }
        Label {
            anchors.fill: parent
            anchors.margins: 12
            text: box.content ? box.content.text : ""
            wrapMode: Text.WordWrap
        }
        footer: DialogButtonBox {
            objectName: "controlMessageBoxButtons"
            visible: count > 0
            standardButtons: (box.content && box.content.okButton ? DialogButtonBox.Ok : DialogButtonBox.NoButton)
                             | (box.content && box.content.cancelButton ? DialogButtonBox.Cancel
                                                                        : DialogButtonBox.NoButton)
            onAccepted: box.owner.raise("eventAccepted")
            onRejected: box.owner.raise("eventRejected")
        }
    }
}
