import QtQuick 2.15
import QtQuick.Controls 2.15

// The view of a controls block: the Qt Quick control its controlType names, with the settings
// that type uses. Input writes the control's state back (text, checked, controlCurrentIndex)
// with the readouts and raises the content's events; in editing the control takes no input.
ContentBase {
    id: controls

    readonly property int type: content ? content.controlType : 0
    readonly property var listModel: content ? lines(content.model) : []
    readonly property var listValues: content ? lines(content.modelData) : []

    objectName: "controlsContent"

    function controlFile(type) {
        switch (type) {
        case 3: return "controls/DialControl.qml";
        case 5: return "controls/SliderControl.qml";
        case 7: return "controls/TextAreaControl.qml";
        case 8: return "controls/TextFieldControl.qml";
        case 9: return "controls/TumblerControl.qml";
        case 10: return "controls/ImageButtonControl.qml";
        case 11: return "controls/SwitchControl.qml";
        case 12: return "controls/ListControl.qml";
        case 13: return "controls/MessageBoxControl.qml";
        default: return "controls/ButtonControl.qml";
        }
    }

    // The input-method hint of a TextHint value.
    function hints(kind) {
        switch (kind) {
        case 1: return Qt.ImhFormattedNumbersOnly;
        case 2: return Qt.ImhEmailCharactersOnly;
        case 3: return Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText;
        case 4: return Qt.ImhUrlCharactersOnly;
        case 5: return Qt.ImhDialableCharactersOnly;
        case 6: return Qt.ImhDate;
        case 7: return Qt.ImhTime;
        default: return Qt.ImhNone;
        }
    }

    // A new text from input: the text, its readouts and the event.
    function textEdited(text) {
        write("text", text);
        write("textEmpty", text === "");
        write("textLength", text.length);
        raise("eventTextChanged");
        changed();
    }
    function checkedChanged(checked) {
        write("checked", checked);
        raise(checked ? "eventChecked" : "eventUnChecked");
        raise("eventToggled");
        changed();
    }
    function indexChosen(index) {
        write("controlCurrentIndex", index);
        write("listLabel", listModel[index] || "");
        write("listValue", listValues[index] || listModel[index] || "");
        raise("eventIndexChanged");
        changed();
    }
    function focusMoved(focus) {
        write("activeFocus", focus);
        raise(focus ? "eventFocusIn" : "eventFocusOut");
    }

    // A script's actionForceActiveFocus focuses the view; the control takes it over.
    onActiveFocusChanged: if (activeFocus && controlLoader.item) controlLoader.item.forceActiveFocus()

    Loader {
        id: controlLoader
        objectName: "controlLoader"
        anchors.fill: parent
        enabled: controls.playing
        source: controls.controlFile(controls.type)
        onLoaded: item.owner = controls
    }
}
