import QtQuick 2.15

// The view of a diorama block: its background image with a pin per map point (x, y fractions
// of the block, key, text, image). Outside editing a tap on a pin makes it current (currentIndex,
// currentLabel, eventItemClicked); movable pins follow a drag. With showLabels each pin's text is
// drawn under it (above it at the block's foot), in editing and in play, the current pin's over
// the others. The mask picture (mapMask) is framed over the background at mapWidth x
// mapHeight of the block, mapBorderSize and mapRadius pixels. In editing the pins are drawn and
// the editor puts its handles on them. With zoomableIcons the pins grow and shrink with the
// page's zoom; without it they keep their size on screen. A pin is never smaller than a finger.
ContentBase {
    id: diorama

    readonly property QtObject points: info ? info.mapModel : null
    readonly property real viewScale: itemView && itemView.view ? Math.max(0.01, itemView.view.viewScale) : 1
    readonly property real pinSize: Math.max(32, Math.min(width, height) * (content && content.iconHeight > 0
                                                                            ? content.iconHeight : 0.08))
                                    / (content && content.zoomableIcons ? 1 : viewScale)
    readonly property bool labelled: content !== null && content.showLabels
    // Its pictures (each a ViewImage) load off the page's first frames: it rests once they are in.

    // Script actions; a text result says why nothing happened.
    function clickItem(index) {
        const items = info ? info.items : [];
        if (index < 0 || index >= items.length)
            return qsTr("no item at that index");
        write("currentIndex", index);
        write("currentLabel", items[index].text);
        raise("eventItemClicked");
    }
    function unselectAll() {
        write("currentIndex", -1);
        write("currentLabel", "");
    }

    objectName: "dioramaContent"

    ViewImage {
        objectName: "dioramaBackground"
        view: diorama
        anchors.fill: parent
        asynchronous: true
        cache: itemView ? itemView.imageCache : true
        smooth: itemView ? itemView.imageSmooth : true
        autoTransform: true
        fillMode: Image.Stretch
        // Decoded at the size the screen shows: a camera's photo read whole is tens of megabytes.
        source: diorama.content ? shownPicture(diorama.content.backgroundImage, diorama.viewScale) : ""
    }

    Rectangle {
        objectName: "dioramaMask"
        visible: diorama.content !== null && diorama.content.mapMask !== ""
        width: diorama.width * (diorama.content ? diorama.content.mapWidth : 0)
        height: diorama.height * (diorama.content ? diorama.content.mapHeight : 0)
        anchors.right: parent.right
        anchors.top: parent.top
        radius: diorama.content ? diorama.content.mapRadius : 0
        color: "white"
        border.width: diorama.content ? diorama.content.mapBorderSize : 0
        border.color: "white"
        clip: true
        ViewImage {
            view: diorama
            anchors.fill: parent
            anchors.margins: parent.border.width
            asynchronous: true
            cache: itemView ? itemView.imageCache : true
            smooth: itemView ? itemView.imageSmooth : true
            autoTransform: true
            fillMode: Image.PreserveAspectCrop
            source: parent.visible ? shownPicture(diorama.content.mapMask, diorama.viewScale) : ""
        }
    }

    Repeater {
        model: diorama.points
        delegate: Item {
            id: pin
            objectName: "dioramaPin_" + index
            readonly property bool current: diorama.content !== null && diorama.content.currentIndex === index
            x: model.pointX * diorama.width - width / 2
            y: model.pointY * diorama.height - height
            width: diorama.pinSize
            height: diorama.pinSize
            visible: !(diorama.content && diorama.content.invisiblePins) || diorama.editing
            z: current ? 2 : 1

            ViewImage {
                objectName: "dioramaPinPicture"
                view: diorama
                anchors.fill: parent
                visible: model.pointFile !== ""
                asynchronous: true
                cache: itemView ? itemView.imageCache : true
                smooth: itemView ? itemView.imageSmooth : true
                autoTransform: true
                fillMode: Image.PreserveAspectFit
                source: shownPicture(model.pointFile, diorama.viewScale)
            }
            Rectangle {
                visible: model.pointFile === ""
                width: parent.width * 0.8
                height: width
                radius: width / 2
                anchors.horizontalCenter: parent.horizontalCenter
                color: pin.current ? "#e53935" : "#1e88e5"
                border.width: Math.max(1, width / 8)
                border.color: "white"
                Text {
                    anchors.centerIn: parent
                    text: model.pointKey
                    color: "white"
                    font.pixelSize: Math.max(1, parent.width / 2)
                }
            }
            Rectangle {
                objectName: "dioramaLabel"
                visible: diorama.labelled && model.pointText !== ""
                // Under the pin and centred on it, moved up above it and in from the sides where
                // the block ends.
                x: Math.max(-pin.x, Math.min(diorama.width - pin.x - width, (pin.width - width) / 2))
                y: pin.y + pin.height + height <= diorama.height ? pin.height : -height
                width: Math.min(diorama.width, Math.max(diorama.width * 0.4, diorama.pinSize * 3),
                                labelText.implicitWidth + padding * 2)
                height: labelText.implicitHeight + padding
                readonly property real padding: Math.max(2, labelText.font.pixelSize / 2)
                radius: padding
                color: "white"
                border.color: "#90a4ae"
                Text {
                    id: labelText
                    anchors.centerIn: parent
                    width: parent.width - parent.padding * 2
                    horizontalAlignment: Text.AlignHCenter
                    text: model.pointText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    font.pixelSize: Math.max(6, diorama.pinSize * 0.4)
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: diorama.playing
                drag.target: diorama.content && diorama.content.movable ? pin : null
                onClicked: {
                    diorama.write("currentIndex", index);
                    diorama.write("currentLabel", model.pointText);
                    diorama.raise("eventItemClicked");
                }
            }
        }
    }
}
