/*
 * Wires the execCommand signal so the editor has the command before emit returns.
 */
#include "IModuleObject.h"

IModuleObject::IModuleObject(IEditor* editor, QObject* parent)
    : QObject(parent)
    , IModule(editor)
{
    connect(this, &IModuleObject::execCommand, this,
            [this](CUndoCommand* command) { IModule::execCommand(command); }, Qt::DirectConnection);
}
