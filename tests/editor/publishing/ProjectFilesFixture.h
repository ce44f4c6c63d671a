#pragma once

#include "FileHash.h"
#include "CAppPaths.h"
#include "CContentController.h"
#include "CEditor.h"
#include "CEditorContentModel.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CProjectFileNames.h"
#include "CSaveWorker.h"
#include "PendingOperation.h"
#include "ModalAnswerer.h"

#include <QCryptographicHash>
#include <algorithm>
#include <QFile>
#include <QProgressDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <memory>

// The real main window on a started core, shown (the caption follows only a visible window),
// and small steps of the project-file roads that wait for the cache controller.
struct ProjectFilesFixture
{
    QTemporaryDir settingsDir;
    QTemporaryDir work;
    std::unique_ptr<CEditor> editor;

    void start()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        CContentController::prepare(QCoreApplication::instance(), CContentController::Editor);
        // After prepare, which names the application and with it the settings file: no first-run wizard.
        QSettings().setValue(QStringLiteral("firstRun"), true);
        CContentController::init(CContentController::Editor, QCoreApplication::instance(), nullptr);
        editor = std::make_unique<CEditor>(nullptr);
        editor->resize(1000, 700);
        editor->show();
    }

    void stop()
    {
        editor.reset();
        CContentController::shutdown();
    }

    // A close quits the application, which leaves later event loops (boxes, waits) refusing to
    // run until an application loop has started and ended again; the autosave stops at quit.
    void recoverFromQuit()
    {
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        QCoreApplication::exec();
        if (CSaveWorker* worker = editor->saveWorker())
            worker->setEnabled(true);
    }

    QString path(const QString& name) const { return work.filePath(name); }

    // No cache operation runs and no cache progress shows.
    bool idle() const
    {
        // The controller is idle before it hands the ended operation to its caller (a queued
        // call): the operation is there until the caller has had it (a question, the clean mark).
        const auto ops = editor->cacheController()->findChildren<PendingOperation*>();
        return editor->cacheController()->currentOperation() == CCacheController::Idle
               && std::all_of(ops.cbegin(), ops.cend(), [](const PendingOperation* op) { return op->isFinished(); })
               && !editor->cacheProgressDialog()->isVisible();
    }
    bool waitIdle(int timeout = 120000) const
    {
        return QTest::qWaitFor([this] { return idle(); }, timeout);
    }

    // Replaces the model by `pages` pages titled P0, P1, ... as a load does; the stack is clean.
    void build(int pages)
    {
        editor->undoStack()->clear();
        editor->project()->clearModel();
        for (int i = 0; i < pages; ++i)
            editor->magazine()->insertChild(new CPage(QStringLiteral("P%1").arg(i)), -1);
        editor->project()->updatePagesCount();
        // Written by this version: opening it asks nothing about versions.
        editor->magazine()->setSavedFormat(QCoreApplication::applicationVersion());
        editor->contentModel()->updateIds();
        editor->contentModel()->reset();
    }

    // One undoable edit.
    void edit() { editor->addPage(); }

    // Saves the open project under `file` through Save As; true when the save ran and succeeded.
    bool saveAs(const QString& file)
    {
        ModalAnswerer answerer({file});
        if (!editor->saveAsMagazine())
            return false;
        return waitIdle() && editor->undoStack()->isClean() && answerer.seen.size() == 1
               && editor->projectFileName() == CProjectFileNames::withProjectExtension(file);
    }

    // Opens `file` and waits for the road to end; the boxes get `answers`.
    QList<ModalAnswerer::Seen> open(const QString& file, const QStringList& answers = {})
    {
        ModalAnswerer answerer(answers);
        editor->openMagazine(file);
        waitIdle();
        // The failure ending and the start page come in short single shots.
        QTest::qWait(50);
        return answerer.seen;
    }

    static QByteArray sha256(const QString& file) { return fileSha256(file); }

    static QString caption(const QString& subject)
    {
        return subject + QStringLiteral("[*] ") + QChar(0x2013) + QStringLiteral(" Quillora");
    }
};
