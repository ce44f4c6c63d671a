#pragma once

#include "CUndoCommand.h"

#include <memory>
#include <vector>

class CAbstractGeneratedClassCommand;

// One author's edit that changes the same control's property over several kinds of objects
// (the selected groups and the selected blocks, say): one undo step for all of them. It runs
// its commands in order and undoes them in reverse, and takes the first one's text. Two such
// edits merge when their commands merge pair by pair, so dragging a value stays one step.
class CPropertyEditGroupCommand : public CUndoCommand
{
public:
    // Outside the property command ids, so that a group merges only with a group.
    static constexpr int GroupCommandId = 1000;

    // Takes ownership of the commands, which must have no parent.
    explicit CPropertyEditGroupCommand(std::vector<std::unique_ptr<CAbstractGeneratedClassCommand>> commands);
    ~CPropertyEditGroupCommand() override;

    bool mergeWith(const QUndoCommand* other) override;
    QList<unsigned int> commandIds() const override;

    int commandCount() const { return static_cast<int>(m_commands.size()); }
    const CAbstractGeneratedClassCommand* command(int index) const;

protected:
    void undoImplementation() override;
    void redoImplementation() override;

private:
    std::vector<std::unique_ptr<CAbstractGeneratedClassCommand>> m_commands;
};
