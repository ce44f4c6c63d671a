import QtQuick 2.15

// The label of a gallery's shown image (GalleryContent.qml), named "galleryLabel", over the
// dots or thumbnails band; shown while the image has a text.
//
//   gallery  the GalleryContent shown
Item {
    id: label

    property Item gallery: null

    anchors.fill: parent

    Rectangle {
        objectName: "galleryLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: label.gallery.iconsHeight()
        height: labelText.implicitHeight + 8
        visible: labelText.text !== ""
        color: label.gallery.content ? label.gallery.content.labelsBackgroundColor : "#80000000"
        Text {
            id: labelText
            anchors.centerIn: parent
            width: parent.width - 8
            text: label.gallery.labels()[label.gallery.shownIndex] || ""
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }
}
