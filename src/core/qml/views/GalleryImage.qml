import QtQuick 2.15

// A picture of a gallery (GalleryContent.qml) as its parts show it: read in the background at
// no more than the size it is shown at. While it is read the gallery does not rest: the frame
// that shows it is still to come.
//
//   gallery  the GalleryContent shown
//   picture  the picture's index among the gallery's files
ViewImage {
    id: image

    property Item gallery: null
    property int picture: 0

    view: gallery
    asynchronous: true
    // Each value read once: a page may hold hundreds of pictures, and every value a binding reads
    // is watched.
    cache: {
        const itemView = gallery ? gallery.itemView : null;
        return itemView ? itemView.imageCache : true;
    }
    smooth: {
        const itemView = gallery ? gallery.itemView : null;
        return itemView ? itemView.imageSmooth : true;
    }
    autoTransform: true
    fillMode: {
        const settings = gallery ? gallery.content : null;
        return settings ? settings.fillMode : Image.PreserveAspectFit;
    }
    source: gallery && picture >= 0 && picture < gallery.files.length
            ? shownPicture(gallery.files[picture], gallery.viewScale) : ""
}
