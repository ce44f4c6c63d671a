// A real editor run for the kill test: it prepares, edits and saves, restores or checks a
// project and reports each step on its own output line, so the parent can kill it mid-way.

#include "CAppPaths.h"
#include "CAutosaver.h"
#include "CContentController.h"
#include "CEditor.h"
#include "PendingOperation.h"
#include "CEditorContentModel.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CSaveWorker.h"
#include "ModalAnswerer.h"

#include <QApplication>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QSettings>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

bool waitIdle(CEditor& editor)
{
    return QTest::qWaitFor(
        [&editor] {
            // The ended operation reaches the editor in a queued call after the controller is idle.
            const auto ops = editor.cacheController()->findChildren<PendingOperation*>();
            return editor.cacheController()->currentOperation() == CCacheController::Idle
                   && std::all_of(ops.cbegin(), ops.cend(), [](const PendingOperation* op) { return op->isFinished(); })
                   && !editor.cacheProgressDialog()->isVisible();
        },
        120000);
}

void writeMedia(int megabytes)
{
    QFile media(CAppPaths::cachePath() + QStringLiteral("media.bin"));
    media.open(QIODevice::WriteOnly);
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (int i = 0; i < megabytes; ++i) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
        media.write(chunk);
    }
}

// Four pages and 100 MB of media, saved as `file`.
int make(CEditor& editor, const QString& file)
{
    for (int i = 0; i < 4; ++i)
        editor.magazine()->insertChild(new CPage(QStringLiteral("P%1").arg(i)), -1);
    editor.project()->updatePagesCount();
    editor.magazine()->setSavedFormat(QCoreApplication::applicationVersion());
    editor.contentModel()->updateIds();
    editor.contentModel()->reset();
    writeMedia(100);
    ModalAnswerer answerer({file});
    if (!editor.saveAsMagazine() || !waitIdle(editor))
        return 3;
    return editor.undoStack()->isClean() ? 0 : 4;
}

// Opens, renames page 1, adds a page, deletes page 2, waits for the autosave and saves,
// reporting the packing's progress.
int editAndSave(CEditor& editor, const QString& file)
{
    ModalAnswerer answerer;
    editor.openMagazine(file);
    if (!waitIdle(editor) || editor.projectFileName() != file)
        return 3;
    CEditorContentModel* model = editor.contentModel();
    model->setData(model->indexByPath(QStringLiteral("1")), QStringLiteral("Renamed"), Qt::EditRole);
    editor.addPage();
    editor.requestPathsToBeDeleted({QStringLiteral("2")});
    if (editor.undoStack()->count() != 3 || !editor.saveWorker())
        return 4;
    QSignalSpy saved(editor.saveWorker()->autosaver(), &CAutosaver::saved);
    if (!saved.wait(5000) && saved.isEmpty())
        return 5;
    say(QStringLiteral("autosaved"));
    int total = 0;
    QObject::connect(editor.cacheController(), &CCacheController::totalSizeChanged, [&total](int t) { total = t; });
    QObject::connect(editor.cacheController(), &CCacheController::totalPosChanged,
                     [&total](int pos) { say(QStringLiteral("progress %1 %2").arg(pos).arg(total)); });
    if (!editor.saveMagazine() || !waitIdle(editor))
        return 6;
    say(QStringLiteral("finished"));
    return editor.undoStack()->isClean() ? 0 : 7;
}

// Starts without a project file: reports the restore question and what Restore brought back,
// the file the work belongs to included.
int restore(CEditor& editor)
{
    ModalAnswerer answerer({QStringLiteral("Restore"), QString()});
    if (!editor.tryToRestoreSession())
        return 3;
    if (!QTest::qWaitFor([&answerer] { return !answerer.seen.isEmpty(); }, 10000))
        return 4;
    say(QStringLiteral("asked ") + answerer.seen.first().text.replace(QLatin1Char('\n'), QLatin1Char(' ')));
    say(QStringLiteral("pages %1").arg(editor.magazine()->pagesCount()));
    say(QStringLiteral("renamed %1").arg(editor.project()->baseByPath(QStringLiteral("1"))->title()));
    say(QStringLiteral("title ") + editor.windowTitle());
    say(QStringLiteral("file ") + editor.projectFileName());
    say(QStringLiteral("modified %1").arg(editor.isWindowModified()));
    return 0;
}

// Opens the file and reports its tree.
int check(CEditor& editor, const QString& file)
{
    ModalAnswerer answerer;
    editor.openMagazine(file);
    if (!waitIdle(editor) || editor.projectFileName() != file || !answerer.seen.isEmpty())
        return 3;
    QStringList titles;
    QSet<quint32> ids;
    for (int i = 0; i < editor.magazine()->pagesCount(); ++i) {
        CBase* page = editor.project()->baseByPath(QString::number(i));
        titles << page->title();
        ids.insert(page->id());
    }
    say(QStringLiteral("pages ") + titles.join(QLatin1Char(',')));
    say(QStringLiteral("unique-ids %1").arg(ids.size() == titles.size() && !ids.contains(0)));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    CContentController::prepare(&application, CContentController::Editor);
    if (CContentController::init(CContentController::Editor, &application, nullptr) != 0)
        return 2;
    QSettings().setValue(QStringLiteral("firstRun"), true);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);
    const QString file = arguments.value(2);
    int code = 1;
    {
        CEditor editor(nullptr);
        editor.show();
        if (mode == QLatin1String("make"))
            code = make(editor, file);
        else if (mode == QLatin1String("edit-save"))
            code = editAndSave(editor, file);
        else if (mode == QLatin1String("restore"))
            code = restore(editor);
        else if (mode == QLatin1String("check"))
            code = check(editor, file);
    }
    CContentController::shutdown();
    return code;
}
