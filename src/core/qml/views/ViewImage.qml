import QtQuick 2.15

// A picture a view (ContentBase.qml) reads in the background. While it is read the view does
// not rest: the frame that shows it is still to come.
//
//   view   the ContentBase whose rest it holds
//   sized  (read-only) whether it has its size: a picture decoded at the size it shows asks for
//          its file only then, or it is decoded whole first (a camera's photo, tens of
//          megabytes) and again at its size
Image {
    id: image

    property Item view: null
    readonly property bool sized: width > 0 && height > 0

    // The address of the media picture `name` as this image shows it: decoded at its size on a
    // page drawn at `viewScale`, kept as the project's image cache says; none before it has a size.
    function shownPicture(name, viewScale) {
        return name !== "" && sized
               ? scene.pictureUrl(name, cache, scene.decodeSize(name, width, height, viewScale, fillMode)) : "";
    }
    readonly property bool counting: view !== null && status === Image.Loading
    // The view it was counted in, so that it is taken out of the same one however its view
    // and its status arrive.
    property Item countedIn: null

    onCountingChanged: {
        if (countedIn) {
            countedIn.reading -= 1;
            countedIn = null;
        }
        if (counting) {
            countedIn = view;
            view.reading += 1;
        }
    }
    Component.onDestruction: {
        if (countedIn)
            countedIn.reading -= 1;
    }
}
