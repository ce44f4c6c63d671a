/*
 * Forwards a module's requests to the editor it was built with. Nothing is cached: each getter
 * asks the editor again, so a result is only as lasting as the editor's current state and should
 * be fetched anew after that changes.
 */
#include "IModule.h"

#include "CPageItem.h"
#include "IEditor.h"

IModule::IModule(IEditor* editor)
    : m_editor(editor)
{
}

CProject* IModule::project() const { return m_editor->project(); }
CMagazine* IModule::magazine() const { return m_editor->magazine(); }
CBase* IModule::currentBase() const { return m_editor->currentBase(); }
CPagesContainer* IModule::currentPagesContainer() const { return m_editor->currentPagesContainer(); }
CPage* IModule::currentPage() const { return m_editor->currentPage(); }
CBlock* IModule::currentBlock() const { return m_editor->currentBlock(); }
CBlockGroup* IModule::currentGroup() const { return m_editor->currentGroup(); }
// Null when the current object is not a CPageItem, and also when there is none, as qobject_cast
// passes null through.
CPageItem* IModule::currentPageItem() const { return qobject_cast<CPageItem*>(m_editor->currentBase()); }
QStringList IModule::selectedPaths() const { return m_editor->selectedPaths(); }
CBindingProcessor* IModule::bindingProcessor() const { return m_editor->bindingProcessor(); }

CEditorDataProcessor* IModule::dataProcessor() const { return m_editor->dataProcessor(); }
void IModule::execCommand(CUndoCommand* command) { m_editor->execCommand(command); }
