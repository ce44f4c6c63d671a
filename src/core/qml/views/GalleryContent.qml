import QtQuick 2.15

// The view of an image gallery: its map points' images in the content's galleryStyle, Slider
// (a list flicked one image at a time along its orientation; a single picture shows alone),
// Book and Magazine (a page turned by a tap on either half; two images a spread with
// twoImagesBook, always for Magazine) or Carousel (a path of images); labels from the points'
// texts. itemIndex names the image shown (followed whenever it changes); a turn by input writes
// it back and raises the events. Around the images: the album (a grid of every image,
// enableGridView; open at start with albumOnStart), dots or thumbnails along the bottom
// (iconsMode, over a band with showIconsBg), previous and next buttons (showControls), the page
// shadow of Book and Magazine (shadowEffect), and in play with enableZoomImage a pinch or a
// double tap opening the shown image to zoom and pan.
//
// Each of these is a part of its own (Gallery<Part>.qml), made only while the settings and the
// pictures ask for it, the album and the zoom from the first time they open on: a page of
// hundreds of pictures makes, for a picture, its image and the album button, and in play the
// pinch. A list, a loader or a repeater made for nothing cost each picture block more than its
// image's own item.

ContentBase {
    id: gallery

    readonly property var files: info ? info.files : []
    readonly property int style: content ? content.galleryStyle : 0
    readonly property int wantedIndex: {
        const count = files.length;
        const settings = content;
        return count === 0 ? -1 : Math.max(0, Math.min(count - 1, settings ? settings.itemIndex : 0));
    }
    property int shownIndex: -1
    // Follows the settings until input opens or closes the album.
    property bool albumOpen: albumEnabled() && content.albumOnStart
    // The album and the zoom are made the first time they open, and then kept (an album that
    // changes was open before or is now).
    property bool albumMade: false
    onAlbumOpenChanged: albumMade = true
    property bool zoomMade: false
    // What only some galleries' parts, or only input, ask of the gallery is worked out when they
    // ask, in their own bindings: a value of the gallery's own is a binding with its watchers for
    // every picture block of a page, which the script engine keeps pooled for good once made.
    function labels() { return info ? info.labels : []; }
    // Two pictures a spread: Magazine always, Book with twoImagesBook.
    function spreads() {
        const shape = style;
        return shape === 3 || (shape === 1 && content !== null && content.twoImagesBook);
    }
    function pageStep() { return spreads() ? 2 : 1; }
    function albumEnabled() { return content !== null && content.enableGridView; }
    function zoomEnabled() { return playing && content !== null && content.enableZoomImage; }
    function iconsMode() { return content ? content.iconsMode : 0; }
    function iconsHeight() {
        const mode = iconsMode();
        return files.length < 2 ? 0 : mode === 2 ? Math.max(16, height / 6) : mode === 1 ? Math.max(8, height / 20) : 0;
    }
    function controlSize() { return Math.max(12, Math.min(width, height) / 8); }
    // The scale the page is drawn at on the screen, which the images are decoded for.
    readonly property real viewScale: {
        const view = itemView ? itemView.view : null;
        return view ? Math.max(0.01, view.viewScale) : 1;
    }

    // It rests once the pictures its parts read are in (GalleryImage), and stands before that:
    // no busy frame over the shown picture while its neighbours and thumbnails are read.

    objectName: "galleryContent"

    onWantedIndexChanged: shownIndex = wantedIndex
    Component.onCompleted: {
        shownIndex = wantedIndex;
        makeParts();
    }
    onShownIndexChanged: {
        if (shownIndex < 0 || shownIndex >= files.length)
            return;
        write("currentImage", files[shownIndex]);
        write("currentLabel", labels()[shownIndex] || "");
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
        if (!albumEnabled())
            return qsTr("this gallery's album is off");
        albumOpen = true;
        return "";
    }

    // The address of the image `index` decoded at no more than `size` (invalid: whole).
    function imageUrl(index, size) {
        const list = files;
        if (index < 0 || index >= list.length)
            return "";
        return scene.pictureUrl(list[index], itemView ? itemView.imageCache : true, size);
    }

    function openZoom(scale) {
        if (!zoomEnabled() || shownIndex < 0)
            return;
        zoomMade = true;
        if (!zoomView)
            return;
        zoomView.zoom = Math.max(1, scale);
        zoomView.visible = zoomView.zoom > 1;
    }

    // The parts in the order they lie over each other, and whether each is wanted now. Each
    // value is read once: every value read is watched, for every gallery of the page.
    readonly property var partFiles: ["GallerySingle.qml", "GallerySlider.qml", "GalleryBook.qml",
        "GalleryCarousel.qml", "GalleryPinch.qml", "GalleryLabel.qml", "GalleryIcons.qml", "GalleryControls.qml",
        "GalleryAlbum.qml", "GalleryAlbumButton.qml", "GalleryZoom.qml"]
    readonly property var partsWanted: {
        const shape = style;
        const count = files.length;
        const settings = content;
        const zoom = zoomEnabled();
        const album = albumEnabled();
        return [
            shape === 0 && count === 1,
            shape === 0 && count > 1,
            shape === 1 || shape === 3,
            shape === 2,
            zoom,
            settings !== null && settings.showLabels,
            count > 1 && iconsMode() > 0,
            count > 1 && settings !== null && settings.showControls,
            album && (albumOpen || albumMade),
            album && count > 0,
            zoom && zoomMade
        ];
    }
    property var parts: []
    // The zoom once made (its part, the last), null before.
    property Item zoomView: null
    onPartsWantedChanged: makeParts()
    function makeParts() {
        for (let i = 0; i < partFiles.length; ++i) {
            if (partsWanted[i] && !parts[i]) {
                parts[i] = Qt.createComponent(partFiles[i]).createObject(gallery, {"gallery": gallery, "z": i});
            } else if (!partsWanted[i] && parts[i]) {
                // Gone from the screen and from input at once, as a loader's item goes: the
                // object itself is deleted later.
                parts[i].visible = false;
                parts[i].parent = null;
                parts[i].destroy();
                parts[i] = null;
            }
        }
        zoomView = parts[partFiles.length - 1] || null;
    }

    function next() { turnTo((shownIndex + pageStep()) % Math.max(1, files.length), true); }
    function previous() { turnTo((shownIndex - pageStep() + files.length) % Math.max(1, files.length), false); }
}
