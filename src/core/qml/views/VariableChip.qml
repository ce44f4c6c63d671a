import QtQuick 2.15

// A non-visual block in editing: a compact chip with the kind's name, the block's title and
// its value. It is the block's only view, so hiding the placeholders of empty views leaves it
// shown; never drawn outside editing.
ContentBase {
    id: chip

    readonly property QtObject block: itemView ? itemView.pageItem : null
    readonly property int kind: info ? info.widgetKind : -1

    objectName: "variableChip"
    visible: editing

    function valueText() {
        const c = content;
        if (!c)
            return "";
        switch (kind) {
        case 19:
            return qsTr("HTTP %1").arg(c.httpStatusCode);
        case 20:
            return c.string;
        case 21:
            return c.integerOnly ? String(c.integerNumber) : String(c.doubleNumber);
        case 22:
            return c.booleanValue ? "true" : "false";
        case 23:
            return c.dateIsoString !== "" ? c.dateIsoString : c.initialDate;
        case 24:
            return qsTr("%n item(s)", "", c.arrayLength);
        case 25:
            return qsTr("%1 ms").arg(c.timerInterval);
        case 26:
            return qsTr("not available");
        default:
            return "";
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: Math.min(height / 2, 10 * chip.lineWidth)
        color: "#e3f2fd"
        border.width: chip.lineWidth
        border.color: "#64b5f6"

        Row {
            anchors.fill: parent
            anchors.leftMargin: 6 * chip.lineWidth
            anchors.rightMargin: 6 * chip.lineWidth
            spacing: 6 * chip.lineWidth
            readonly property real fontSize: Math.max(1, Math.min(chip.height / 2.5, 12 * chip.lineWidth))

            Text {
                objectName: "chipKind"
                anchors.verticalCenter: parent.verticalCenter
                text: chip.info ? chip.info.kindName : ""
                color: "#1565c0"
                font.bold: true
                font.pixelSize: parent.fontSize
            }
            Text {
                objectName: "chipTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: chip.block ? chip.block.title : ""
                color: "#37474f"
                font.pixelSize: parent.fontSize
            }
            Text {
                objectName: "chipValue"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, parent.width - x)
                text: chip.valueText()
                color: "#000000"
                font.pixelSize: parent.fontSize
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
        }
    }
}
