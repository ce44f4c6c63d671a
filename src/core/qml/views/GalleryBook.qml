import QtQuick 2.15

// The Book and Magazine styles of a gallery (GalleryContent.qml): the spread of the shown
// image, a page turned by a tap on either half, two images a spread for Magazine and a book
// with twoImagesBook, with the page shadow along the spine or the bound edge ("galleryShadow").
//
//   gallery  the GalleryContent shown
Item {
    id: book

    property Item gallery: null
    readonly property bool spreads: gallery.spreads()
    readonly property int first: spreads ? gallery.shownIndex - gallery.shownIndex % 2 : gallery.shownIndex

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: book.gallery.content ? book.gallery.content.bookPageColor : "white"
    }
    Row {
        anchors.fill: parent
        Repeater {
            model: book.spreads ? 2 : 1
            delegate: GalleryImage {
                objectName: index === 0 ? "galleryImage" : "gallerySpreadImage"
                width: book.width / (book.spreads ? 2 : 1)
                height: book.height
                gallery: book.gallery
                picture: book.first + index
            }
        }
    }
    Rectangle {
        width: Math.max(1, book.gallery.width / 200)
        height: parent.height
        x: (parent.width - width) / 2
        color: "#33000000"
        visible: book.spreads
    }
    // The page shadow: along the spine of a spread, else along the bound edge.
    Rectangle {
        objectName: "galleryShadow"
        visible: book.gallery.content !== null && book.gallery.content.shadowEffect
        width: parent.width / (book.spreads ? 8 : 16)
        height: parent.height
        x: book.spreads ? parent.width / 2 - width : 0
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: book.spreads ? "#00000000" : "#66000000" }
            GradientStop { position: 1; color: book.spreads ? "#66000000" : "#00000000" }
        }
    }
    Rectangle {
        visible: book.spreads && book.gallery.content !== null && book.gallery.content.shadowEffect
        width: parent.width / 8
        height: parent.height
        x: parent.width / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#66000000" }
            GradientStop { position: 1; color: "#00000000" }
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: book.gallery.playing && book.gallery.files.length > book.gallery.pageStep()
        onClicked: {
            const gallery = book.gallery;
            const step = mouse.x >= width / 2 ? gallery.pageStep() : -gallery.pageStep();
            gallery.turnTo((book.first + step + gallery.files.length) % gallery.files.length, step > 0);
        }
    }
}
