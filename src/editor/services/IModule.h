/*
 * Gives editor modules short access to the editor's project, current objects, selection and
 * command entry through one stored pointer.
 */
#pragma once

class CBase;
class CBindingProcessor;
class CEditorDataProcessor;
class CBlock;
class CBlockGroup;
class CMagazine;
class CPage;
class CPageItem;
class CPagesContainer;
class CProject;
class CUndoCommand;
class IEditor;

#include <QStringList>

// A module bound to one editor for its whole life; the forwards below are plain calls.
class IModule
{
public:
    explicit IModule(IEditor* editor);

    CProject* project() const;
    CMagazine* magazine() const;
    CBase* currentBase() const;
    CPagesContainer* currentPagesContainer() const;
    CPage* currentPage() const;
    CBlock* currentBlock() const;
    CBlockGroup* currentGroup() const;
    CPageItem* currentPageItem() const;
    QStringList selectedPaths() const;
    CBindingProcessor* bindingProcessor() const;
    CEditorDataProcessor* dataProcessor() const;
    void execCommand(CUndoCommand* command);

protected:
    // Not owned. The forwards dereference it unchecked, so the constructor needs a non-null editor
    // that outlives every later call.
    IEditor* m_editor = nullptr;
};
