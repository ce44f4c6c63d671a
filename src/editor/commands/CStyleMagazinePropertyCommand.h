#pragma once

#include "CAbstractGeneratedClassCommand.h"

#include <QPointer>

class CStyleMagazine;

// Sets a property of the project style that the command holds (the empty path).
class CStyleMagazinePropertyCommand : public CAbstractGeneratedClassCommand
{
public:
    explicit CStyleMagazinePropertyCommand(CStyleMagazine* style, CUndoCommand* parent = nullptr);

    CStyleMagazine* style() const;

protected:
    CAbstractGeneratedClass* getBaseByPath(const QString& path) const override;
    void updateCommandName() override;
    bool canMerge() const override;
    bool hasSameTarget(const CAbstractGeneratedClassCommand* other) const override;

private:
    QPointer<CStyleMagazine> m_style;
};
