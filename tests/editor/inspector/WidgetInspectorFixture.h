#pragma once

// The widget inspector on the open project of BindingFixture: blocks of any kind are added to
// its page, a test selects some of them and makes one current, and the refresh runs as the
// editor runs it (the processor's scope first, then the panel).

#include "BindingFixture.h"
#include "CInspectorWidget.h"
#include "WidgetInspectorForm.h"

#include <QList>

#include <memory>

struct WidgetInspectorFixture
{
    WidgetInspectorFixture() { panel = std::make_unique<CInspectorWidget>(&f.editor, IInspector::Widget, nullptr); }

    ~WidgetInspectorFixture() { panel.reset(); }

    WidgetInspectorFixture(const WidgetInspectorFixture&) = delete;
    WidgetInspectorFixture& operator=(const WidgetInspectorFixture&) = delete;

    CBlock* add(int kind) { return new CBlock(CBlock::DelegateEnum(kind), f.page); }

    // Selects the blocks, makes `current` the current block and refreshes the panel.
    void select(const QList<CBlock*>& blocks, CBlock* current)
    {
        f.editor.selection.clear();
        f.editor.selectedDelegates.clear();
        for (CBlock* block : blocks) {
            f.editor.selection << block->path();
            f.editor.selectedDelegates[int(block->delegateType())] << block->path();
        }
        f.editor.selectedBlocks = f.editor.selection;
        f.editor.current = current;
        f.processor->whenCurrentBaseChanged();
        panel->whenCurrentBaseChanged();
    }

    void show(CBlock* block) { select({block}, block); }

    Ui::CInspectorWidget* ui() const { return panel->form(); }

    BindingFixture f;
    std::unique_ptr<CInspectorWidget> panel;
};
