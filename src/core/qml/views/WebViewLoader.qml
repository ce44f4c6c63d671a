import QtQuick 2.15
import Quillora.Scene 1.0

// The loader of a scene's web view (WebView.qml as its sourceComponent): the view is made while
// `wanted`, on a turn of the event loop of its own (StartTurn). Making a web view holds the
// window's thread a while, and the web views of a page made in one turn held it past the second
// that a video's start waits for it.
Loader {
    property alias wanted: turn.wanted
    readonly property QtObject startTurn: StartTurn {
        id: turn
    }

    active: turn.came
}
