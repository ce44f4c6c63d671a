#pragma once

#include "CFileStamp.h"

#include <QString>

#include <functional>

// The open project's file and the bookkeeping of its save road: the save that runs, what waits
// for it and what follows the clean-up of an open. No widgets: the window asks the questions and
// shows the progress, this remembers what the answers started.
class CProjectSession
{
public:
    // What the save question was asked for; it runs when the save it started has ended.
    enum class DispatchKind { None, New, Open, Recent, ImportXml };
    struct Dispatch
    {
        DispatchKind kind = DispatchKind::None;
        // The recent entry's path or the imported file, taken when the question was asked.
        QString path;
    };
    // What follows the clean-up of the cache that an open or a new project starts.
    enum class AfterCleanup { Nothing, NewProject, Unpack };

    CProjectSession();

    // The open project file with "/" separators, empty while the project is untitled.
    QString fileName() const { return m_fileName; }
    // Another file leaves the stamp of the last one behind.
    void setFileName(const QString& fileName);
    // An open runs: the file name is the one being opened, its project not shown yet.
    bool opening() const { return m_opening; }
    void setOpening(bool opening) { m_opening = opening; }
    // Where an export's package is written: the temporary folder, under the name of the project
    // file that the save was started for.
    QString exportPackagePath() const;
    // The open project file as it was read or written; a stamp of another file is not kept.
    void setFileStamp(const CFileStamp& stamp);
    // What a save to `target` may write over without asking: the open project file as it was
    // read or written. Null for another file, or when the open one has no stamp.
    CFileStamp stampFor(const QString& target) const;
    // A caption asked for by the scene replaces the file name in the title while not empty.
    QString customCaption() const { return m_customCaption; }
    void setCustomCaption(const QString& caption) { m_customCaption = caption; }
    // The window title before its "[*]" mark is applied: caption or file name, then the application.
    QString title(const QString& untitled, const QString& application) const;
    // Whether leaving the project would lose work: unsaved edits, or an untitled project with pages.
    bool needsSaveQuestion(bool undoClean, int pagesCount) const;

    // The running save: the undo index when it started, whether it packs for an export, and the
    // project file it was started for (which becomes the open one only when it is written).
    bool saveRunning() const { return m_saveRunning; }
    void saveStarted(int undoIndex, bool forExport, const QString& fileName);
    // The project file of the running save, or of the last one when none runs.
    QString savingFileName() const { return m_savingFileName; }
    void saveEnded() { m_saveRunning = false; }
    // The undo stack moved: pushed, merged into its last step, undone or redone.
    void noteEdit();
    // Whether the save that ended well wrote what the undo stack holds at `undoIndex`: a project
    // save during which the stack did not move. An edit merged into the last step leaves its
    // index as it was, yet is no part of the file. An export's package is not the project file.
    bool savedUndoIndex(int undoIndex) const
    {
        return !m_savingForExport && !m_editedWhileSaving && undoIndex == m_savingUndoIndex;
    }
    bool savingForExport() const { return m_savingForExport; }
    // A save that did not finish: what waited for it must not run after a later, unrelated one.
    void dropWaiting();

    // The action run when the running save ends: 0 none, 1 close, 3 to 5 an export.
    int actionOnSaved() const { return m_actionOnSaved; }
    void setActionOnSaved(int action) { m_actionOnSaved = action; }
    // The waiting action, once; 0 when none waits.
    int takeActionOnSaved();

    // The save question was answered before the new-project wizard showed (New): its choice
    // replaces the project without a second question. Taken once, when the wizard closes.
    void setReplaceAnswered(bool answered) { m_replaceAnswered = answered; }
    bool takeReplaceAnswered();

    bool hasPendingDispatch() const { return m_pendingDispatch.kind != DispatchKind::None; }
    void setPendingDispatch(const Dispatch& dispatch) { m_pendingDispatch = dispatch; }
    // The waiting dispatch, once; kind None when nothing waits.
    Dispatch takePendingDispatch();

    void setAfterCleanup(AfterCleanup next) { m_afterCleanup = next; }
    // What follows the clean-up that just ended, once.
    AfterCleanup takeAfterCleanup();

    // A model has just been loaded by the open or restore road; its version is checked once.
    void setVersionCheckPending(bool pending) { m_versionCheckPending = pending; }
    bool takeVersionCheck();

    // The clock (seconds since 1970) that names backup copies.
    void setBackupClock(std::function<qint64()> clock) { m_backupClock = std::move(clock); }
    // The name of a backup copy of the project file made now.
    QString backupFileName() const;

private:
    QString m_fileName;
    CFileStamp m_fileStamp;
    QString m_savingFileName;
    QString m_customCaption;
    AfterCleanup m_afterCleanup = AfterCleanup::Nothing;
    int m_actionOnSaved = 0;
    Dispatch m_pendingDispatch;
    bool m_saveRunning = false;
    bool m_opening = false;
    int m_savingUndoIndex = -1;
    bool m_savingForExport = false;
    bool m_editedWhileSaving = false;
    bool m_versionCheckPending = false;
    bool m_replaceAnswered = false;
    std::function<qint64()> m_backupClock;
};
