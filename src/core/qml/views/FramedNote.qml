import QtQuick 2.15

// A neutral frame with a title and a note: a device or service the view cannot reach, or a
// heavy view still loading (with a busy mark).
Rectangle {
    id: frame

    property string title: ""
    property string note: ""
    property bool busy: false
    property real lineWidth: 1

    color: "#eceff1"
    border.width: lineWidth
    border.color: "#90a4ae"
    // Smoothed, or a one-pixel line between two pixels is not drawn (as the marks' box).
    antialiasing: true

    Column {
        anchors.centerIn: parent
        width: parent.width - 8 * frame.lineWidth
        spacing: 4 * frame.lineWidth

        Text {
            objectName: "frameTitle"
            width: parent.width
            text: frame.title
            color: "#455a64"
            font.pixelSize: Math.max(1, Math.min(frame.height / 4, 14 * frame.lineWidth))
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        Text {
            objectName: "frameNote"
            width: parent.width
            text: frame.note
            visible: text !== ""
            color: "#607d8b"
            font.pixelSize: Math.max(1, Math.min(frame.height / 6, 11 * frame.lineWidth))
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Item {
            width: parent.width
            height: busyMark.height
            visible: frame.busy
            Rectangle {
                id: busyMark
                objectName: "busyMark"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(6, Math.min(frame.width, frame.height) / 6)
                height: width
                radius: width / 2
                color: "transparent"
                border.width: Math.max(1, width / 6)
                border.color: "#90a4ae"
                Rectangle {
                    width: parent.border.width * 1.5
                    height: width
                    radius: width / 2
                    color: "#455a64"
                    x: parent.width / 2 - width / 2
                    y: 0
                }
                RotationAnimation on rotation {
                    running: frame.busy && frame.visible
                    from: 0
                    to: 360
                    duration: 1200
                    loops: Animation.Infinite
                }
            }
        }
    }
}
