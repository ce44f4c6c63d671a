import QtQuick 2.15

// A gallery's previous and next buttons (GalleryContent.qml), "galleryPrevious" and
// "galleryNext", halfway down either side above the dots or thumbnails.
//
//   gallery  the GalleryContent shown
Item {
    id: controls

    property Item gallery: null

    anchors.fill: parent

    Repeater {
        model: 2
        delegate: Rectangle {
            objectName: index === 0 ? "galleryPrevious" : "galleryNext"
            width: controls.gallery.controlSize()
            height: width
            radius: width / 2
            x: index === 0 ? width / 4 : controls.gallery.width - width * 5 / 4
            y: (controls.gallery.height - controls.gallery.iconsHeight() - height) / 2
            color: "#66000000"
            Text {
                anchors.centerIn: parent
                text: index === 0 ? "\u2039" : "\u203a"
                color: "white"
                font.pixelSize: Math.max(1, parent.height * 0.8)
            }
            MouseArea {
                anchors.fill: parent
                enabled: controls.gallery.playing
                onClicked: index === 0 ? controls.gallery.previous() : controls.gallery.next()
            }
        }
    }
}
