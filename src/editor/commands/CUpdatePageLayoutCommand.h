#pragma once

#include "CUndoCommand.h"

class CEditorContentModel;

// Base of the commands that insert, remove, create and replace objects of the project tree;
// they change the tree only through the editable content model.
class CUpdatePageLayoutCommand : public CUndoCommand
{
public:
    explicit CUpdatePageLayoutCommand(CUndoCommand* parent = nullptr);

    // The editable content model, read anew on every call: the model may be replaced or gone.
    static CEditorContentModel* model();
};
