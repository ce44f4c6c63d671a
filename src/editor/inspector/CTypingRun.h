#pragma once

#include <QObject>

// The runs of keystrokes in the text and number fields of the inspector and the Actions panel. A
// run lasts while the author types into one field and ends when the focus leaves it, when the
// project is saved and when an edit is undone or redone; the edits of one run make one undo
// step. What is typed into such a field is on the editor's undo stack, so its undo and redo keys
// go there too: the field's own history would take back, in one go, everything typed since it
// was filled, across saves, as a new edit that leaves nothing to redo.
class CTypingRun : public QObject
{
    Q_OBJECT

public:
    // The run `field` is in, begun now when it is in none; 0 for a control that takes no typing
    // (a check box, a list, a colour).
    static quint64 of(QObject* field);
    // `field` edits the document: its runs are watched from now on, and its undo and redo keys
    // are the editor's. Nothing for a control that takes no typing.
    static void watch(QObject* field);
    // Every run ends now: what is typed next is another undo step.
    static void endAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CTypingRun(QObject* parent);
    static CTypingRun* watcher();
};
