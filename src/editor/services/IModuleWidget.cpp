/*
 * Wires the widget's execCommand signal so the editor has the command before emit returns.
 */
#include "IModuleWidget.h"

IModuleWidget::IModuleWidget(IEditor* editor, QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
    , IModule(editor)
{
    connect(this, &IModuleWidget::execCommand, this,
            [this](CUndoCommand* command) { IModule::execCommand(command); }, Qt::DirectConnection);
}
