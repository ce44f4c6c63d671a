#pragma once

#include "CAbstractGeneratedClassCommand.h"

// Sets a property of one font slot of the styles of the document objects at the paths.
// Family and colour merge while dragged, whatever their type.
class CStyleFontPropertyCommand : public CAbstractGeneratedClassCommand
{
public:
    CStyleFontPropertyCommand(const QStringList& paths, int fontIndex, CUndoCommand* parent = nullptr);

    int fontIndex() const { return m_fontIndex; }

protected:
    CAbstractGeneratedClass* getBaseByPath(const QString& path) const override;
    void updateCommandName() override;
    bool canMerge() const override;
    bool hasSameTarget(const CAbstractGeneratedClassCommand* other) const override;

private:
    int m_fontIndex = 0;
};
