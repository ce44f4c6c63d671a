#include "CEditorUtilsChangeHelper.h"

#include "CUndoCommand.h"
#include "IEditor.h"

namespace {

const char programmaticalMark[] = "programmaticalChange";
const char reactiveMark[] = "reactiveChange";

} // namespace

CEditorUtils::ChangeHelper::ChangeHelper(QObject* object, Reason reason) : m_object(object)
{
    if (reason == ProgrammaticalChange)
        m_mark = programmaticalMark;
    else if (reason == ReactiveChange)
        m_mark = reactiveMark;
    if (!m_object || !m_mark)
        return;
    m_previous = m_object->property(m_mark).toBool();
    m_object->setProperty(m_mark, true);
}

CEditorUtils::ChangeHelper::~ChangeHelper()
{
    // Back to the value found on entry, not to false: an inner guard must not end the mark of
    // an outer one, or the outer guard's later writes would come back as user edits.
    if (m_object && m_mark)
        m_object->setProperty(m_mark, m_previous);
}

CEditorUtils::ChangeHelper::Reason CEditorUtils::ChangeHelper::getReason(const QObject* object)
{
    if (!object)
        return UserChange;
    if (object->property(programmaticalMark).toBool())
        return ProgrammaticalChange;
    if (object->property(reactiveMark).toBool())
        return ReactiveChange;
    return UserChange;
}

bool CEditorUtils::ChangeHelper::setProgrammatically(QObject* object, const char* name, const QVariant& value)
{
    if (!object)
        return true;
    // An object without such a property reads an invalid value, which differs from any valid
    // one: the write is then attempted, and ignored by the object.
    if (object->property(name) == value)
        return true;
    ChangeHelper guard(object, ProgrammaticalChange);
    object->setProperty(name, value);
    return true;
}

bool CEditorUtils::ChangeHelper::setProgrammatically(QObject* object, const QVariant& value)
{
    return setProgrammatically(object, CEditorUtils::getObjectUserProperty(object), value);
}

bool CEditorUtils::ChangeHelper::setFromUser(QObject* object, CUndoCommand* command)
{
    // Without an editor (before the main window exists, or while it is being destroyed) there
    // is no undo stack to own the command.
    if (!IEditor::instance) {
        delete command;
        return true;
    }
    ChangeHelper guard(object, ReactiveChange);
    IEditor::instance->execCommand(command);
    return true;
}
