/*
 * Bundles several property commands into a single undo step and passes redo, undo and merging on
 * to them. Merging runs in two passes, first asking each pair whether it accepts and only then
 * changing anything. The group's text is taken from the first command and refreshed after a merge.
 */
#include "CPropertyEditGroupCommand.h"

#include "CAbstractGeneratedClassCommand.h"

CPropertyEditGroupCommand::CPropertyEditGroupCommand(
    std::vector<std::unique_ptr<CAbstractGeneratedClassCommand>> commands)
    : m_commands(std::move(commands))
{
    // QUndoStack tries mergeWith only between neighbours whose ids are equal and not -1.
    setId(GroupCommandId);
    if (!m_commands.empty())
        setText(m_commands.front()->text());
}

CPropertyEditGroupCommand::~CPropertyEditGroupCommand() = default;

const CAbstractGeneratedClassCommand* CPropertyEditGroupCommand::command(int index) const
{
    return index >= 0 && index < commandCount() ? m_commands.at(static_cast<size_t>(index)).get() : nullptr;
}

bool CPropertyEditGroupCommand::mergeWith(const QUndoCommand* other)
{
    const auto* newer = dynamic_cast<const CPropertyEditGroupCommand*>(other);
    // Pairs are matched by position, so groups of different length have no counterpart for some
    // commands.
    if (!newer || newer->m_commands.size() != m_commands.size())
        return false;
    // All or nothing: a half-merged group would redo values of an edit that is a step of its own.
    for (size_t i = 0; i < m_commands.size(); ++i) {
        if (!m_commands[i]->acceptsMerge(newer->m_commands[i].get()))
            return false;
    }
    for (size_t i = 0; i < m_commands.size(); ++i)
        m_commands[i]->mergeWith(newer->m_commands[i].get());
    setText(m_commands.front()->text());
    return true;
}

QList<unsigned int> CPropertyEditGroupCommand::commandIds() const
{
    QList<unsigned int> ids;
    for (const auto& command : m_commands)
        ids += command->selectIds();
    return ids;
}

void CPropertyEditGroupCommand::redoImplementation()
{
    for (const auto& command : m_commands)
        command->redo();
}

void CPropertyEditGroupCommand::undoImplementation()
{
    // Reverse order lets each command undo from the state its own redo left behind.
    for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it)
        (*it)->undo();
}
