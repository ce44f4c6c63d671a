#include "CSceneContentKinds.h"

#include <QObject>
#include <QVariant>

namespace {

// One row a widget kind, by kind number. The non-visual kinds (19-26) have no view.
struct KindRow
{
    const char* view;
    bool heavy;
    // The kind shows the files of its points: a point with a file is something to show.
    bool files;
    // Properties of the content of which one not empty is something to show. A kind with
    // neither these nor files always has something to show.
    const char* subjects[3];
};

const KindRow kContentKinds[] = {
    {"TextContent.qml", false, false, {}},
    {"GalleryContent.qml", false, true, {}},
    {"AudioContent.qml", false, false, {"audioFile"}},
    {"WebContent.qml", true, false, {"webUrl", "webArchive", "snapshot"}},
    {"YouTubeContent.qml", true, false, {"webVideoUrl"}},
    {"MapContent.qml", true, false, {}},
    {"VideoContent.qml", false, true, {}},
    {"AnimationContent.qml", true, true, {"imagesList"}},
    {"CameraContent.qml", false, false, {}},
    {"PdfContent.qml", false, false, {"imagesList"}},
    {"DioramaContent.qml", false, false, {}},
    {"Model3DContent.qml", true, false, {"modelFilename"}},
    {"ChartsContent.qml", true, false, {}},
    {"TableContent.qml", false, false, {}},
    {"ControlsContent.qml", false, false, {}},
    {"CalendarContent.qml", false, false, {}},
    {"RecordContent.qml", false, false, {}},
    {"ComponentContent.qml", false, false, {}},
    {"PdfViewerContent.qml", true, true, {"pdfFile"}},
};

const KindRow* kindRowOf(int kind)
{
    return kind >= 0 && kind < int(sizeof(kContentKinds) / sizeof(kContentKinds[0])) ? &kContentKinds[kind] : nullptr;
}

// A value the content lacks counts as given, as the view would find it.
bool given(const QObject* content, const char* name)
{
    const QVariant value = content->property(name);
    return !value.isValid() || !value.toString().isEmpty();
}

bool hasSubject(const KindRow& row, const QObject* content, int fileCount)
{
    if (!content)
        return false;
    if (!row.files && !row.subjects[0])
        return true;
    if (row.files && fileCount > 0)
        return true;
    for (const char* name : row.subjects) {
        if (name && given(content, name))
            return true;
    }
    return false;
}

} // namespace

bool CSceneContentKinds::isHeavy(int kind)
{
    const KindRow* row = kindRowOf(kind);
    return row && row->heavy;
}

bool CSceneContentKinds::showsFiles(int kind)
{
    const KindRow* row = kindRowOf(kind);
    return row && row->files;
}

QList<const char*> CSceneContentKinds::subjects(int kind)
{
    QList<const char*> names;
    if (const KindRow* row = kindRowOf(kind)) {
        for (const char* name : row->subjects) {
            if (name)
                names.append(name);
        }
    }
    return names;
}

QString CSceneContentKinds::contentSource(int kind, const QObject* content, int fileCount, bool editing)
{
    if (kind >= 19 && kind <= 26)
        return editing ? QStringLiteral("VariableChip.qml") : QString();
    const KindRow* row = kindRowOf(kind);
    if (!row || !hasSubject(*row, content, fileCount))
        return editing ? QStringLiteral("PlaceholderContent.qml") : QString();
    return QString::fromLatin1(row->view);
}
