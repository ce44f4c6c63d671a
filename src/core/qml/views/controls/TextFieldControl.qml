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
    // The text as the edit began: a finish that changed it also raises eventEditingFinishedChanged.
    property string startText: ""
    onEditingFinished: {
        owner.raise("eventEditingFinished");
        if (text !== startText)
            owner.raise("eventEditingFinishedChanged");
        startText = text;
    }
    // The field reports its acceptability again at every keystroke under a mask: only a change
    // of it is the event.
    property bool wasAcceptable: false
    Component.onCompleted: wasAcceptable = acceptableInput
    onAcceptableInputChanged: {
        if (acceptableInput === wasAcceptable)
            return;
        wasAcceptable = acceptableInput;
        owner.write("acceptableInput", acceptableInput);
        owner.raise("eventAcceptableChanged");
    }
    onActiveFocusChanged: {
        if (activeFocus)
            startText = text;
        owner.focusMoved(activeFocus);
    }
}
