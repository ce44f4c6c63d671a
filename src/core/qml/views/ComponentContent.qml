import QtQuick 2.15
import Quillora.Runtime 1.0

// The view of a component block: the block's user QML, given "component" (the content, its
// items as key, text and image, and the content's adaptor) in a context without the editor or
// the controller. Without a file, the componentTitle and the items as a list. A file that fails
// to load writes status, error, statusMsg and errorMsg.
ContentBase {
    id: componentView

    readonly property QtObject block: itemView ? itemView.pageItem : null
    readonly property string userFile: block ? block.userQml : ""

    objectName: "componentContent"

    // The map points, or what scripts made of them while the project plays.
    function items() {
        return info ? info.items : [];
    }

    // Script actions passed to the component's QML when it has a function of that name.
    function callUser(name, values) {
        if (!user.item || typeof user.item[name] !== "function")
            return qsTr("the component has no %1 function").arg(name);
        user.item[name].apply(user.item, values);
    }
    function next() { return callUser("next", []); }
    function prev() { return callUser("prev", []); }
    function set(value) { return callUser("set", [value]); }
    function setTwo(first, second) { return callUser("setTwo", [first, second]); }
    function setThree(first, second, third) { return callUser("setThree", [first, second, third]); }

    UserQml {
        id: user
        objectName: "componentQml"
        anchors.fill: parent
        component: ({ content: componentView.content, items: componentView.items(), adaptor: componentView.adaptor })
        source: componentView.userFile !== "" && componentView.itemView && componentView.itemView.view
                && componentView.itemView.view.userQmlEnabled ? scene.mediaUrl(componentView.userFile) : ""
        onFailed: {
            componentView.write("status", 3);
            componentView.write("error", 1);
            componentView.write("statusMsg", qsTr("Error"));
            componentView.write("errorMsg", qsTr("The component's QML file cannot be loaded"));
        }
        onItemChanged: {
            if (item) {
                componentView.write("status", 1);
                componentView.write("error", 0);
                componentView.write("statusMsg", qsTr("Ready"));
                componentView.write("errorMsg", "");
            }
        }
    }

    Column {
        objectName: "componentList"
        anchors.fill: parent
        anchors.margins: 4
        visible: componentView.userFile === ""
        spacing: 2
        Text {
            text: componentView.content ? componentView.content.componentTitle : ""
            font.bold: true
            textFormat: Text.PlainText
        }
        Repeater {
            model: info ? info.items : []
            delegate: Text {
                text: modelData.text !== "" ? modelData.text : modelData.key
                textFormat: Text.PlainText
                elide: Text.ElideRight
                width: parent.width
            }
        }
    }
}
