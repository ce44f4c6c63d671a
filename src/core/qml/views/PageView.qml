import QtGraphicalEffects 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import Quillora.Runtime 1.0
import Quillora.Scene 1.0

/*
  PageView: one page of the open project, as the editor's live view and the player show it.
  Import it from a scene in qrc:/qml/ with `import "views"`:

      PageView {
          width: 1024; height: 768      // the page's size in pixels; scale it from outside
          page: scene.currentPage       // the CPage to draw
          editing: false                // true in the editor's edit mode
      }

  It draws the page's background (style colour and media), the page's items (groups
  recursively, each a PageItemView named "pageItem_<id>") at their relative geometry, the items of the master page over them, the
  page's overlay media and the user QML of the page and its items. While a block of the page
  is in snapshot mode it shows that block alone, at its own size, centred.

  Properties:
    page               QtObject  the page drawn (null: an empty page)
    masterPage         QtObject  the master page, whose items show over every page; defaults
                                 to scene.masterPage, null for none; not drawn twice when it
                                 is the page itself
    editing            bool      edit mode: presses on items and on the background are
                                 reported by the signals below and do not reach the widgets;
                                 outside edit mode the widgets take the input (default false)
    showMarks          bool      the editor's marks (selection frames, highlight) are shown
                                 while editing (default true)
    showSelection      bool      selection frames of selected items (default true)
    showBoundingBoxes  bool      a thin frame around every item while editing (default false)
    hidePlaceholders   bool      no labelled placeholders for widgets without a view
    userQmlEnabled     bool      user QML of the page and its items is loaded (default true)
    snapEnabled        bool      dragged items snap to their parent's edges and centre lines
    viewScale          real      the scale the page is shown at; marks keep their screen size
    pointHandles       Component the editor's handles over a selected block's content while
                                 editing; made with `itemView` and `info` set (default null)
    fileTypes          var       null, or function(widgetKind) giving the accepted file
                                 suffixes: then files dragged onto a block while editing are
                                 accepted by suffix and reported by filesDropped
    darkMode           bool      (read-only) the project's dark mode is active
    navigationLayer    Item      (read-only) the layer of the master page's items
    frameGate          FrameGate (read-only) outside editing the items' views start once the
                                 frame that first shows the items has been swapped
    viewsLoading       int       (kept by the items) how many of the page's items still wait
                                 for their view to be made; a video takes its file once none does
    snapshotActive     bool      (read-only) a block is shown in snapshot mode
    effectsDrawn       bool      (read-only) the scene draws shader effects (not the software
                                 scene graph): the items' style effects are drawn
    imageCache, imageSmooth  bool  (read-only) the project's image options, which an item
                                 may force on for its own images
    dragArea           int       (read-only) the project style's drag area of free items in
                                 play: 1 their margins only, 2 (or unset) the whole item

  How the player fits the page to a window of another shape (its scene sets them):
    backgroundShown    bool      the page draws its background (default true; false when the
                                 scene draws it over the whole window)
    expandArea         rect      where a maximised item of the page stands, in the page's own
                                 pixels; empty (the default): over the page
    rotateMaximized    bool      a maximised item of the page whose shape disagrees with the
                                 shape of where it is maximised (a wide item on a tall window)
                                 is turned a quarter, so that it fills more of it
    pixelAspect        real      the width over the height of one page pixel on the screen (not
                                 1 on a stretched page); shapes compare as the reader sees them
    fontScale          real      factor on the font sizes of text blocks (default 1)
    blurBehind         bool      (read-only) in play, with the project's blur and a maximised
                                 item, the page behind that item is blurred
    expandedItems      bool      (read-only) in play, an item of the project is maximised

  Signals (editing only), sizes and moves relative to the item's parent (0..1):
    itemPressed(QtObject pageItem, int modifiers)
    itemDoubleClicked(QtObject pageItem)
    itemMoveRequested(QtObject pageItem, real dx, real dy)     a drag step of a selected item
    itemMoveFinished(QtObject pageItem)                        the drag ended
    itemResizeRequested(QtObject pageItem, real width, real height, int basePoint)
                                                               a resize step; basePoint is
                                                               the Qt.Alignment that stays
    backgroundPressed(int modifiers)
    backgroundDoubleClicked()
    filesDropped(QtObject pageItem, int widgetKind, var urls)
    tablePathRequested(int id)                                 from applyTablePath(id)

  Functions: applyTablePath(id); acceptsFiles(widgetKind, urls); restoreNavigation().
*/
Item {
    id: pageView

    property QtObject page: null
    property QtObject masterPage: scene.masterPage
    property bool editing: false
    property bool showMarks: true
    property bool showSelection: true
    property bool showBoundingBoxes: false
    property bool hidePlaceholders: false
    property bool userQmlEnabled: true
    property bool snapEnabled: true
    property real viewScale: 1
    property var fileTypes: null
    property Component pointHandles: null
    property bool backgroundShown: true
    property rect expandArea: Qt.rect(0, 0, 0, 0)
    property bool rotateMaximized: false
    property real pixelAspect: 1
    property real fontScale: 1
    readonly property bool darkMode: scene.darkMode
    readonly property bool imageCache: scene.magazine ? scene.magazine.enableImageCache : true
    readonly property bool imageSmooth: scene.magazine ? scene.magazine.enableImageSmooth : true
    readonly property int dragArea: scene.magazineStyle ? scene.magazineStyle.floatingBlocks : 2
    readonly property bool snapshotActive: snapshotItem !== null

    // Counted by the items (PageItemView.viewOwed).
    property int viewsLoading: 0

    // Views made at once within one turn of the event loop are at most the turn's budget of
    // views, shared with the item rows that come in it (ItemsLayer); the rest are made a slice at
    // a time between frames. A block added in editing shows its view at once, while a page
    // that gains hundreds of items in one step (a drop of many files, its undo and redo) keeps
    // the window answering as their views come.
    readonly property QtObject turnBudget: budget
    TurnBudget {
        id: budget
    }
    function makesViewAtOnce() {
        return budget.allows();
    }

    // The exclusive buttons of the page's controls blocks share it.
    readonly property QtObject buttonGroup: exclusiveButtons
    // Holds the items' views back until the frame that first shows the items is on the screen.
    readonly property QtObject frameGate: gate
    // The master page's items drawn over the page, which a page change may hold still.
    readonly property Item navigationLayer: masterItems
    // Asked once for the page rather than by every item.
    readonly property bool effectsDrawn: GraphicsInfo.api !== GraphicsInfo.Software
    // In play with the project's blur, the page behind a maximised item blurs: its background
    // and the items that hold no maximised item (PageItemView.blurredBehind).
    readonly property bool blurBehind: expandedItems && effectsDrawn && scene.magazine.blurEnabled
    // In play an item of the project is maximised: asked once for the page, so that each item
    // looks for its own place only then (PageItemView.maximisedPlace).
    readonly property bool expandedItems: !editing && scene.magazine !== null && scene.magazine.haveExpandedItem
    readonly property Component behindBlur: Component {
        FastBlur {
            objectName: "blurBehind"
            radius: 32
        }
    }

    FrameGate {
        id: gate
        item: pageView
    }

    ButtonGroup {
        id: exclusiveButtons
    }

    // The PageItemView whose block is in snapshot mode.
    property Item snapshotItem: null

    signal itemPressed(QtObject pageItem, int modifiers)
    signal itemDoubleClicked(QtObject pageItem)
    signal itemMoveRequested(QtObject pageItem, real dx, real dy)
    signal itemMoveFinished(QtObject pageItem)
    signal itemResizeRequested(QtObject pageItem, real width, real height, int basePoint)
    signal backgroundPressed(int modifiers)
    signal backgroundDoubleClicked()
    signal filesDropped(QtObject pageItem, int widgetKind, var urls)
    signal tablePathRequested(int id)

    readonly property QtObject pageStyle: page ? scene.style(page) : null

    clip: true

    function applyTablePath(id) {
        tablePathRequested(id);
    }

    function acceptsFiles(widgetKind, urls) {
        if (!fileTypes || !urls)
            return false;
        const accepted = fileTypes(widgetKind) || [];
        for (let i = 0; i < urls.length; ++i) {
            const text = urls[i].toString();
            const dot = text.lastIndexOf(".");
            if (dot >= 0 && dot > text.lastIndexOf("/") && accepted.indexOf(text.substring(dot + 1).toLowerCase()) >= 0)
                return true;
        }
        return false;
    }

    // Puts the master page's items back in their place after a page change held them still.
    function restoreNavigation() {
        masterItems.parent = pageView;
        scene.stackBefore(masterItems, pageOverlay);
    }

    function enterSnapshot(itemView) {
        snapshotItem = itemView;
    }

    function leaveSnapshot(itemView) {
        if (snapshotItem === itemView)
            snapshotItem = null;
    }

    PageBackground {
        id: background
        objectName: "pageBackground"
        anchors.fill: parent
        visible: !pageView.snapshotActive && pageView.backgroundShown
        pageStyle: pageView.pageStyle
        dark: pageView.darkMode
        imageCache: pageView.imageCache
        imageSmooth: pageView.imageSmooth
        layer.enabled: pageView.blurBehind
        layer.effect: pageView.blurBehind ? pageView.behindBlur : null
    }

    MouseArea {
        objectName: "pageBackgroundArea"
        anchors.fill: parent
        enabled: pageView.editing
        onPressed: pageView.backgroundPressed(mouse.modifiers)
        onDoubleClicked: pageView.backgroundDoubleClicked()
    }

    ItemsLayer {
        id: pageItems
        objectName: "pageItems"
        anchors.fill: parent
        visible: !pageView.snapshotActive
        container: pageView.page
        view: pageView
    }

    UserQml {
        objectName: "pageUserQml"
        anchors.fill: parent
        visible: !pageView.snapshotActive
        // In edit mode presses select and move items; the page's own QML takes input only
        // outside it.
        enabled: !pageView.editing
        source: pageView.userQmlEnabled && pageView.page && pageView.page.userQml !== ""
                ? scene.mediaUrl(pageView.page.userQml) : ""
    }

    ItemsLayer {
        id: masterItems
        objectName: "masterItems"
        anchors.fill: parent
        visible: !pageView.snapshotActive
        container: pageView.masterPage !== pageView.page ? pageView.masterPage : null
        view: pageView
        master: true
    }

    Image {
        id: pageOverlay
        objectName: "pageOverlay"
        anchors.fill: parent
        asynchronous: true
        cache: pageView.imageCache
        smooth: pageView.imageSmooth
        visible: !pageView.snapshotActive && source.toString() !== ""
        autoTransform: true
        source: pageView.pageStyle ? scene.mediaUrl(pageView.pageStyle.pageOverlayMedia) : ""
        fillMode: pageView.pageStyle ? pageView.pageStyle.pageOverlayFillMode : Image.Stretch
    }

    Loader {
        objectName: "snapshot"
        anchors.centerIn: parent
        active: pageView.snapshotActive
        sourceComponent: PageItemView {
            pageItem: pageView.snapshotItem ? pageView.snapshotItem.pageItem : null
            view: pageView
            snapshotView: true
            snapshotWidth: pageView.snapshotItem ? pageView.snapshotItem.width : 0
            snapshotHeight: pageView.snapshotItem ? pageView.snapshotItem.height : 0
        }
    }
}
