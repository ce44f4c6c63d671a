import QtQuick 2.15

// A gallery's dots or thumbnails of its images along the bottom (GalleryContent.qml), the shown
// one marked, over a band ("galleryIconsBackground") when the content asks; a tap on a thumbnail
// turns to it.
//
//   gallery  the GalleryContent shown
Rectangle {
    id: band

    property Item gallery: null

    objectName: "galleryIconsBackground"
    y: gallery.height - height
    width: gallery.width
    height: gallery.iconsHeight()
    color: gallery.content && gallery.content.showIconsBg ? "#99000000" : "transparent"

    Row {
        objectName: "galleryDots"
        anchors.centerIn: parent
        spacing: height
        height: parent.height / 2
        visible: band.gallery.iconsMode() === 1
        Repeater {
            model: parent.visible ? band.gallery.files.length : 0
            delegate: Rectangle {
                width: parent.height
                height: width
                radius: width / 2
                color: index === band.gallery.shownIndex ? "#ffffffff" : "#80ffffff"
                border.width: 1
                border.color: "#40000000"
            }
        }
    }
    Loader {
        anchors.fill: parent
        anchors.margins: 2
        active: band.gallery.iconsMode() === 2
        sourceComponent: Component {
            ListView {
                id: thumbnails
                objectName: "galleryThumbnails"
                anchors.fill: parent
                orientation: ListView.Horizontal
                spacing: 2
                clip: true
                interactive: band.gallery.playing
                model: band.gallery.files.length
                // A thumbnail is read as the gallery's other pictures are: the gallery does not
                // rest while one is still to be drawn.
                delegate: GalleryImage {
                    objectName: "galleryThumbnail_" + index
                    width: height * 4 / 3
                    height: thumbnails.height
                    gallery: band.gallery
                    picture: index
                    fillMode: Image.PreserveAspectCrop
                    opacity: index === band.gallery.shownIndex ? 1 : 0.6
                    Rectangle {
                        anchors.fill: parent
                        color: "transparent"
                        border.width: index === band.gallery.shownIndex ? 2 : 1
                        border.color: "white"
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: band.gallery.playing
                        onClicked: band.gallery.turnTo(index)
                    }
                }
            }
        }
    }
}
