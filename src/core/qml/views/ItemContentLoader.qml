import QtQuick 2.15

// The loader of a block's view (the kind's <Kind>Content.qml, a "variableChip" or a
// "placeholder") in its item's input area, named "contentLoader". The item (PageItemView.qml)
// makes it the first time its view is wanted: at once while editing, after the page's first
// frame in play, never for a block with nothing to show. It lies under the item's busy frame and
// user QML.
//
//   owner   the PageItemView whose view it loads
//   atOnce  a view not deferred is made at once (false once the page made views at once for a
//           while in this turn of the event loop: PageView.makesViewAtOnce)
Loader {
    id: contentLoader

    property Item owner: null
    property bool atOnce: true

    objectName: "contentLoader"
    z: -1
    // Anchored and told whether it loads at all as it is made: a page holds hundreds of loaders,
    // and each value a binding reads is a watcher for each.
    active: false
    Component.onCompleted: {
        anchors.fill = parent;
        active = owner.info.isBlock;
    }
    asynchronous: owner.deferred || !atOnce
    source: owner.contentWanted ? owner.contentFile : ""
    // The mode first: a view reacts to its content at once, as editing or as play.
    onLoaded: {
        item.itemView = owner;
        item.info = owner.info;
        if (parent.playing)
            parent.raise("eventLoaded");
    }
}
