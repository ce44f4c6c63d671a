import QtQuick 2.15

// A labelled placeholder for a widget that has no view of its own here (or nothing to show
// yet): the widget kind's name in a faint frame. Hidden with the PageView's hidePlaceholders.
Rectangle {
    id: placeholder

    property QtObject info: null
    property Item itemView: null
    readonly property real lineWidth: itemView ? itemView.lineWidth : 1

    objectName: "placeholder"
    visible: !(itemView && itemView.view && itemView.view.hidePlaceholders)
    color: "#1f9e9e9e"
    border.width: lineWidth
    border.color: "#809e9e9e"
    // Smoothed, or a one-pixel line between two pixels is not drawn (as the marks' box).
    antialiasing: true

    Text {
        objectName: "placeholderLabel"
        anchors.fill: parent
        anchors.margins: 4 * placeholder.lineWidth
        text: placeholder.info ? placeholder.info.kindName : ""
        color: "#757575"
        font.pixelSize: Math.max(1, Math.min(placeholder.height / 3, 14 * placeholder.lineWidth))
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }
}
