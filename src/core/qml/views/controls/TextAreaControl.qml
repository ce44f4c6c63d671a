import QtQuick 2.15
import QtQuick.Controls 2.15

ScrollView {
    id: area
    property Item owner: null
    readonly property QtObject content: owner ? owner.content : null
    anchors.fill: parent
    TextArea {
        objectName: "controlTextArea"
        text: area.content ? area.content.text : ""
        placeholderText: area.content ? area.content.placeholderText : ""
        readOnly: area.content !== null && area.content.readOnly
        selectByMouse: area.content !== null && area.content.selectByMouse
        wrapMode: TextEdit.Wrap
        onTextChanged: {
            if (activeFocus)
                area.owner.textEdited(text);
        }
        // The text as the edit began: a finish that changed it also raises eventEditingFinishedChanged.
        property string startText: ""
        onEditingFinished: {
            area.owner.raise("eventEditingFinished");
            if (text !== startText)
                area.owner.raise("eventEditingFinishedChanged");
            startText = text;
        }
        onActiveFocusChanged: {
            if (activeFocus)
                startText = text;
            area.owner.focusMoved(activeFocus);
        }
    }
}
