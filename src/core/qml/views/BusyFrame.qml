import QtQuick 2.15

// The neutral frame a block shows while its light view loads off the page's first frame: such a
// view stands a few frames after the page.
Rectangle {
    objectName: "busyFrame"
    color: "#eceff1"
}
