#pragma once

#include "CEditor.h"
#include "CInspector.h"

#include <QObject>

// Builds the editor's inspector panels and joins them to the editor's selection signals. The
// editor connects its binding processor to the same signals first, so a scope's old binders
// are gone before a panel binds its controls to the new object.
class CInspectorFactory
{
public:
    // A new panel of the kind, already joined to the editor: a child of `dock` when given, where it
    // stays, else a tool window of the editor's.
    static CInspector* createInspector(CEditor* editor, IInspector::Type type, QWidget* dock = nullptr)
    {
        auto* panel = new CInspector(editor, type, dock ? dock : editor);
        connectPanel(editor, panel);
        return panel;
    }

    // Connects the editor's current object, pages container and page and the group position to
    // the panel's slots, in that order.
    template <class Panel>
    static void connectPanel(CEditor* editor, Panel* panel)
    {
        QObject::connect(editor, &CEditor::currentBaseChanged, panel, &Panel::whenCurrentBaseChanged);
        QObject::connect(editor, &CEditor::currentPagesContainerChanged, panel,
                         &Panel::whenCurrentPagesContainerChanged);
        QObject::connect(editor, &CEditor::currentPageChanged, panel, &Panel::whenCurrentPageChanged);
        QObject::connect(editor, &CEditor::groupXChanged, panel, &Panel::whenGroupXChanged);
        QObject::connect(editor, &CEditor::groupYChanged, panel, &Panel::whenGroupYChanged);
    }
};
