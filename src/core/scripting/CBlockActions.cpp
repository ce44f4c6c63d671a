/*
 * Registers block actions as handlers that take the calling context and the script's arguments. A
 * handler first casts the context's object to a block and leaves quietly when that fails, then
 * checks its own conditions and refuses with a reason the script can learn of. The panel actions
 * end in a call to the views. Sharing resolves a media file, hands it to the desktop and then
 * raises an event on the magazine's adaptor.
 */
#include "CBlockActions.h"

#include "CAppPaths.h"
#include "CBlock.h"
#include "CScriptViews.h"
#include "CMagazine.h"
#include "CProjectActions.h"
#include "CScriptAdaptor.h"
#include "CProject.h"
#include "CScriptActions.h"
#include "CScriptEngine.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

using Context = CScriptActions::Context;
using A = CScriptActions;

CBlock* blockOf(const Context& context) { return qobject_cast<CBlock*>(context.object); }

void setControls(const Context& context, const char* function)
{
    CBlock* block = blockOf(context);
    if (!block)
        return;
    // The actions are registered for blocks of every kind, so the limit to audio and video has to
    // be tested here, before the views are called.
    if (block->delegateType() != CBlock::DelegateAudio && block->delegateType() != CBlock::DelegateVideo) {
        context.refuse(QStringLiteral("the block has no playback panel"));
        return;
    }
    CScriptViews::call(context, function);
}

// The first file the block's content names, as a path inside the project's media folder.
QString contentFile(CBlock* block)
{
    // Content, project or file list may be missing; each case gives an empty path, which the share
    // action reports as a block without a file.
    const CAbstractGeneratedClass* content = block->delegate();
    CProject* project = block->project();
    const QStringList files = content ? content->filesRecursive() : QStringList();
    return project && !files.isEmpty() ? CAppPaths::resolveIn(project->mediaPath(), files.first()) : QString();
}

// Files the desktop would run rather than show are never handed to it.
bool runnable(const QFileInfo& file)
{
    static const QStringList suffixes{QStringLiteral("desktop"), QStringLiteral("sh"), QStringLiteral("exe"),
                                      QStringLiteral("bat"), QStringLiteral("cmd"), QStringLiteral("appimage"),
                                      QStringLiteral("run"), QStringLiteral("jar"), QStringLiteral("py")};
    // Either sign is enough: a PDF with the executable permission is refused, and so is
    // "Setup.EXE" without it, because the suffix is lowered to "exe" before the lookup.
    return file.isExecutable() || suffixes.contains(file.suffix().toLower());
}

} // namespace

void CBlockActions::registerHandlers()
{
    A::add(A::Item, -1, QStringLiteral("actionShowControls"),
           [](const Context& c, const QVariantList&) { setControls(c, "showControls"); });
    A::add(A::Item, -1, QStringLiteral("actionHideControls"),
           [](const Context& c, const QVariantList&) { setControls(c, "hideControls"); });
    // The author's code runs in the user context (no editor, no controller), the block in scope.
    A::add(A::Item, -1, QStringLiteral("actionExecute"), [](const Context& c, const QVariantList& a) {
        CProjectActions::execute(c, a.value(0).toString(), c.object);
    });
    A::add(A::Item, -1, QStringLiteral("actionShareFile"), [](const Context& c, const QVariantList&) {
        CBlock* block = blockOf(c);
        if (!block || c.refusedInEditMode())
            return;
        // The order matters: an empty path, a folder or a missing file is sorted out first, so
        // that the test for runnable files looks at an existing file.
        const QFileInfo file(contentFile(block));
        if (file.filePath().isEmpty() || !file.isFile()) {
            c.refuse(QStringLiteral("the block has no file"));
            return;
        }
        if (runnable(file)) {
            c.refuse(QStringLiteral("the file could be run"));
            return;
        }
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()))) {
            c.refuse(QStringLiteral("the desktop cannot open the file"));
            return;
        }
        // Reached only once the desktop has accepted the file. The event goes to the magazine's
        // adaptor, not the block's, and the direct connection runs it before this handler returns.
        CMagazine* magazine = block->magazine();
        if (QObject* adaptor = magazine ? magazine->scriptAdaptor() : nullptr)
            QMetaObject::invokeMethod(adaptor, "eventShareFileFinished", Qt::DirectConnection);
    });
}
