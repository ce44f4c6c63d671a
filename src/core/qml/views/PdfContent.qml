import QtQuick 2.15

// The view of a PDF block: the page images the import made (imagesList, one a line) as a paged
// list along its orientation.
ContentBase {
    id: pdf

    readonly property var pages: content ? lines(content.imagesList) : []

    objectName: "pdfContent"

    ListView {
        id: pageList
        objectName: "pdfPages"
        anchors.fill: parent
        clip: true
        interactive: pdf.playing
        model: pdf.pages.length
        orientation: pdf.content && pdf.content.orientation === Qt.Vertical ? ListView.Vertical : ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        delegate: ViewImage {
            objectName: "pdfPage_" + index
            view: pdf
            width: pageList.width
            height: pageList.height
            asynchronous: true
            cache: itemView ? itemView.imageCache : true
            smooth: itemView ? itemView.imageSmooth : true
            autoTransform: true
            source: scene.mediaUrl(pdf.pages[index])
            fillMode: pdf.content ? pdf.content.fillMode : Image.PreserveAspectFit
        }
    }
}
