#pragma once

#include "CUndoCommand.h"

#include <QCoreApplication>
#include <QStringList>

class CEditorContentModel;

// Moves objects of the project tree as one undo step: one object by path to a parent and row
// (single form, id -1), or several to a parent from a row on (multi form, id 5). Objects are
// followed by id, so undo finds them wherever they went.
class CMoveItemCommand : public CUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(CMoveItemCommand)

public:
    // Single form for the object at `path`.
    CMoveItemCommand(const QString& path, CUndoCommand* parentCommand);
    // An empty multi-form command.
    explicit CMoveItemCommand(CUndoCommand* parentCommand);
    ~CMoveItemCommand() override;

    void moveTo(const QString& newParent, int row);
    // Null when refused: no path, a path without object, an object that is no page, group or
    // block, a destination that cannot hold what is carried or that lies in a moved object.
    static CMoveItemCommand* moveBases(const QStringList& paths, const QString& newParent, int row,
                                       CUndoCommand* parentCommand);

    bool commandIsSimple() const { return m_paths.isEmpty(); }
    QList<unsigned int> commandIds() const override { return m_ids; }

    // The content model, read anew on every call.
    static CEditorContentModel* model();

protected:
    void undoImplementation() override;
    void redoImplementation() override;

private:
    QStringList m_paths;
    QList<unsigned int> m_ids;
    QString m_sourceParentPath;
    QString m_destParentPath;
    int m_sourceRow = 0;
    int m_destRow = 0;
    // Single form: the object's own path, where undo puts it back.
    QString m_sourcePath;
};
