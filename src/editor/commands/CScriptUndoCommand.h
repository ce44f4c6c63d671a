#pragma once

#include "CUndoCommand.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

class CBase;
class CScriptEntry;
class QLoggingCategory;

// Adds a script entry to the script list of a document object, removes one, or replaces one
// entry by another, possibly moving it to another object's list. Which of the two entry
// copies is present gives the kind: new only adds, old only removes, both replace.
class CScriptUndoCommand : public CUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(CScriptUndoCommand)

public:
    // Also switches the debug output of the command's log category on.
    explicit CScriptUndoCommand(const QString& basePath, CUndoCommand* parent = nullptr);
    ~CScriptUndoCommand() override;

    static CScriptUndoCommand* addEntry(const CScriptEntry* entry, const QString& basePath,
                                        CUndoCommand* parent = nullptr);
    static CScriptUndoCommand* removeEntry(const CScriptEntry* entry, const QString& basePath,
                                           CUndoCommand* parent = nullptr);
    // Null when the object holding either entry cannot be found; the caller then pushes nothing.
    static CScriptUndoCommand* updateEntry(const CScriptEntry* oldEntry, const CScriptEntry* newEntry,
                                           const QString& basePath, CUndoCommand* parent = nullptr);

    // Object names in the lower-case phrase style of undo texts, or "invalid object".
    static QString basePathToText(const QString& path);
    static QString baseToText(const CBase* base);
    // The object with the entry's source id, else the object at `path`.
    static CBase* sourceBaseForEntry(const CScriptEntry* entry, const QString& path);

    // "editor.scripting.undo": one category for the whole process.

    // The run of keystrokes in one value box that made this replacement (0 for none). The
    // replacements of one run merge: a word typed is one step, not one a letter.
    void setTypingRun(quint64 run) { m_typingRun = run; }
    // Which of the equal entries in its object's list the replaced one is (0 for the first): a
    // duplicate reads the same as its original, and the one the author edited is replaced.
    void setOccurrence(int occurrence) { m_occurrence = occurrence; }
    quint64 typingRun() const { return m_typingRun; }
    bool mergeWith(const QUndoCommand* other) override;

    const CScriptEntry* newEntry() const { return m_newEntry.get(); }
    const CScriptEntry* oldEntry() const { return m_oldEntry.get(); }
    QString basePath() const { return m_basePath; }

protected:
    void redoImplementation() override;
    void undoImplementation() override;

private:
    void trace(const char* step) const;

    std::unique_ptr<CScriptEntry> m_newEntry;
    std::unique_ptr<CScriptEntry> m_oldEntry;
    QString m_basePath;
    quint64 m_typingRun = 0;
    int m_occurrence = 0;
    // Where redo put the new entry in its object's list, for undo to put the old one back there.
    int m_place = -1;
};

// The object whose script list holds `entry`: the object with its source id, except that an
// entry whose source is the project belongs to the object with its target id. Null for none.
CBase* getBaseForScript(const CScriptEntry* entry);
