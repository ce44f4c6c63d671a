#pragma once

#include "CEditorUtils.h"

#include <QPointer>
#include <QVariant>

class CUndoCommand;

// Marks a control while the program writes into it ("programmaticalChange") or while a user edit
// of it runs through the undo stack ("reactiveChange"), so that its handlers can tell those
// changes from the user's own. A guard marks its object for its lifetime; at its end the mark
// takes back the value it had before, so nested marks of the same kind stay set until the
// outermost one ends.
class CEditorUtils::ChangeHelper
{
public:
    enum Reason { UserChange = 0, ProgrammaticalChange = 1, ReactiveChange = 2 };

    ChangeHelper(QObject* object, Reason reason);
    virtual ~ChangeHelper();
    ChangeHelper(const ChangeHelper&) = delete;
    ChangeHelper& operator=(const ChangeHelper&) = delete;

    // ProgrammaticalChange when "programmaticalChange" is true, else ReactiveChange when
    // "reactiveChange" is true, else UserChange.
    static Reason getReason(const QObject* object);
    // Writes the property under a programmatic mark, only when its value differs from `value`.
    static bool setProgrammatically(QObject* object, const char* name, const QVariant& value);
    // The same with the control's value property (CEditorUtils::getObjectUserProperty).
    static bool setProgrammatically(QObject* object, const QVariant& value);
    // Runs the command through the editor under a reactive mark. Without an editor the command
    // is deleted unrun.
    static bool setFromUser(QObject* object, CUndoCommand* command);

private:
    QPointer<QObject> m_object;
    const char* m_mark = nullptr;
    bool m_previous = false;
};
