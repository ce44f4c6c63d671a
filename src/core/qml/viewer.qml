import QtQuick 2.15
import "views"

// The player's scene: opens the package written to `packageFile`, shows the open project's
// displayed page fitted to the window, and reports the project's window settings.
Item {
    id: root

    // Every path written here is opened, also the one opened before.
    property string packageFile: ""
    property string errorText: ""

    signal loadingFinished(int windowType, int width, int height, bool forceProjectSize)

    onPackageFileChanged: {
        if (packageFile === "")
            return
        const path = packageFile
        // Cleared at once, so that the same path written again is a change again.
        packageFile = ""
        controller.openPackage(path)
    }

    Connections {
        target: controller
        function onPackageOpened() {
            root.errorText = ""
            root.loadingFinished(document.window, document.width, document.height, document.forceProjectSize)
        }
        function onPackageOpenFailed(errorText) {
            root.errorText = errorText
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Item {
        id: stage
        anchors.fill: parent
        visible: root.errorText === ""

        PageChanger {
            id: pageChanger
            objectName: "pageChanger"
            width: scene.magazine ? scene.magazine.width : 0
            height: scene.magazine ? scene.magazine.height : 0
            anchors.centerIn: parent
            page: scene.currentPage
            scale: width > 0 && height > 0 ? Math.min(stage.width / width, stage.height / height) : 1
            viewScale: scale

            PageView {
                id: pageView
                objectName: "pageView"
                anchors.fill: parent
                page: pageChanger.shownPage
                editing: false
                viewScale: pageChanger.viewScale
            }
        }
    }

    PointersOverlay {
        anchors.fill: parent
        pointers: pointersModel
    }

    Text {
        objectName: "errorText"
        anchors.fill: parent
        anchors.margins: 24
        visible: root.errorText !== ""
        text: root.errorText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: "#e0e0e0"
        font.pixelSize: 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
