#pragma once

#include "CUpdatePageLayoutCommand.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

class CBase;

// The undoable insertion (id 7) or removal (id 6) of one object with everything inside it.
// An insertion keeps a clone with the object's ids and always puts fresh clones of it into the
// document; a removal keeps the removed object itself while it is out of the document and puts
// that same object back. Either way an object that comes back carries its former ids.
class CAddRemoveItemCommand : public CUpdatePageLayoutCommand
{
    Q_DECLARE_TR_FUNCTIONS(CAddRemoveItemCommand)

public:
    // Removal of the object at the path (which must exist).
    CAddRemoveItemCommand(const QString& path, CUndoCommand* parent);
    // Insertion of a clone of `base`; the caller keeps `base`.
    CAddRemoveItemCommand(const CBase* base, CUndoCommand* parent);
    ~CAddRemoveItemCommand() override;

    // One undo step removing every path (none lying inside another); null for no path or
    // when the paths name no object.
    static CUndoCommand* remove(const QStringList& paths, CUndoCommand* parentCommand);
    // Null when the path names no object.
    static CAddRemoveItemCommand* remove(const QString& path, CUndoCommand* parentCommand);
    static CAddRemoveItemCommand* createCommand(const CBase* base, const QString& parentPath, int row,
                                                CUndoCommand* parentCommand);
    // Appends clones at the end of `container`: pages after its pages (only into a holder of
    // pages), then groups and blocks after all its children (only into a page or group).
    static CUndoCommand* add(const QVector<const CBase*>& bases, const CBase* container,
                             CUndoCommand* parentCommand);
    static CUndoCommand* addToRow(const QVector<const CBase*>& bases, const CBase* parent, int row,
                                  CUndoCommand* parentCommand);
    static void setAddCommandText(CUndoCommand* command);
    // Document order; duplicates are kept and paths come back with single spaces.
    static QStringList sortPaths(const QStringList& paths);

    QList<unsigned int> commandIds() const override;
    // Whether the command and every command inside it is a removal.
    static bool onlyRemoves(const QUndoCommand* command);
    // Whether the command is an insertion, or a bare group of insertions: undone, it only takes
    // objects away.
    static bool onlyInserts(const QUndoCommand* command);

protected:
    void undoImplementation() override;
    void redoImplementation() override;

private:
    // Puts `object` into the document at the command's place; false (the caller keeps it) when
    // the place is gone or refuses it.
    bool insert(CBase* object);
    CBase* takeAtPath(const QString& path);
    bool removeAtPath(const QString& path);

    QString m_path;
    QString m_parentPath;
    // Owned: an insertion's template, or a removal's object while it is out of the document.
    CBase* m_base = nullptr;
    unsigned int m_selectId = 0;
    int m_row = -1;
    // Whether the last redo (insertion) or redo (removal) changed the document: a step that did
    // nothing is undone by nothing, so it never hits whatever stands at its path.
    bool m_done = false;
};
