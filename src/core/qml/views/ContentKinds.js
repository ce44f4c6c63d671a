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

// A visual block with nothing to show (no file, no address) has no view. The block's ItemInfo
// counts the files of its points, read only for the kinds that show them.
function hasSubject(kind, content, info) {
    if (!content)
        return false;
    switch (kind) {
    case 1:
    case 6:
        return info.fileCount > 0;
    case 2:
        return content.audioFile !== "";
    case 3:
        return content.webUrl !== "" || content.webArchive !== "" || content.snapshot !== "";
    case 4:
        return content.webVideoUrl !== "";
    case 7:
        return content.imagesList !== "" || info.fileCount > 0;
    case 9:
        return content.imagesList !== "";
    case 11:
        return content.modelFilename !== "";
    case 18:
        return content.pdfFile !== "" || info.fileCount > 0;
    default:
        return true;
    }
}

// The file of a block's view, a chip or a placeholder (both only while editing), or "" for none.
function contentSource(kind, content, info, editing) {
    if (kind >= 19 && kind <= 26)
        return editing ? "VariableChip.qml" : "";
    if (kind < 0 || kind >= contentViews.length)
        return editing ? "PlaceholderContent.qml" : "";
    if (!hasSubject(kind, content, info))
        return editing ? "PlaceholderContent.qml" : "";
    return contentViews[kind];
}
