#pragma once

#include "CUndoCommand.h"
#include "IModule.h"

#include <QWidget>

// Mix-in for editor modules that are widgets: a module hands a finished command to the
// editor by emitting execCommand, which its constructor forwards to IModule::execCommand.
class IModuleWidget : public QWidget, public IModule
{
    Q_OBJECT
public:
    IModuleWidget(IEditor* editor, QWidget* parent);

signals:
    void execCommand(CUndoCommand* command);
};
