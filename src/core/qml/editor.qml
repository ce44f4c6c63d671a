import QtQuick 2.15
import QtQuick.Window 2.15
import BlockEditor 1.0
import "views"

// The editor's live view. The root follows the view's size; the page that the controller
// displays is drawn centred at the editor's zoom, with the master page's items over it.
// In edit mode presses select items through the editor's selection slots and drags move and
// resize the selection through the editor's item geometry editor only; in play mode the
// widgets take the input. Everything the editor offers is read from the context property
// "editor"; the user QML of the page runs in a context without it.
Item {
    id: root

    readonly property QtObject deviceSettings: editor.properties
    readonly property QtObject geometryEditor: editor.pageItemEditor
    readonly property bool rotated: scene.magazine !== null && scene.magazine.allowOrientation !== 0
                                    && editor.rotateMagazine
    readonly property int pageWidth: Math.max(1, rotated ? editor.previewHeight : editor.previewWidth)
    readonly property int pageHeight: Math.max(1, rotated ? editor.previewWidth : editor.previewHeight)
    readonly property real zoom: editor.scale > 0 ? editor.scale : 1
    readonly property bool scriptingSuspended: editor.scriptingDisabled || editor.busy
    readonly property bool phoneDevice: deviceSettings !== null && (deviceSettings.deviceOs === 1
                                                                    || deviceSettings.deviceOs === 2)
    readonly property bool deviceFrameShown: deviceSettings !== null && deviceSettings.deviceImage
                                             && !editor.playMode
    readonly property Item focusItem: Window.activeFocusItem
    property real panX: 0
    property real panY: 0

    onScriptingSuspendedChanged: controller.setScriptingSuspended(scriptingSuspended)
    onPhoneDeviceChanged: updateDevicePhone()
    onFocusItemChanged: editor.setHaveFocusedTextControls(focusItem !== null && focusItem.cursorPosition !== undefined)

    Component.onCompleted: {
        controller.setScriptingSuspended(scriptingSuspended);
        updateDevicePhone();
        editor.whenInitFinished();
    }

    function updateDevicePhone() {
        if (deviceSettings !== null && deviceSettings.devicePhone !== phoneDevice)
            deviceSettings.setDevicePhone(phoneDevice);
    }

    function isGroup(object) {
        return object !== null && object.childElementCount !== undefined;
    }

    function selectOnPress(pageItem, modifiers) {
        const path = scene.pathOf(pageItem);
        if (path === "")
            return;
        editor.abortDelayedSelection();
        if (modifiers & (Qt.ControlModifier | Qt.MetaModifier)) {
            if (editor.isPathSelected(path))
                editor.removePathFromSelection(path);
            else
                editor.addPathToSelection(path);
        } else if (modifiers & Qt.ShiftModifier) {
            editor.addPathToSelection(path);
        } else if (!editor.isPathSelected(path)) {
            editor.setSelectedPath(path);
        } else if (editor.currentPath !== path) {
            editor.setCurrentPath(path);
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#d6d6d6"
    }

    Connections {
        target: editor
        function onApplyTableDelegatePath(id) {
            pageView.applyTablePath(id);
        }
        function onPlayModeChanged(newPlayMode) {
            root.panX = 0;
            root.panY = 0;
        }
    }

    // The device around the page while its frame is shown.
    Rectangle {
        objectName: "deviceFrame"
        visible: root.deviceFrameShown
        x: pageHolder.x - border.width
        y: pageHolder.y - border.width
        width: pageHolder.width + 2 * border.width
        height: pageHolder.height + 2 * border.width
        radius: border.width
        color: "transparent"
        border.width: 14 * root.zoom
        border.color: "#262626"
    }

    Item {
        id: pageHolder
        width: root.pageWidth * root.zoom
        height: root.pageHeight * root.zoom
        x: Math.round((root.width - width) / 2 + root.panX)
        y: Math.round((root.height - height) / 2 + root.panY)

        // In play the page changes with the project's page animation; while editing at once.
        PageChanger {
            id: pageChanger
            objectName: "pageChanger"
            width: root.pageWidth
            height: root.pageHeight
            scale: root.zoom
            transformOrigin: Item.TopLeft
            page: editor.resetInProgress ? null : scene.currentPage
            animated: editor.playMode
            viewScale: root.zoom

            PageView {
                id: pageView
                objectName: "livePage"
                anchors.fill: parent
                page: pageChanger.shownPage
                editing: !editor.playMode
                showMarks: !editor.showBlocks
                showBoundingBoxes: editor.showBoundingBoxes
                hidePlaceholders: editor.hidePlaceHolder
                userQmlEnabled: !editor.disableQmlContent
                snapEnabled: editor.enableSnap
                viewScale: root.zoom
                fileTypes: function (widgetKind) {
                    return editor.filesType(widgetKind);
                }
                // A selected diorama's pins get handles; a drag ends in one move of the point.
                pointHandles: Component {
                    Item {
                        id: handles
                        property QtObject info: null
                        property Item itemView: null
                        Repeater {
                            model: handles.info && handles.info.widgetKind === 10 ? handles.info.mapModel : null
                            delegate: Rectangle {
                                id: handle
                                objectName: "pinHandle_" + index
                                readonly property real size: 10 * handles.itemView.lineWidth
                                width: size
                                height: size
                                x: model.pointX * handles.width - size / 2
                                y: model.pointY * handles.height - size / 2
                                color: "white"
                                border.width: handles.itemView.lineWidth
                                border.color: "#1e88e5"
                                antialiasing: true
                                MouseArea {
                                    anchors.fill: parent
                                    preventStealing: true
                                    drag.target: handle
                                    drag.threshold: 0
                                    drag.smoothed: false
                                    property point start
                                    onPressed: start = Qt.point(handle.x, handle.y)
                                    onReleased: {
                                        const moved = handle.x !== start.x || handle.y !== start.y;
                                        const fx = Math.max(0, Math.min(1, (handle.x + handle.size / 2) / handles.width));
                                        const fy = Math.max(0, Math.min(1, (handle.y + handle.size / 2) / handles.height));
                                        // The handle follows the point again, moved or not.
                                        handle.x = Qt.binding(function () { return model.pointX * handles.width - handle.size / 2; });
                                        handle.y = Qt.binding(function () { return model.pointY * handles.height - handle.size / 2; });
                                        if (moved)
                                            editor.mapModelEditor.moveItem(scene.pathOf(handles.itemView.pageItem), index, fx, fy);
                                    }
                                }
                            }
                        }
                    }
                }

                onItemPressed: root.selectOnPress(pageItem, modifiers)
                onItemDoubleClicked: {
                    if (root.isGroup(pageItem))
                        editor.selectQmlPageItemGeometry();
                    else
                        editor.selectQmlBlockProperties();
                }
                onItemMoveRequested: root.geometryEditor.relativeMove(dx, dy)
                onItemMoveFinished: {
                    if (root.isGroup(pageItem) && pageItem === editor.currentBase) {
                        editor.setGroupX(pageItem.x);
                        editor.setGroupY(pageItem.y);
                    }
                }
                onItemResizeRequested: root.geometryEditor.resize(width, height, basePoint)
                onBackgroundPressed: {
                    const path = scene.pathOf(page);
                    if (path !== "") {
                        editor.abortDelayedSelection();
                        editor.setSelectedPath(path);
                    }
                }
                onBackgroundDoubleClicked: editor.selectQmlPage()
                onFilesDropped: editor.addDragFilesBlock(urls, widgetKind, [scene.pathOf(pageItem)])
            }
        }

        // The status bar of a phone, over the page.
        Rectangle {
            objectName: "deviceStatusBar"
            visible: root.deviceFrameShown && root.phoneDevice && root.deviceSettings.deviceStatusBar > 0
            width: parent.width
            height: visible ? root.deviceSettings.deviceStatusBar * root.zoom : 0
            color: "#33000000"

            Text {
                anchors.centerIn: parent
                text: Qt.formatTime(new Date(2000, 0, 1, 9, 41), "hh:mm")
                color: "white"
                font.pixelSize: Math.max(1, parent.height * 0.6)
            }
        }
    }

    // The author's pointer and touches, as the editor's input filter mirrors them.
    PointersOverlay {
        anchors.fill: parent
        pointers: pointersModel
    }

    // While Space is held the page follows drags.
    MouseArea {
        objectName: "panArea"
        anchors.fill: parent
        enabled: editor.enablePan
        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        property point last

        onPressed: last = Qt.point(mouse.x, mouse.y)
        onPositionChanged: {
            root.panX += mouse.x - last.x;
            root.panY += mouse.y - last.y;
            last = Qt.point(mouse.x, mouse.y);
        }
    }

    Rectangle {
        objectName: "masterPageBadge"
        visible: editor.masterPageHaveSelectedItem && !editor.playMode
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 8
        width: masterLabel.implicitWidth + 16
        height: masterLabel.implicitHeight + 8
        radius: 4
        color: "#8e24aa"

        Text {
            id: masterLabel
            anchors.centerIn: parent
            color: "white"
            text: qsTr("Master page item")
        }
    }

    Rectangle {
        id: playButton
        objectName: "playModeButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        width: playLabel.implicitWidth + 20
        height: playLabel.implicitHeight + 10
        radius: height / 2
        color: playArea.pressed ? "#1565c0" : "#1e88e5"
        // Hidden with the page under the busy veil; until then the busy overlay takes its clicks.
        visible: !busyOverlay.veiled

        Text {
            id: playLabel
            anchors.centerIn: parent
            color: "white"
            text: editor.playMode ? qsTr("Stop") : qsTr("Play")
        }

        MouseArea {
            id: playArea
            anchors.fill: parent
            onClicked: editor.setPlayMode(!editor.playMode)
        }
    }

    // While the editor is busy or a project is being reset, the view takes no input. A wait that
    // lasts is veiled with "Please wait…"; a short one (a table cached as the import wizard
    // connects it) leaves the page as drawn: a veil for a frame or two only flickers over it.
    Item {
        id: busyOverlay
        objectName: "busyOverlay"
        anchors.fill: parent
        visible: editor.busy || editor.resetInProgress
        property bool veiled: false
        onVisibleChanged: veiled = false

        Timer {
            // About as long as a person waits without losing the thread of the work: a longer
            // wait is worth a word.
            interval: 1000
            running: busyOverlay.visible
            onTriggered: busyOverlay.veiled = true
        }

        Rectangle {
            objectName: "busyVeil"
            anchors.fill: parent
            visible: busyOverlay.veiled
            color: "#80ffffff"

            Text {
                anchors.centerIn: parent
                text: qsTr("Please wait…")
                color: "#424242"
                font.pixelSize: 18
            }
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel.accepted = true
        }
    }
}
