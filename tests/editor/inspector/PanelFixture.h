#pragma once

// The docked inspector on a fake editor: the open project holds the master page ("0") and a
// page ("1") with a group ("1 0") that holds a block ("1 0 0"), and the blocks "1 1" (text),
// "1 2" (video), "1 3" (form control) and "1 4" (web page). The editor offers a binding processor, one prototype
// block per widget kind and the preview settings; it connects the selection signals the way
// the main window does, the processor's scope slots before the panel's.

#include "CBindingProcessor.h"
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CContentController.h"
#include "CEditorBinder.h"
#include "CEditorProperties.h"
#include "CInspector.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "FakeEditor.h"

#include <QApplication>

#include <memory>

struct PanelFixture
{
    PanelFixture()
    {
        CContentController::prepare(qApp, CContentController::Editor);
        project = std::make_unique<CProject>(nullptr, true);
        magazine = project->magazine();
        master = new CPage(QStringLiteral("Master"));
        magazine->insertChild(master, -1);
        page = new CPage(QStringLiteral("Cover"));
        magazine->insertChild(page, -1);
        group = new CBlockGroup(page);
        inner = new CBlock(CBlock::DelegateArticle, group);
        text = new CBlock(CBlock::DelegateArticle, page);
        video = new CBlock(CBlock::DelegateVideo, page);
        controls = new CBlock(CBlock::DelegateControls, page);
        web = new CBlock(CBlock::DelegateWeb, page);
        for (int kind = 0; kind < 27; ++kind)
            prototypeBlocks.append(new CBlock(CBlock::DelegateEnum(kind)));
        processor = std::make_unique<CBindingProcessor>();
        settings = std::make_unique<CEditorProperties>();
        editor.processor = processor.get();
        editor.magazineObject = magazine;
        editor.prototypes = &prototypeBlocks;
        editor.settings = settings.get();
        IEditor::instance = &editor;
        CEditorBinder::editor = &editor;
        panel = std::make_unique<CInspector>(&editor, IInspector::AllInOne, nullptr);
        panel->setPrompt([this](const CInspector::Prompt& prompt) {
            prompts.append(prompt);
            return answer;
        });
    }

    ~PanelFixture()
    {
        panel.reset();
        processor.reset();
        qDeleteAll(prototypeBlocks);
        IEditor::instance = nullptr;
        CEditorBinder::editor = nullptr;
    }

    PanelFixture(const PanelFixture&) = delete;
    PanelFixture& operator=(const PanelFixture&) = delete;

    // Makes `base` current and selects `selection` (the current object alone by default), then
    // emits what the main window emits, in its order.
    void select(CBase* base, QList<CBase*> selection = {})
    {
        if (selection.isEmpty() && base)
            selection = {base};
        CPage* oldPage = editor.currentPage();
        editor.current = base;
        editor.selection.clear();
        editor.selectedPages.clear();
        editor.selectedGroups.clear();
        editor.selectedBlocks.clear();
        for (CBase* object : selection) {
            editor.selection.append(object->path());
            if (object->objectType() == CEnums::ObjectTypePage)
                editor.selectedPages.append(object->path());
            else if (object->objectType() == CEnums::ObjectTypeGroup)
                editor.selectedGroups.append(object->path());
            else if (object->objectType() == CEnums::ObjectTypeBlock)
                editor.selectedBlocks.append(object->path());
        }
        processor->whenCurrentBaseChanged();
        panel->whenCurrentBaseChanged();
        if (editor.currentPage() != oldPage) {
            processor->whenCurrentPagesContainerChanged();
            panel->whenCurrentPagesContainerChanged();
            processor->whenCurrentPageChanged();
            panel->whenCurrentPageChanged();
        }
    }

    template <typename T> T* field(const char* name) const { return panel->findChild<T*>(QLatin1String(name)); }

    std::unique_ptr<CProject> project;
    CMagazine* magazine = nullptr;
    CPage* master = nullptr;
    CPage* page = nullptr;
    CBlockGroup* group = nullptr;
    CBlock* inner = nullptr;
    CBlock* text = nullptr;
    CBlock* video = nullptr;
    CBlock* controls = nullptr;
    CBlock* web = nullptr;
    QList<CBlock*> prototypeBlocks;
    FakeEditor editor;
    std::unique_ptr<CBindingProcessor> processor;
    std::unique_ptr<CEditorProperties> settings;
    std::unique_ptr<CInspector> panel;
    QList<CInspector::Prompt> prompts;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};
