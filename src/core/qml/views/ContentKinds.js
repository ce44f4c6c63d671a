.pragma library

// The tables of the widget kinds that every page item reads: one copy for the whole scene
// rather than one an item.

// The view of each widget kind, by kind number. The non-visual kinds (19-26) have none: they
// show a chip while editing and nothing in play.
var contentViews = [
    "TextContent.qml", "GalleryContent.qml", "AudioContent.qml", "WebContent.qml",
    "YouTubeContent.qml", "MapContent.qml", "VideoContent.qml", "AnimationContent.qml",
    "CameraContent.qml", "PdfContent.qml", "DioramaContent.qml", "Model3DContent.qml",
    "ChartsContent.qml", "TableContent.qml", "ControlsContent.qml", "CalendarContent.qml",
    "RecordContent.qml", "ComponentContent.qml", "PdfViewerContent.qml"
];

// Kinds whose views load off the first frame (Chromium, Qt 3D, charts, PDF rendering).
var heavyKinds = [3, 4, 5, 7, 11, 12, 18];

function isHeavy(kind) {
    return heavyKinds.indexOf(kind) >= 0;
}

// A visual block with nothing to show (no file, no address) has no view.
function hasSubject(kind, content, fileCount) {
    if (!content)
        return false;
    switch (kind) {
    case 1:
    case 6:
        return fileCount > 0;
    case 2:
        return content.audioFile !== "";
    case 3:
        return content.webUrl !== "" || content.webArchive !== "" || content.snapshot !== "";
    case 4:
        return content.webVideoUrl !== "";
    case 7:
        return content.imagesList !== "" || fileCount > 0;
    case 9:
        return content.imagesList !== "";
    case 11:
        return content.modelFilename !== "";
    case 18:
        return content.pdfFile !== "" || fileCount > 0;
    default:
        return true;
    }
}

// The file of a block's view, a chip or a placeholder (both only while editing), or "" for none.
function contentSource(kind, content, fileCount, editing) {
    if (kind >= 19 && kind <= 26)
        return editing ? "VariableChip.qml" : "";
    if (kind < 0 || kind >= contentViews.length)
        return editing ? "PlaceholderContent.qml" : "";
    if (!hasSubject(kind, content, fileCount))
        return editing ? "PlaceholderContent.qml" : "";
    return contentViews[kind];
}
