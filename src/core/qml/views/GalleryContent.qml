import QtQuick 2.15

// The view of an image gallery: its map points' images in the content's galleryStyle, Slider
// (a list flicked one image at a time along its orientation), Book and Magazine (a page turned
// by a tap on either half; two images a spread with twoImagesBook, always for Magazine) or
// Carousel (a path of images); labels from the points' texts. itemIndex names the image shown
// (followed whenever it changes); a turn by input writes it back and raises the events.
ContentBase {
    id: gallery

    readonly property var files: info ? info.files : []
    readonly property var labels: info ? info.labels : []
    readonly property int style: content ? content.galleryStyle : 0
    readonly property bool spreads: style === 3 || (style === 1 && content !== null && content.twoImagesBook)
    readonly property int pageStep: spreads ? 2 : 1
    readonly property int wantedIndex: files.length === 0 ? -1
                                       : Math.max(0, Math.min(files.length - 1, content ? content.itemIndex : 0))
    property int shownIndex: -1

    objectName: "galleryContent"

    onWantedIndexChanged: shownIndex = wantedIndex
    Component.onCompleted: shownIndex = wantedIndex
    onShownIndexChanged: {
        if (shownIndex < 0 || shownIndex >= files.length)
            return;
        write("currentImage", files[shownIndex]);
        write("currentLabel", labels[shownIndex] || "");
    }

    // A turn by input: the index follows, then the events.
    function turnTo(index) {
        if (files.length === 0 || index === shownIndex)
            return;
        const forward = index > shownIndex;
        shownIndex = (index + files.length) % files.length;
        write("itemIndex", shownIndex);
        raise(forward ? "eventListedForward" : "eventListedBackward");
        raise("eventItemIndex");
    }

    function showAlbum() { return qsTr("this gallery has no album view"); }

    function imageUrl(index) {
        return index >= 0 && index < files.length ? scene.mediaUrl(files[index]) : "";
    }

    // Slider
    ListView {
        id: slider
        objectName: "gallerySlider"
        anchors.fill: parent
        visible: gallery.style === 0
        clip: true
        interactive: gallery.playing
        model: visible ? gallery.files.length : 0
        orientation: gallery.content && gallery.content.orientation === Qt.Vertical ? ListView.Vertical
                                                                                     : ListView.Horizontal
        snapMode: gallery.content && !gallery.content.snapOneItem ? ListView.SnapToItem : ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 250
        spacing: gallery.content ? gallery.content.listSpacing : 0
        currentIndex: gallery.shownIndex
        onCurrentIndexChanged: {
            if (moving || flicking)
                gallery.turnTo(currentIndex);
        }
        onMovementEnded: gallery.turnTo(currentIndex)
        delegate: Image {
            objectName: ListView.isCurrentItem ? "galleryImage" : "galleryImage_" + index
            width: slider.width
            height: slider.height
            asynchronous: true
            source: gallery.imageUrl(index)
            fillMode: gallery.content ? gallery.content.fillMode : Image.PreserveAspectFit
        }
    }

    // Book and Magazine: the spread of the shown image.
    Item {
        id: book
        anchors.fill: parent
        visible: gallery.style === 1 || gallery.style === 3
        readonly property int first: gallery.spreads ? gallery.shownIndex - gallery.shownIndex % 2 : gallery.shownIndex

        Rectangle {
            anchors.fill: parent
            color: gallery.content ? gallery.content.bookPageColor : "white"
        }
        Row {
            anchors.fill: parent
            Repeater {
                model: book.visible ? (gallery.spreads ? 2 : 1) : 0
                delegate: Image {
                    objectName: index === 0 ? "galleryImage" : "gallerySpreadImage"
                    width: book.width / (gallery.spreads ? 2 : 1)
                    height: book.height
                    asynchronous: true
                    source: gallery.imageUrl(book.first + index)
                    fillMode: gallery.content ? gallery.content.fillMode : Image.PreserveAspectFit
                }
            }
        }
        Rectangle {
            width: Math.max(1, gallery.width / 200)
            height: parent.height
            x: (parent.width - width) / 2
            color: "#33000000"
            visible: gallery.spreads
        }
        MouseArea {
            anchors.fill: parent
            enabled: gallery.playing && gallery.files.length > gallery.pageStep
            onClicked: {
                const step = mouse.x >= width / 2 ? gallery.pageStep : -gallery.pageStep;
                gallery.turnTo((book.first + step + gallery.files.length) % gallery.files.length);
            }
        }
    }

    // Carousel
    PathView {
        id: carousel
        objectName: "galleryCarousel"
        anchors.fill: parent
        visible: gallery.style === 2
        interactive: gallery.playing
        model: visible ? gallery.files.length : 0
        pathItemCount: Math.min(gallery.files.length, 5)
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightRangeMode: PathView.StrictlyEnforceRange
        currentIndex: Math.max(0, gallery.shownIndex)
        onMovementEnded: gallery.turnTo(currentIndex)
        readonly property real strength: gallery.content ? Math.max(1, gallery.content.carousel) : 2
        path: Path {
            startX: 0
            startY: carousel.height / 2
            PathAttribute { name: "itemScale"; value: 1 / carousel.strength }
            PathAttribute { name: "itemZ"; value: 0 }
            PathLine { x: carousel.width / 2; y: carousel.height / 2 }
            PathAttribute { name: "itemScale"; value: 1 }
            PathAttribute { name: "itemZ"; value: 10 }
            PathLine { x: carousel.width; y: carousel.height / 2 }
            PathAttribute { name: "itemScale"; value: 1 / carousel.strength }
            PathAttribute { name: "itemZ"; value: 0 }
        }
        delegate: Image {
            objectName: PathView.isCurrentItem ? "galleryImage" : "galleryImage_" + index
            width: carousel.width / 2
            height: carousel.height
            scale: PathView.itemScale || 1
            z: PathView.itemZ || 0
            asynchronous: true
            source: gallery.imageUrl(index)
            fillMode: gallery.content ? gallery.content.fillMode : Image.PreserveAspectFit
        }
    }

    Rectangle {
        objectName: "galleryLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: labelText.implicitHeight + 8
        visible: gallery.content !== null && gallery.content.showLabels && labelText.text !== ""
        color: gallery.content ? gallery.content.labelsBackgroundColor : "#80000000"
        Text {
            id: labelText
            anchors.centerIn: parent
            width: parent.width - 8
            text: gallery.labels[gallery.shownIndex] || ""
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: spacing
        spacing: Math.max(2, gallery.height / 60)
        visible: gallery.files.length > 1 && gallery.content !== null && gallery.content.showControls

        Repeater {
            model: gallery.files.length
            delegate: Rectangle {
                width: Math.max(4, gallery.height / 40)
                height: width
                radius: width / 2
                color: index === gallery.shownIndex ? "#ffffffff" : "#80ffffff"
                border.width: 1
                border.color: "#40000000"
            }
        }
    }

    function next() { turnTo((shownIndex + pageStep) % Math.max(1, files.length)); }
    function previous() { turnTo((shownIndex - pageStep + files.length) % Math.max(1, files.length)); }
}
