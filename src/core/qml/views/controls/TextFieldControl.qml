import QtQuick 2.15
import QtQuick.Controls 2.15

// A line of text. inputValidator is an input mask ("0000-00-00"), inputMask the kind of text
// the input method is hinted at; maxTextLength bounds the text.
TextField {
    property Item owner: null
    readonly property QtObject content: owner ? owner.content : null
    objectName: "controlTextField"
    anchors.fill: parent
    text: content ? content.text : ""
    placeholderText: content ? content.placeholderText : ""
    readOnly: content !== null && content.readOnly
    selectByMouse: content !== null && content.selectByMouse
    maximumLength: content && content.maxTextLength > 0 ? content.maxTextLength : 32767
    inputMask: content ? content.inputValidator : ""
    echoMode: content && content.inputMask === 3 ? TextInput.Password : TextInput.Normal
    inputMethodHints: owner ? owner.hints(content ? content.inputMask : 0) : Qt.ImhNone
    onTextEdited: owner.textEdited(text)
    onAccepted: {
        owner.raise("eventReturnPressed");
        owner.raise("eventAccepted");
    }
    onEditingFinished: owner.raise("eventEditingFinished")
    onAcceptableInputChanged: {
        owner.write("acceptableInput", acceptableInput);
        owner.raise("eventAcceptableChanged");
    }
    onActiveFocusChanged: owner.focusMoved(activeFocus)
}
