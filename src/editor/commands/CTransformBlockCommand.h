#pragma once

#include "CBlock.h"
#include "CUndoCommand.h"

#include <QCoreApplication>
#include <QStringList>

#include <map>
#include <memory>

class CGenericMapModel;

// Converts blocks to another widget kind in one undo step ("Convert"), carrying their main
// content across where both kinds have it. Everything a block had before is kept, so undo
// gives each block its old kind, its old settings and its map points back.
class CTransformBlockCommand : public CUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(CTransformBlockCommand)

public:
    explicit CTransformBlockCommand(QStringList paths, CUndoCommand* parent = nullptr);
    ~CTransformBlockCommand() override;

    // Saves the state of every block, then sets the target kind; called once, before the push.
    void setNewType(CBlock::DelegateEnum type);
    CBlock::DelegateEnum newType() const { return m_newType; }
    QStringList paths() const { return m_paths; }

    CBlock* getBlockByPath(const QString& path) const;
    // The strings to carry from `block`, of kind `from`, to kind `to`.
    QStringList movedProperties(CBlock* block, CBlock::DelegateEnum from, CBlock::DelegateEnum to);
    // Writes carried strings into the block's content of the new kind.
    void setNewProperties(QStringList values, CBlock* block, CBlock::DelegateEnum from, CBlock::DelegateEnum to);

protected:
    void redoImplementation() override;
    void undoImplementation() override;

private:
    struct SavedRecord
    {
        std::unique_ptr<CGenericMapModel> mapModel;
        CBlock::DelegateEnum oldType = CBlock::DelegateNone;
        QStringList oldValues;
    };

    static void changeKind(CBlock* block, CBlock::DelegateEnum type);

    QStringList m_paths;
    std::map<QString, SavedRecord> m_records;
    CBlock::DelegateEnum m_newType = CBlock::DelegateNone;
};
