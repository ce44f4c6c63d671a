/*
 * Fixes the order in which a command and its children run, leaving subclasses only the two
 * implementation hooks to fill. Children can build on what the parent's step has set up, because
 * undo takes them back before that step is reversed.
 */
#include "CUndoCommand.h"

#include "CObjectPropertySelector.h"

namespace {
void resetPropertySelector()
{
    CObjectPropertySelector::instance()->setType(CObjectPropertySelector::None);
}
} // namespace

CUndoCommand::CUndoCommand(CUndoCommand* parent)
    : QUndoCommand(parent)
{
    resetPropertySelector();
}

CUndoCommand::CUndoCommand(const QString& text, CUndoCommand* parent)
    : QUndoCommand(parent)
{
    resetPropertySelector();
    setText(text);
}

CUndoCommand::~CUndoCommand() = default;

void CUndoCommand::undo()
{
    resetPropertySelector();
    // The Qt base class undoes the children from last to first.
    QUndoCommand::undo();
    undoImplementation();
}

void CUndoCommand::redo()
{
    resetPropertySelector();
    redoImplementation();
    QUndoCommand::redo();
}

QList<unsigned int> CUndoCommand::commandIds() const
{
    return {};
}

QList<unsigned int> CUndoCommand::selectIds() const
{
    // Descends through the whole subtree. A child that is a plain QUndoCommand has no ids to offer
    // and is skipped.
    QList<unsigned int> ids = commandIds();
    for (int i = 0; i < childCount(); ++i) {
        if (const auto* c = dynamic_cast<const CUndoCommand*>(child(i)))
            ids += c->selectIds();
    }
    return ids;
}

void CUndoCommand::undoImplementation() {}

void CUndoCommand::redoImplementation() {}
