/*
 * Gives layout commands the shared editable model through a static lookup, storing no pointer.
 */
#include "CUpdatePageLayoutCommand.h"

#include "CEditorContentModel.h"

CUpdatePageLayoutCommand::CUpdatePageLayoutCommand(CUndoCommand* parent) : CUndoCommand(parent) {}

CEditorContentModel* CUpdatePageLayoutCommand::model() { return CEditorContentModel::m_editableInstance; }
