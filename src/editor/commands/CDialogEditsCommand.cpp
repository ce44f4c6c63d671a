/*
 * Moves a dialog's own undo stack between its start and its confirmed index.
 */
#include "CDialogEditsCommand.h"

#include <QUndoStack>

// The index is read from m_edits because `edits` has already been moved from; this relies on
// m_edits being declared before m_applied.
CDialogEditsCommand::CDialogEditsCommand(const QString& text, std::unique_ptr<QUndoStack> edits)
    : CUndoCommand(text), m_edits(std::move(edits)), m_applied(m_edits ? m_edits->index() : 0)
{
}

CDialogEditsCommand::~CDialogEditsCommand() = default;

void CDialogEditsCommand::redoImplementation()
{
    if (m_edits)
        m_edits->setIndex(m_applied);
}

void CDialogEditsCommand::undoImplementation()
{
    if (m_edits)
        m_edits->setIndex(0);
}
