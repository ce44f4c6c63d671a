/*
 * Registers the script actions of the gallery, diorama, 3D model and PDF viewer contents. Actions
 * that need a view are handed to CViewCalls as a table, changes to the gallery's images go through
 * CMediaActions to the content's runtime list, and model actions animate one property each.
 * Converting an image to Base64 and opening a PDF are done here, with file names resolved against
 * the project's media folder.
 */
#include "CGalleryActions.h"

#include "CAppPaths.h"
#include "CBlock.h"
#include "CDownloadActions.h"
#include "CGeneratedClass.h"
#include "CItemActions.h"
#include "CMediaActions.h"
#include "CProject.h"
#include "CRuntimeList.h"
#include "CScriptActions.h"
#include "CViewCalls.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

namespace {

using Context = CScriptActions::Context;

// Each row pairs a content kind with an action name. The table is registered as a whole, so these
// actions have no handler of their own in registerHandlers.
const CViewCalls::Row kGalleryViewRows[] = {
    {CBlock::DelegateGallery, "actionShowAlbum", false},
    {CBlock::DelegateDiorama, "actionClickItem", false},
    {CBlock::DelegateDiorama, "actionUnselectAll", false},
    {CBlock::DelegatePdfViewer, "actionGotoPage", false},
    {CBlock::DelegatePdfViewer, "actionNextPage", false},
    {CBlock::DelegatePdfViewer, "actionPrevPage", false},
    {CBlock::DelegatePdfViewer, "actionZoomIn", false},
    {CBlock::DelegatePdfViewer, "actionZoomOut", false},
    {CBlock::DelegatePdfViewer, "actionFitWidth", false},
    {CBlock::DelegatePdfViewer, "actionFitHeight", false},
};

// Pairs each 3D model action with the property it animates; a new pair needs no further code.
const struct
{
    const char* action;
    const char* property;
} kModelRows[] = {
    {"actionSetXRotation", "xRotation"}, {"actionSetYRotation", "yRotation"}, {"actionSetZRotation", "zRotation"},
    {"actionSetXPosition", "xPosition"}, {"actionSetYPosition", "yPosition"}, {"actionSetZPosition", "zPosition"},
};

// Empty when the content has no block or the block no project.
QString mediaPathOf(const Context& context)
{
    CProject* project = context.object ? context.object->project() : nullptr;
    return project ? project->mediaPath() : QString();
}

// Converts the image at the gallery's `itemIndex` and leaves the result in two properties: the
// bare Base64 text and a data URL.
void convertToBase64(const Context& context)
{
    CRuntimeList* list = CMediaActions::listOf(context.delegate);
    // A missing list counts as an empty one, so the range check below refuses any index, 0
    // included.
    const QStringList files = list ? list->files() : QStringList();
    const int index = context.delegate->property("itemIndex").toInt();
    if (index < 0 || index >= files.size()) {
        context.refuse(CGalleryActions::tr("the gallery shows no image"));
        return;
    }
    const QString path = CAppPaths::resolveIn(mediaPathOf(context), files.at(index));
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        context.refuse(CGalleryActions::tr("the image file cannot be read"));
        return;
    }
    // Checked before reading, so a large file is never loaded. Base64 turns 3 bytes into 4
    // characters: 8 MiB grows to about 10.7 MiB of text, and both properties hold it. A file of
    // exactly the limit passes.
    if (file.size() > CGalleryActions::maximumBase64Source) {
        context.refuse(CGalleryActions::tr("the image is larger than 8 MiB"));
        return;
    }
    const QByteArray data = file.readAll().toBase64();
    // The type becomes the start of the data URL; a PNG image gives "data:image/png;base64,"
    // followed by the data.
    const QString mime = QMimeDatabase().mimeTypeForFile(path).name();
    context.delegate->setProperty("base64Image", QString::fromLatin1(data));
    context.delegate->setProperty("base64ImageDataUrl",
                                  QStringLiteral("data:%1;base64,").arg(mime) + QString::fromLatin1(data));
    // Raised after both properties are written, so a handler can read either form.
    context.emitEvent("eventConvertedBase64");
}

// A media file of the project becomes the viewer's file; a downloaded one is shown for the run
// only, through the content's runtime list, so that the author's file stays in the document.
void openFile(const Context& context, const QString& name)
{
    CRuntimeList* shown = CMediaActions::listOf(context.delegate);
    const QString path = CAppPaths::resolveIn(mediaPathOf(context), name.trimmed());
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        // Drops a download shown earlier through the runtime list, so that the project file chosen
        // now is the one in effect.
        if (shown)
            shown->reset();
        // Stores the name as given, without outer spaces, and not the resolved path.
        context.delegate->setProperty("pdfFile", name.trimmed());
        return;
    }
    // Reached when the media folder has no such file, so a project file wins over a download of
    // the same name.
    const QString downloaded = CDownloadActions::downloadedFile(name);
    // A download can be shown through the runtime list alone; without one the action is refused
    // just like an unknown name.
    if (downloaded.isEmpty() || !shown) {
        context.refuse(CGalleryActions::tr("not a file of the project or a downloaded file"));
        return;
    }
    shown->setFile(downloaded);
}

} // namespace

void CGalleryActions::registerHandlers()
{
    using A = CScriptActions;
    CViewCalls::add(kGalleryViewRows);
    CMediaActions::addListNavigation(CBlock::DelegateGallery);
    const int gallery = CBlock::DelegateGallery;
    A::add(A::Content, gallery, QStringLiteral("actionSetImage"), [](const Context& c, const QVariantList& a) {
        // The list operation is passed as a function together with the script's text, which is
        // neither trimmed nor resolved here.
        CMediaActions::changeList(c, [](CRuntimeList* list, const QString& file) { list->setFile(file); }, a.value(0).toString());
    });
    A::add(A::Content, gallery, QStringLiteral("actionAddImage"), [](const Context& c, const QVariantList& a) {
        CMediaActions::changeList(c, [](CRuntimeList* list, const QString& file) { list->addFile(file); }, a.value(0).toString());
    });
    A::add(A::Content, gallery, QStringLiteral("actionClearImages"), [](const Context& c, const QVariantList&) {
        // Clearing needs no file, so an empty name is passed and the function ignores it.
        CMediaActions::changeList(c, [](CRuntimeList* list, const QString&) { list->clear(); }, QString());
    });
    A::add(A::Content, gallery, QStringLiteral("actionConvertToBase64"),
           [](const Context& c, const QVariantList&) { convertToBase64(c); });
    for (const auto& row : kModelRows) {
        // The handler captures this pointer by value; it points to a string literal and stays
        // valid after the loop.
        const char* property = row.property;
        A::add(A::Content, CBlock::DelegateModel3D, QString::fromLatin1(row.action),
               [property](const Context& c, const QVariantList& a) {
                   double value = 0;
                   // A value that is not a number is refused before any animation starts, so the
                   // model keeps its position and rotation.
                   if (!CScriptActions::toNumber(a.value(0), &value)) {
                       c.refuse(tr("not a number"));
                       return;
                   }
                   CItemActions::animate(c, c.delegate, property, value);
               });
    }
    A::add(A::Content, CBlock::DelegatePdfViewer, QStringLiteral("actionOpenFile"),
           [](const Context& c, const QVariantList& a) { openFile(c, a.value(0).toString()); });
    // Data from scripts is not written into the project's media; a PDF viewer shows project files.
    A::add(A::Content, CBlock::DelegatePdfViewer, QStringLiteral("actionOpenBase64"), [](const Context& c, const QVariantList&) {
        c.refuse(tr("a PDF viewer shows files of the project only"));
    });
}
