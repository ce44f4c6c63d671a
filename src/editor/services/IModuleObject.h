#pragma once

#include "CUndoCommand.h"
#include "IModule.h"

#include <QObject>

// Mix-in for editor modules that are objects: a module hands a finished command to the
// editor by emitting execCommand, which its constructor forwards to IModule::execCommand.
class IModuleObject : public QObject, public IModule
{
    Q_OBJECT
public:
    IModuleObject(IEditor* editor, QObject* parent);

signals:
    void execCommand(CUndoCommand* command);
};
