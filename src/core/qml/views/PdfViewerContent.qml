import QtQuick 2.15

// The view of a PDF viewer block: the pages of its pdfFile, drawn off the GUI thread, in a
// vertical list with pdfPadding between pages, a border and a shadow as set.
// → pdfPageCount, pdfCurrentPage (from 1); eventPdfLoaded, eventPdfError, eventPdfPage.
ContentBase {
    id: viewer

    readonly property string file: content ? content.pdfFile : ""
    property int pageCount: 0
    property bool failed: false

    objectName: "pdfViewerContent"

    function open() {
        const count = file !== "" ? scene.pdfPageCount(file) : -1;
        failed = count <= 0;
        pageCount = Math.max(0, count);
        write("pdfPageCount", pageCount);
        raise(failed ? "eventPdfError" : "eventPdfLoaded");
    }
    onFileChanged: open()
    Component.onCompleted: open()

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
        delegate: Rectangle {
            objectName: "pdfViewerPage_" + index
            width: pages.width
            height: pageImage.status === Image.Ready && pageImage.implicitWidth > 0
                    ? width * pageImage.implicitHeight / pageImage.implicitWidth : width * 1.414
            color: "white"
            border.width: viewer.content ? viewer.content.pdfBorderWidth : 0
            border.color: viewer.content ? viewer.content.pdfBorderColor : "transparent"
            Image {
                id: pageImage
                anchors.fill: parent
                anchors.margins: parent.border.width
                asynchronous: true
                sourceSize.width: Math.min(4096, Math.ceil(pages.width))
                source: "image://pdfpage/" + index + "/" + viewer.file
                fillMode: viewer.content ? viewer.content.pdfFillMode : Image.PreserveAspectFit
            }
        }
    }
}
