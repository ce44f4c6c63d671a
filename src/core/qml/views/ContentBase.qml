import QtQuick 2.15

// The ground every widget view stands on: the block's ItemInfo and PageItemView (set by the
// loader), the content and its script adaptor, and the mode. Outside editing a view raises the
// content's events through raise() and writes its readouts through write(); in editing it
// raises nothing and writes nothing. A view attaches itself to its content's adaptor while it
// lives, so that view actions reach every view of the content.
Item {
    id: base

    property QtObject info: null
    property Item itemView: null
    readonly property QtObject content: info ? info.content : null
    readonly property QtObject adaptor: content ? scene.scriptAdaptor(content) : null
    readonly property bool editing: itemView !== null && itemView.editing
    readonly property bool playing: itemView !== null && !editing
    // Playing with the content at hand: the loader hands a view its mode before its content, so
    // what a view starts or raises as play begins waits for this rather than for `playing`.
    readonly property bool live: playing && content !== null
    readonly property real lineWidth: itemView ? itemView.lineWidth : 1
    // The view draws in the dark system colours, and the factor on font sizes the page asks for
    // (the player keeps texts at their size on the screen when the project does not scale
    // fonts). Asked by the views that draw text in the system's colours or at a size: a value of
    // the base's own is a binding with its watchers for every block of a page, which the script
    // engine keeps pooled for good once made.
    function darkMode() { return itemView !== null && itemView.dark; }
    function fontFactor() {
        const view = itemView ? itemView.view : null;
        return view ? view.fontScale : 1;
    }
    // A heavy view clears it until its first frame stands; the block shows a busy frame meanwhile.
    property bool ready: true
    // The pictures it reads in the background now (each a ViewImage).
    property int reading: 0
    // The view has drawn all it draws until something changes: its pictures are in and nothing
    // of its own moves. A page rests once all its views do; a view that settles after its first
    // frame clears it meanwhile.
    property bool resting: ready && reading === 0

    property QtObject attachedAdaptor: null

    // The adaptor is asked at the call: a handler that runs as the content arrives may come
    // before the `adaptor` binding follows it.
    function raise(name) {
        const target = playing && content ? scene.scriptAdaptor(content) : null;
        if (target && typeof target[name] === "function")
            target[name]();
    }

    // Input changed the block's value: the block itself raises eventChanged.
    function changed() {
        const target = playing && itemView && itemView.pageItem ? scene.scriptAdaptor(itemView.pageItem) : null;
        if (target && typeof target.eventChanged === "function")
            target.eventChanged();
    }

    function write(name, value) {
        if (playing && content && content[name] !== value)
            content[name] = value;
    }

    // "m:ss" of a time in milliseconds.
    function clock(ms) {
        const seconds = Math.max(0, Math.floor(ms / 1000));
        const rest = seconds % 60;
        return Math.floor(seconds / 60) + ":" + (rest < 10 ? "0" : "") + rest;
    }

    function lines(text) {
        return (text || "").split("\n").map(function (line) { return line.trim(); })
                           .filter(function (line) { return line !== ""; });
    }

    onAdaptorChanged: {
        if (attachedAdaptor)
            attachedAdaptor.detachView(base);
        attachedAdaptor = adaptor;
        if (adaptor)
            adaptor.attachView(base);
    }
    Component.onDestruction: {
        if (attachedAdaptor)
            attachedAdaptor.detachView(base);
    }
}
