import QtQuick 2.15

// The view of an image gallery: its map points' images in the content's galleryStyle, Slider
// (a list flicked one image at a time along its orientation), Book and Magazine (a page turned
// by a tap on either half; two images a spread with twoImagesBook, always for Magazine) or
// Carousel (a path of images); labels from the points' texts. itemIndex names the image shown
// (followed whenever it changes); a turn by input writes it back and raises the events.
// Around the images: the album (a grid of every image, enableGridView; open at start with
// albumOnStart), dots or thumbnails along the bottom (iconsMode, over a band with showIconsBg),
// previous and next buttons (showControls), the page shadow of Book and Magazine
// (shadowEffect), and with enableZoomImage a pinch or a double tap opening the shown image to
// zoom and pan. The book and the carousel are made only while the style asks for them, the album
// and the zoom the first time they open: most galleries never show them, and a page of hundreds
// of pictures would hold them all.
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
    readonly property bool albumEnabled: content !== null && content.enableGridView
    // Follows the settings until input opens or closes the album.
    property bool albumOpen: albumEnabled && content.albumOnStart
    // The album and the zoom are made the first time they open, and then kept (an album that
    // changes was open before or is now).
    property bool albumMade: false
    onAlbumOpenChanged: albumMade = true
    property bool zoomMade: false
    readonly property bool zoomEnabled: playing && content !== null && content.enableZoomImage
    readonly property int iconsMode: content ? content.iconsMode : 0
    readonly property real iconsHeight: files.length < 2 ? 0 : iconsMode === 2 ? Math.max(16, height / 6)
                                        : iconsMode === 1 ? Math.max(8, height / 20) : 0
    readonly property real controlSize: Math.max(12, Math.min(width, height) / 8)
    // The scale the page is drawn at on the screen, which the images are decoded for.
    readonly property real viewScale: itemView && itemView.view ? Math.max(0.01, itemView.view.viewScale) : 1

    objectName: "galleryContent"

    onWantedIndexChanged: shownIndex = wantedIndex
    Component.onCompleted: shownIndex = wantedIndex
    onShownIndexChanged: {
        if (shownIndex < 0 || shownIndex >= files.length)
            return;
        write("currentImage", files[shownIndex]);
        write("currentLabel", labels[shownIndex] || "");
    }

    // A turn by input: the index follows, then the events. `onward` is the way the reader turned
    // when it is known: next from the last image comes round to the first, and is still next.
    function turnTo(index, onward) {
        if (files.length === 0 || index === shownIndex)
            return;
        const forward = onward !== undefined ? onward : index > shownIndex;
        shownIndex = (index + files.length) % files.length;
        write("itemIndex", shownIndex);
        raise(forward ? "eventListedForward" : "eventListedBackward");
        raise("eventItemIndex");
    }

    function showAlbum() {
        if (!albumEnabled)
            return qsTr("this gallery's album is off");
        albumOpen = true;
        return "";
    }

    function imageUrl(index) {
        return index >= 0 && index < files.length ? scene.mediaUrl(files[index]) : "";
    }

    // The size the image `index` is decoded at, shown in `width` x `height` with `mode`: no more
    // than the screen shows of it. Tiled and unscaled images keep the file's own size.
    function decodeSize(index, width, height, mode) {
        if (index < 0 || index >= files.length
                || (mode !== Image.Stretch && mode !== Image.PreserveAspectFit && mode !== Image.PreserveAspectCrop))
            return Qt.size(-1, -1);
        return scene.decodeSize(files[index], width, height, viewScale);
    }

    function openZoom(scale) {
        if (!zoomEnabled || shownIndex < 0)
            return;
        zoomMade = true;
        const zoomView = zoomLoader.item;
        if (!zoomView)
            return;
        zoomView.zoom = Math.max(1, scale);
        zoomView.visible = zoomView.zoom > 1;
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
            cache: itemView ? itemView.imageCache : true
            smooth: itemView ? itemView.imageSmooth : true
            autoTransform: true
            source: gallery.imageUrl(index)
            fillMode: gallery.content ? gallery.content.fillMode : Image.PreserveAspectFit
            sourceSize: gallery.decodeSize(index, width, height, fillMode)
            MouseArea {
                anchors.fill: parent
                enabled: gallery.zoomEnabled
                onDoubleClicked: gallery.openZoom(2)
            }
        }
    }

    // Book and Magazine: the spread of the shown image.
    Loader {
        anchors.fill: parent
        active: gallery.style === 1 || gallery.style === 3
        sourceComponent: Component {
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
                            cache: itemView ? itemView.imageCache : true
                            smooth: itemView ? itemView.imageSmooth : true
                            autoTransform: true
                            source: gallery.imageUrl(book.first + index)
                            fillMode: gallery.content ? gallery.content.fillMode : Image.PreserveAspectFit
                            sourceSize: gallery.decodeSize(book.first + index, width, height, fillMode)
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
                // The page shadow: along the spine of a spread, else along the bound edge.
                Rectangle {
                    objectName: "galleryShadow"
                    visible: book.visible && gallery.content !== null && gallery.content.shadowEffect
                    width: parent.width / (gallery.spreads ? 8 : 16)
                    height: parent.height
                    x: gallery.spreads ? parent.width / 2 - width : 0
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: gallery.spreads ? "#00000000" : "#66000000" }
                        GradientStop { position: 1; color: gallery.spreads ? "#66000000" : "#00000000" }
                    }
                }
                Rectangle {
                    visible: book.visible && gallery.spreads && gallery.content !== null && gallery.content.shadowEffect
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
                    enabled: gallery.playing && gallery.files.length > gallery.pageStep
                    onClicked: {
                        const step = mouse.x >= width / 2 ? gallery.pageStep : -gallery.pageStep;
                        gallery.turnTo((book.first + step + gallery.files.length) % gallery.files.length, step > 0);
                    }
                }
            }
        }
    }

    // Carousel
    Loader {
        anchors.fill: parent
        active: gallery.style === 2
        sourceComponent: Component {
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
                    cache: itemView ? itemView.imageCache : true
                    smooth: itemView ? itemView.imageSmooth : true
                    autoTransform: true
                    source: gallery.imageUrl(index)
                    fillMode: gallery.content ? gallery.content.fillMode : Image.PreserveAspectFit
                    sourceSize: gallery.decodeSize(index, width, height, fillMode)
                    MouseArea {
                        anchors.fill: parent
                        enabled: gallery.zoomEnabled
                        onDoubleClicked: gallery.openZoom(2)
                    }
                }
            }
        }
    }

    // A pinch anywhere opens the shown image to zoom (Book and Magazine turn pages on a tap).
    PinchArea {
        anchors.fill: parent
        enabled: gallery.zoomEnabled && !(zoomLoader.item && zoomLoader.item.visible)
        onPinchFinished: gallery.openZoom(pinch.scale)
    }

    // The label, made only while the labels are on.
    Loader {
        anchors.fill: parent
        active: gallery.content !== null && gallery.content.showLabels
        sourceComponent: Component {
            Item {
                Rectangle {
                    objectName: "galleryLabel"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: gallery.iconsHeight
                    height: labelText.implicitHeight + 8
                    visible: labelText.text !== ""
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
            }
        }
    }

    // Dots or thumbnails of the images, the shown one marked; a tap on a thumbnail turns to it.
    Rectangle {
        objectName: "galleryIconsBackground"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: gallery.iconsHeight
        visible: gallery.iconsMode > 0 && gallery.files.length > 1
        color: gallery.content && gallery.content.showIconsBg ? "#99000000" : "transparent"

        Row {
            objectName: "galleryDots"
            anchors.centerIn: parent
            spacing: height
            height: parent.height / 2
            visible: gallery.iconsMode === 1
            Repeater {
                model: parent.visible ? gallery.files.length : 0
                delegate: Rectangle {
                    width: parent.height
                    height: width
                    radius: width / 2
                    color: index === gallery.shownIndex ? "#ffffffff" : "#80ffffff"
                    border.width: 1
                    border.color: "#40000000"
                }
            }
        }
        // Made only for a gallery that shows them: the band holds nothing for a single picture.
        Loader {
            anchors.fill: parent
            anchors.margins: 2
            active: gallery.iconsMode === 2 && gallery.files.length > 1
            sourceComponent: Component {
                ListView {
                    id: thumbnails
                    objectName: "galleryThumbnails"
                    anchors.fill: parent
                    visible: gallery.iconsMode === 2
                    orientation: ListView.Horizontal
                    spacing: 2
                    clip: true
                    interactive: gallery.playing
                    model: visible ? gallery.files.length : 0
                    delegate: Image {
                        objectName: "galleryThumbnail_" + index
                        width: height * 4 / 3
                        height: thumbnails.height
                        asynchronous: true
                        cache: itemView ? itemView.imageCache : true
                        smooth: itemView ? itemView.imageSmooth : true
                        autoTransform: true
                        source: gallery.imageUrl(index)
                        fillMode: Image.PreserveAspectCrop
                        sourceSize: gallery.decodeSize(index, width, height, fillMode)
                        opacity: index === gallery.shownIndex ? 1 : 0.6
                        Rectangle {
                            anchors.fill: parent
                            color: "transparent"
                            border.width: index === gallery.shownIndex ? 2 : 1
                            border.color: "white"
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: gallery.playing
                            onClicked: gallery.turnTo(index)
                        }
                    }
                }
            }
        }
    }

    // Previous and next.
    Repeater {
        model: gallery.files.length > 1 && gallery.content !== null && gallery.content.showControls ? 2 : 0
        delegate: Rectangle {
            objectName: index === 0 ? "galleryPrevious" : "galleryNext"
            width: gallery.controlSize
            height: width
            radius: width / 2
            x: index === 0 ? width / 4 : gallery.width - width * 5 / 4
            y: (gallery.height - gallery.iconsHeight - height) / 2
            color: "#66000000"
            Text {
                anchors.centerIn: parent
                text: index === 0 ? "\u2039" : "\u203a"
                color: "white"
                font.pixelSize: Math.max(1, parent.height * 0.8)
            }
            MouseArea {
                anchors.fill: parent
                enabled: gallery.playing
                onClicked: index === 0 ? gallery.previous() : gallery.next()
            }
        }
    }

    // The album: every image in a grid; a tap turns to it and closes the album.
    Loader {
        anchors.fill: parent
        active: gallery.albumEnabled && (gallery.albumOpen || gallery.albumMade)
        sourceComponent: Component {
            Rectangle {
                objectName: "galleryAlbum"
                anchors.fill: parent
                visible: gallery.albumEnabled && gallery.albumOpen
                color: gallery.content ? gallery.content.bookPageColor : "white"
                GridView {
                    id: album
                    anchors.fill: parent
                    anchors.margins: 2
                    clip: true
                    interactive: gallery.playing
                    readonly property int across: Math.max(2, Math.ceil(Math.sqrt(gallery.files.length)))
                    cellWidth: width / across
                    cellHeight: cellWidth * 3 / 4
                    model: parent.visible ? gallery.files.length : 0
                    delegate: Image {
                        objectName: "galleryAlbumImage_" + index
                        width: album.cellWidth - 2
                        height: album.cellHeight - 2
                        asynchronous: true
                        cache: itemView ? itemView.imageCache : true
                        smooth: itemView ? itemView.imageSmooth : true
                        sourceSize.width: width
                        autoTransform: true
                        source: gallery.imageUrl(index)
                        fillMode: Image.PreserveAspectCrop
                        MouseArea {
                            anchors.fill: parent
                            enabled: gallery.playing
                            // Closing the album takes this delegate away: turn first.
                            onClicked: {
                                gallery.turnTo(index);
                                gallery.albumOpen = false;
                            }
                        }
                    }
                }
            }
        }
    }
    Rectangle {
        objectName: "galleryAlbumButton"
        visible: gallery.albumEnabled && gallery.files.length > 0
        width: gallery.controlSize
        height: width
        radius: width / 6
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: width / 4
        color: "#66000000"
        Grid {
            anchors.centerIn: parent
            columns: 2
            spacing: parent.width / 10
            Repeater {
                model: 4
                delegate: Rectangle { width: gallery.controlSize / 4; height: width; color: "white" }
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: gallery.playing
            onClicked: gallery.albumOpen = !gallery.albumOpen
        }
    }

    // The shown image opened to zoom: pinch or wheel scale it, a drag pans, a double tap closes.
    Loader {
        id: zoomLoader
        anchors.fill: parent
        active: gallery.zoomEnabled && gallery.zoomMade
        sourceComponent: Component {
            Flickable {
                id: zoomView
                objectName: "galleryZoom"
                property real zoom: 1
                anchors.fill: parent
                visible: false
                clip: true
                contentWidth: width * zoom
                contentHeight: height * zoom
                boundsBehavior: Flickable.StopAtBounds
                onVisibleChanged: {
                    contentX = (contentWidth - width) / 2;
                    contentY = (contentHeight - height) / 2;
                }
                Rectangle {
                    width: zoomView.contentWidth
                    height: zoomView.contentHeight
                    color: "black"
                    Image {
                        objectName: "galleryZoomImage"
                        anchors.fill: parent
                        asynchronous: true
                        cache: itemView ? itemView.imageCache : true
                        smooth: itemView ? itemView.imageSmooth : true
                        autoTransform: true
                        source: zoomView.visible ? gallery.imageUrl(gallery.shownIndex) : ""
                        fillMode: Image.PreserveAspectFit
                    }
                }
                PinchArea {
                    width: zoomView.contentWidth
                    height: zoomView.contentHeight
                    property real startZoom: 1
                    onPinchStarted: startZoom = zoomView.zoom
                    onPinchUpdated: zoomView.zoom = Math.max(1, Math.min(8, startZoom * pinch.scale))
                    onPinchFinished: zoomView.visible = zoomView.zoom > 1
                    MouseArea {
                        anchors.fill: parent
                        onDoubleClicked: zoomView.visible = false
                        onWheel: zoomView.zoom = Math.max(1, Math.min(8, zoomView.zoom * (wheel.angleDelta.y > 0 ? 1.25 : 0.8)))
                    }
                }
            }
        }
    }

    function next() { turnTo((shownIndex + pageStep) % Math.max(1, files.length), true); }
    function previous() { turnTo((shownIndex - pageStep + files.length) % Math.max(1, files.length), false); }
}
