import QtQuick 2.15

// The view of a PDF viewer block: the pages of its pdfFile, drawn off the GUI thread, in a
// vertical list with pdfPadding between pages, a border and a shadow as set.
// → pdfPageCount, pdfCurrentPage (from 1); eventPdfLoaded, eventPdfError, eventPdfPage.
ContentBase {
    id: viewer

    // A downloaded file that a script opened stands in the runtime list; else the author's file.
    readonly property string file: info && info.files.length > 0 ? info.files[0] : (content ? content.pdfFile : "")
    property int pageCount: 0
    property bool failed: false

    objectName: "pdfViewerContent"

    function open() {
        const count = file !== "" ? scene.pdfPageCount(file) : -1;
        failed = count <= 0;
        pageCount = Math.max(0, count);
        write("pdfPageCount", pageCount);
        // A file opens on its first page: scrolling within it is no change of page.
        write("pdfCurrentPage", pageCount > 0 ? 1 : 0);
        raise(failed ? "eventPdfError" : "eventPdfLoaded");
    }
    onFileChanged: open()
    Component.onCompleted: open()

    property real zoom: 1

    // Script actions; a text result says why nothing happened.
    function gotoPage(number) {
        if (number < 1 || number > pageCount)
            return qsTr("no such page");
        pages.positionViewAtIndex(number - 1, ListView.Beginning);
        write("pdfCurrentPage", number);
        raise("eventPdfPage");
    }
    function nextPage() { return gotoPage((content ? content.pdfCurrentPage : 0) + 1); }
    function prevPage() { return gotoPage((content ? content.pdfCurrentPage : 2) - 1); }
    function zoomIn() { zoom = Math.min(8, zoom * 1.25); }
    function zoomOut() { zoom = Math.max(0.25, zoom / 1.25); }
    function fitWidth() { zoom = 1; }
    function fitHeight() {
        const first = pages.itemAtIndex(0);
        if (first && first.height > 0)
            zoom = Math.min(1, zoom * pages.height / first.height);
    }

    FramedNote {
        objectName: "pdfError"
        anchors.fill: parent
        visible: viewer.failed
        lineWidth: viewer.lineWidth
        title: viewer.info ? viewer.info.kindName : ""
        note: qsTr("The PDF file cannot be read")
    }

    ListView {
        id: pages
        objectName: "pdfViewerPages"
        anchors.fill: parent
        clip: true
        visible: !viewer.failed
        interactive: viewer.playing
        model: viewer.pageCount
        spacing: viewer.content ? viewer.content.pdfPadding : 0
        onContentYChanged: {
            const page = indexAt(width / 2, contentY + height / 2);
            if (page >= 0 && viewer.content && viewer.content.pdfCurrentPage !== page + 1) {
                viewer.write("pdfCurrentPage", page + 1);
                viewer.raise("eventPdfPage");
            }
        }
        contentWidth: width * viewer.zoom
        flickableDirection: Flickable.AutoFlickIfNeeded
        delegate: Rectangle {
            objectName: "pdfViewerPage_" + index
            width: pages.width * viewer.zoom
            height: pageImage.status === Image.Ready && pageImage.implicitWidth > 0
                    ? width * pageImage.implicitHeight / pageImage.implicitWidth : width * 1.414
            color: "white"
            border.width: viewer.content ? viewer.content.pdfBorderWidth : 0
            border.color: viewer.content ? viewer.content.pdfBorderColor : "transparent"
            // A page is drawn in the background: the viewer rests once its pages are in.
            ViewImage {
                id: pageImage
                view: viewer
                anchors.fill: parent
                anchors.margins: parent.border.width
                asynchronous: true
                cache: itemView ? itemView.imageCache : true
                smooth: itemView ? itemView.imageSmooth : true
                sourceSize.width: Math.min(4096, Math.ceil(parent.width))
                autoTransform: true
                source: "image://pdfpage/" + index + "/" + viewer.file
                fillMode: viewer.content ? viewer.content.pdfFillMode : Image.PreserveAspectFit
            }
        }
    }
}
