#pragma once

// The gestures an author makes in the editor, built on the journey harness: each finds its
// target on the screen, clicks or types, and says whether it could.

#include "Journey.h"

#include <QColor>

class JourneyEditor : public JourneyProgram
{
public:
    explicit JourneyEditor(const QString& logName) : JourneyProgram(QStringLiteral("Quillora"), logName) {}

    // Clicks the widget with this object name (or a menu entry, row, tab or item: `kind`).
    bool clickNamed(const QString& name, const QString& kind = QStringLiteral("widget"));
    // Clicks the first entry of `kind` that shows `text`.
    bool clickText(const QString& kind, const QString& text);
    // Opens a menu of the menu bar by its object name and chooses the action with this name,
    // through the submenus named between them.
    bool chooseMenu(const QString& menu, const QStringList& path);
    // Opens a combo box by its object name and chooses the entry with this text.
    bool chooseInCombo(const QString& combo, const QString& text);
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
    // The cell of the Actions table's first row in `column` (1 source, 2 event, 3 target, 4 action).
    ScreenEntry scriptCell(int column);
    // Exports the open project for Windows through File > Export and a typed `output`, reads the
    // path that the editor's message names beside its "Show folder", and closes the message: the
    // path, or empty when no message named an archive that is there.
    QString exportForWindows(const QString& output);
    // The first entry that `test` accepts, waiting for one.
    ScreenEntry waitForEntry(const std::function<bool(const ScreenEntry&)>& test, int timeoutMs = 20000);
};

// Whether a Windows archive carries a project as its "Resources/data" package, with its model.
bool exportHoldsProject(const QString& archive);

// Lines that every editor run prints today and journeys do not judge.
QList<QRegularExpression> editorKnownLines();
