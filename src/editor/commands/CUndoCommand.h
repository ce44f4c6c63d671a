#pragma once

#include "CommandType.h"

#include <QList>
#include <QMetaType>
#include <QUndoCommand>

// Base of every edit command. redo() runs the command's own step before its children, undo()
// runs it after them; both, and every constructor, first reset the core's property selector.
class CUndoCommand : public QUndoCommand
{
public:
    explicit CUndoCommand(CUndoCommand* parent = nullptr);
    explicit CUndoCommand(const QString& text, CUndoCommand* parent = nullptr);
    ~CUndoCommand() override;

    void undo() final;
    void redo() final;
    int id() const final { return m_id; }

    // Ids of the document objects to select after this command ran.
    virtual QList<unsigned int> commandIds() const;
    // commandIds() of this command, then selectIds() of each child in order (duplicates kept).
    QList<unsigned int> selectIds() const;

protected:
    virtual void undoImplementation();
    virtual void redoImplementation();
    void setId(int id) { m_id = id; }

private:
    int m_id = NoMerge;
};

Q_DECLARE_METATYPE(CUndoCommand*)
