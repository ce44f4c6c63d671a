#pragma once

// The gestures an author makes in the editor, built on the journey harness: each finds its
// target on the screen, clicks or types, and says whether it could.

#include "Journey.h"

#include <QColor>

class JourneyEditor : public JourneyProgram
{
public:
    explicit JourneyEditor(const QString& logName) : JourneyProgram(QStringLiteral("Quillora"), logName) {}

    // Clicks the widget with this object name (or a menu entry, row, tab or item: `kind`), once
    // it is enabled.
    bool clickNamed(const QString& name, const QString& kind = QStringLiteral("widget"));
    // Clicks the first enabled entry of `kind` that shows `text`.
    bool clickText(const QString& kind, const QString& text);
    // Starts play with the live view's Play button; true once the window fills the screen.
    bool startPlay();
    // Ends play with Escape; true once the window has its own place back, where the menu bar and
    // the tree can be clicked again.
    bool stopPlay();
    // Opens a menu of the menu bar by its object name and chooses the action with this name,
    // through the submenus named between them.
    bool chooseMenu(const QString& menu, const QStringList& path);
    // Opens a combo box by its object name and chooses the entry with this text.
    bool chooseInCombo(const QString& combo, const QString& text);
    // Opens the combo box shown at `box` and chooses the entry with this text.
    bool chooseInList(const ScreenEntry& box, const QString& text);
    // Chooses the entries of an open menu and its submenus, by their texts, in order.
    bool chooseInMenu(const QStringList& path);
    // In an open chooser (a cell's list with a filter line) types the last of `path` and clicks
    // the entry that shows it below the entries of the path before it (an object under its page).
    bool chooseInChooser(const QStringList& path);
    // Answers an open file dialog with a typed path.
    bool answerFileDialog(const QString& path);
    // Cancels the new-project wizard that a start without a project shows.
    bool closeWizard();
    // Opens a project file through File > Open and a typed path; true once the title names it and
    // the editor is ready for the next step.
    bool openProject(const QString& file);
    // Clicks into the field with this object name, selects what it holds and types `text`.
    bool typeInto(const QString& name, const QString& text);
    // The window title of the main window.
    QString title();
    // The rows of the content tree, as shown.
    QStringList treeRows();
    // Picks a colour in the colour dialog that `swatch` opens.
    bool pickColour(const QString& swatch, const QColor& colour);
    // The page items the live view shows, by object name ("pageItem_<id>").
    QStringList pageItems();
    // Clicks a toolbar button that adds an item, does what it asks for (`answer`: a menu entry, a
    // file), and returns the new item's object name.
    QString addItem(const QString& button, const std::function<bool()>& answer = {});

    // The Actions panel.
    // The cell in `column` (1 source, 2 event, 3 target, 4 action) of the Actions table's row
    // being edited: the selected row, or the first when none is.
    ScreenEntry scriptCell(int column);
    // Adds an entry for the object the editor has current, picks `event` from the entry's list,
    // the target in its chooser (`target`: the page, then the object on it) and the action through
    // its menus (`action`: the menu entries in order); true once the row shows the action.
    bool addScriptEntry(const QString& event, const QStringList& target, const QStringList& action);
    // The argument editors that the detail tab in front shows, from the left: the action's own
    // arguments on "Arguments"; the condition's first operand, operator and second operand on
    // "IF (condition)".
    QList<ScreenEntry> argumentEditors();
    // A widget of the argument editor at `position` of the tab in front: the one with this object
    // name ("type", "conditionOperator", "arithmeticComboBox"), or the value widget of this class
    // ("QLineEdit", "QComboBox"), which has no name.
    ScreenEntry argumentWidget(int position, const QString& what);
    // Chooses the type of the argument at `position` ("Const", "Property", "Script code").
    bool chooseArgumentType(int position, const QString& type);
    // Types `text` into the text field of the argument at `position` and leaves it with Tab.
    bool typeArgument(int position, const QString& text);
    // Makes the argument at `position` a property of an object, both chosen through their menus.
    bool chooseArgumentProperty(int position, const QStringList& object, const QStringList& property);
    // Exports the open project for Windows through File > Export and a typed `output`, reads the
    // path that the editor's message names beside its "Show folder", and closes the message: the
    // path, or empty when no message named an archive that is there.
    QString exportForWindows(const QString& output);
    // Clicks the first entry that `matches` and is enabled, waiting for one.
    bool clickEnabled(const std::function<bool(const ScreenEntry&)>& matches);
    // The first entry that `test` accepts, waiting for one.
    ScreenEntry waitForEntry(const std::function<bool(const ScreenEntry&)>& test, int timeoutMs = kHangMs);

private:
    // Where the window stood in play, filling the screen.
    QRect m_playing;
};

// Whether a Windows archive carries a project as its "Resources/data" package, with its model.
bool exportHoldsProject(const QString& archive);

// Lines that every editor run prints today and journeys do not judge.
QList<QRegularExpression> editorKnownLines();
