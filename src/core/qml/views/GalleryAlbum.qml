import QtQuick 2.15

// A gallery's album (GalleryContent.qml), named "galleryAlbum": every image in a grid; a tap
// turns to it and closes the album. Made the first time it opens, then hidden while closed.
//
//   gallery  the GalleryContent shown
Rectangle {
    id: albumPage

    property Item gallery: null

    objectName: "galleryAlbum"
    anchors.fill: parent
    visible: gallery.albumEnabled() && gallery.albumOpen
    color: gallery.content ? gallery.content.bookPageColor : "white"

    GridView {
        id: album
        anchors.fill: parent
        anchors.margins: 2
        clip: true
        interactive: albumPage.gallery.playing
        readonly property int across: Math.max(2, Math.ceil(Math.sqrt(albumPage.gallery.files.length)))
        cellWidth: width / across
        cellHeight: cellWidth * 3 / 4
        model: parent.visible ? albumPage.gallery.files.length : 0
        delegate: Image {
            objectName: "galleryAlbumImage_" + index
            width: album.cellWidth - 2
            height: album.cellHeight - 2
            asynchronous: true
            cache: albumPage.gallery.itemView ? albumPage.gallery.itemView.imageCache : true
            smooth: albumPage.gallery.itemView ? albumPage.gallery.itemView.imageSmooth : true
            autoTransform: true
            source: width > 0 ? albumPage.gallery.imageUrl(index, Qt.size(width, 0)) : ""
            fillMode: Image.PreserveAspectCrop
            MouseArea {
                anchors.fill: parent
                enabled: albumPage.gallery.playing
                // Closing the album takes this delegate away: turn first.
                onClicked: {
                    albumPage.gallery.turnTo(index);
                    albumPage.gallery.albumOpen = false;
                }
            }
        }
    }
}
