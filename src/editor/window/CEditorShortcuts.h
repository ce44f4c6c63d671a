#pragma once

#include <QString>

class QAction;
class QWidget;

// The main window's shortcuts, shortcut contexts and the tooltips that show them, as tables.
// The form's actions and buttons are found by object name under the window.
class CEditorShortcuts
{
public:
    // Sets every shortcut and context of the tables, then the tooltips (which read the shortcuts).
    static void apply(QWidget* window);
    // The action's text, a blank and its shortcut in portable form (a trailing blank without one).
    static QString textAndShortcut(const QAction* action);
};
