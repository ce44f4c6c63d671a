#pragma once

#include "CUndoCommand.h"

#include <memory>

class QUndoStack;

// The edits a dialog made on its own undo stack, taken into the document's history as one step
// when the dialog is confirmed. They are in effect already: the step's first redo (its push)
// changes nothing; undo takes back every edit the dialog had in effect, newest first, and a
// later redo makes them again. Edits the dialog had undone stay out.
class CDialogEditsCommand : public CUndoCommand
{
public:
    CDialogEditsCommand(const QString& text, std::unique_ptr<QUndoStack> edits);
    ~CDialogEditsCommand() override;

protected:
    void redoImplementation() override;
    void undoImplementation() override;

private:
    std::unique_ptr<QUndoStack> m_edits;
    int m_applied = 0;
};
