#pragma once

// The open project with one page ("0") holding a group ("0 0") and two text blocks ("0 1" and
// "0 2"), an editor whose undo stack takes the real property commands, and a binding processor
// that the editor offers. Nothing is selected until a test says so.

#include "CBindingProcessor.h"
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CEditorBinder.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "FakeEditor.h"

#include <memory>

struct BindingFixture
{
    BindingFixture() : project(std::make_unique<CProject>(nullptr, true))
    {
        page = new CPage(QStringLiteral("Cover"));
        project->magazine()->insertChild(page, -1);
        group = new CBlockGroup(page);
        blockA = new CBlock(CBlock::DelegateArticle, page);
        blockB = new CBlock(CBlock::DelegateArticle, page);
        processor = std::make_unique<CBindingProcessor>();
        editor.processor = processor.get();
        IEditor::instance = &editor;
        CEditorBinder::editor = &editor;
    }

    ~BindingFixture()
    {
        // Binders go before the objects they watch, as the editor's processor goes with it.
        processor.reset();
        IEditor::instance = nullptr;
        CEditorBinder::editor = nullptr;
    }

    BindingFixture(const BindingFixture&) = delete;
    BindingFixture& operator=(const BindingFixture&) = delete;

    void selectGroupAndBlocks()
    {
        editor.selectedGroups = QStringList{group->path()};
        editor.selectedBlocks = QStringList{blockA->path(), blockB->path()};
        editor.selection = editor.selectedGroups + editor.selectedBlocks;
    }

    static int index(const CAbstractGeneratedClass* object, const char* name)
    {
        for (int i = 0; i < object->propertiesCount(); ++i) {
            if (object->propertyName(i) == QLatin1String(name))
                return i;
        }
        return -1;
    }

    std::unique_ptr<CProject> project;
    CPage* page = nullptr;
    CBlockGroup* group = nullptr;
    CBlock* blockA = nullptr;
    CBlock* blockB = nullptr;
    FakeEditor editor;
    std::unique_ptr<CBindingProcessor> processor;
};
