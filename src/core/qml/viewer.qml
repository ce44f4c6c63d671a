import QtQuick 2.15
import Quillora.Scene 1.0
import "views"

// The player's scene: opens the package written to `packageFile`, shows the open project's
// displayed page fitted to the window as the project's fill mode says, and reports the
// project's window settings.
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

        readonly property QtObject project: scene.magazine
        // The project's fill mode and anchors say how the page fits a window of another shape.
        RatioFit {
            id: ratioFit
            objectName: "ratioFit"
            windowWidth: stage.width
            windowHeight: stage.height
            pageWidth: stage.project ? stage.project.width : 0
            pageHeight: stage.project ? stage.project.height : 0
            mode: stage.project ? stage.project.ratioFillMode : 1
            horizontalAnchor: stage.project ? stage.project.ratioAnchorsHorizontal : Qt.AlignHCenter
            verticalAnchor: stage.project ? stage.project.ratioAnchorsVertical : Qt.AlignVCenter
        }
        // A padded page reaches over the whole window; the project may also ask for its background
        // and its maximised items to do so in any mode.
        readonly property bool windowBackground: ratioFit.padded || (project !== null && project.ratioBackground)
        readonly property bool windowMaximise: ratioFit.padded || (project !== null && project.ratioExpanded)

        PageBackground {
            objectName: "windowBackground"
            anchors.fill: parent
            visible: stage.windowBackground
            pageStyle: scene.currentPage ? scene.style(scene.currentPage) : null
            dark: scene.darkMode
            imageCache: scene.magazine ? scene.magazine.enableImageCache : true
            imageSmooth: scene.magazine ? scene.magazine.enableImageSmooth : true
        }

        PageChanger {
            id: pageChanger
            objectName: "pageChanger"
            width: ratioFit.pageWidth
            height: ratioFit.pageHeight
            x: ratioFit.x
            y: ratioFit.y
            transform: Scale {
                xScale: ratioFit.scaleX
                yScale: ratioFit.scaleY
            }
            page: scene.currentPage
            viewScale: Math.min(ratioFit.scaleX, ratioFit.scaleY)

            PageView {
                id: pageView
                objectName: "pageView"
                anchors.fill: parent
                page: pageChanger.shownPage
                editing: false
                viewScale: pageChanger.viewScale
                pixelAspect: ratioFit.scaleY > 0 ? ratioFit.scaleX / ratioFit.scaleY : 1
                // The bars show nothing of the page, unless it is padded or one of its items is
                // maximised over the window.
                clip: !ratioFit.padded && !(stage.windowMaximise && stage.project.haveExpandedItem)
                backgroundShown: !stage.windowBackground
                expandArea: stage.windowMaximise ? ratioFit.windowArea : Qt.rect(0, 0, 0, 0)
                rotateMaximized: stage.project !== null && stage.project.rotateMaximized
                // Without font scaling a text keeps the size on the screen its author gave it.
                fontScale: stage.project === null || stage.project.ratioFont ? 1 : 1 / Math.max(0.01, viewScale)
            }
        }
    }

    PointersOverlay {
        anchors.fill: parent
        pointers: pointersModel
    }

    // The project's trail behind the pointer, over everything; it takes no input.
    MouseTrail {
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
