import QtQuick 2.15

// The author's pointer, touch points and last swipe, mirrored from a pointers model (the
// context property "pointersModel"), in this item's coordinates. Takes no input.
Item {
    id: overlay

    property QtObject pointers: null

    Rectangle {
        objectName: "mouseIndicator"
        width: 22
        height: 22
        radius: 11
        x: overlay.pointers ? overlay.pointers.mouseX - width / 2 : 0
        y: overlay.pointers ? overlay.pointers.mouseY - height / 2 : 0
        visible: overlay.pointers !== null && overlay.pointers.mouseVisible
        color: "#40e53935"
        border.width: 2
        border.color: "#c0e53935"
    }

    Repeater {
        model: overlay.pointers ? overlay.pointers.touches : []
        delegate: Rectangle {
            objectName: "touchIndicator"
            width: 40
            height: 40
            radius: 20
            x: modelData.x - width / 2
            y: modelData.y - height / 2
            color: "#401e88e5"
            border.width: 2
            border.color: "#c01e88e5"
        }
    }

    Text {
        id: swipe
        objectName: "swipeIndicator"
        anchors.centerIn: parent
        font.pixelSize: 64
        color: "#c01e88e5"
        opacity: 0
        text: ""

        NumberAnimation on opacity {
            id: fade
            running: false
            from: 1
            to: 0
            duration: 600
        }
    }

    Connections {
        target: overlay.pointers
        function onSwipeChanged(dx, dy) {
            if (dx === 0 && dy === 0)
                return;
            swipe.text = Math.abs(dx) >= Math.abs(dy) ? (dx > 0 ? "\u2192" : "\u2190") : (dy > 0 ? "\u2193" : "\u2191");
            fade.restart();
        }
    }
}
