/*
 * Converts the blocks at the paths to another delegate type and back. setNewType has to run before
 * the first redo: it records each block's type, property values and map model, and blocks without
 * a record are skipped. Redo carries selected values across with the rule for the pair of types,
 * while undo ignores those rules and writes the recorded state back.
 */
#include "CTransformBlockCommand.h"

#include "CBlockProcessor.h"
#include "CGeneratedClass.h"
#include "CGenericMapModel.h"
#include "CProject.h"
#include "CTransformCarryTable.h"

#include <algorithm>

CTransformBlockCommand::CTransformBlockCommand(QStringList paths, CUndoCommand* parent)
    : CUndoCommand(tr("Convert"), parent), m_paths(std::move(paths))
{
    setId(TransformBlockCommandType);
}

// Defined here because CGenericMapModel is a complete type in this file, which the unique_ptr in a
// record needs in order to delete it.
CTransformBlockCommand::~CTransformBlockCommand() = default;

CBlock* CTransformBlockCommand::getBlockByPath(const QString& path) const
{
    CProject* project = CProject::instance();
    return project ? project->blockByPath(path) : nullptr;
}

void CTransformBlockCommand::setNewType(CBlock::DelegateEnum type)
{
    for (const QString& path : qAsConst(m_paths)) {
        CBlock* block = getBlockByPath(path);
        if (!block)
            continue;
        SavedRecord record;
        record.mapModel = std::make_unique<CGenericMapModel>();
        // A copy of the contents, so that later changes to the block's own model do not reach the
        // record.
        record.mapModel->copyData(block->processor()->mapModel());
        record.oldType = block->delegateType();
        if (const CGeneratedClass* delegate = block->delegate()) {
            // Stored in index order, because undo writes the values back by the same index.
            for (int i = 0; i < delegate->propertiesCount(); ++i)
                record.oldValues.append(delegate->getProperty(i));
        }
        // A path given twice keeps the record made last.
        m_records[path] = std::move(record);
    }
    m_newType = type;
}

QStringList CTransformBlockCommand::movedProperties(CBlock* block, CBlock::DelegateEnum from,
                                                    CBlock::DelegateEnum to)
{
    const CTransformCarryTable::Rule* rule = CTransformCarryTable::find(from, to);
    // A pair of types without a rule carries nothing, and setNewProperties then writes nothing
    // either.
    return rule ? rule->read(block) : QStringList();
}

void CTransformBlockCommand::setNewProperties(QStringList values, CBlock* block, CBlock::DelegateEnum from,
                                              CBlock::DelegateEnum to)
{
    if (const CTransformCarryTable::Rule* rule = CTransformCarryTable::find(from, to))
        rule->write(values, block);
}

void CTransformBlockCommand::changeKind(CBlock* block, CBlock::DelegateEnum type)
{
    block->processor()->setTransform(type);
    block->setDelegateType(type);
    block->changeDelegateType();
}

void CTransformBlockCommand::redoImplementation()
{
    // A path without a block is left out and the others still convert; a block that had no
    // record when the command was set up is left alone, as undo could not restore it.
    for (const QString& path : qAsConst(m_paths)) {
        CBlock* block = getBlockByPath(path);
        // find() is used because operator[] would add an empty record for an unknown path, which
        // undo would then take for a real one.
        if (!block || m_records.find(path) == m_records.end())
            continue;
        const CBlock::DelegateEnum oldType = block->delegateType();
        // Has to be read before changeKind, while the block is still of the old type; the values
        // are written once it has the new one.
        const QStringList carried = movedProperties(block, oldType, m_newType);
        changeKind(block, m_newType);
        setNewProperties(carried, block, oldType, m_newType);
    }
}

void CTransformBlockCommand::undoImplementation()
{
    for (const QString& path : qAsConst(m_paths)) {
        CBlock* block = getBlockByPath(path);
        const auto found = m_records.find(path);
        if (!block || found == m_records.end())
            continue;
        const SavedRecord& record = found->second;
        // The type goes back first, so that the recorded values meet a delegate of the type they
        // were read from.
        changeKind(block, record.oldType);
        if (CGeneratedClass* delegate = block->delegate()) {
            // The smaller count keeps both sides in range: with 12 recorded values and 10
            // properties, indices 0 to 9 are written.
            const int count = std::min(delegate->propertiesCount(), int(record.oldValues.size()));
            for (int i = 0; i < count; ++i)
                delegate->setProperty(i, record.oldValues.at(i));
        }
        // The model is fetched after the type change and filled by copying, so the record stays
        // whole for another undo after a redo.
        if (CGenericMapModel* model = block->processor()->mapModel())
            model->copyData(record.mapModel.get());
    }
}
