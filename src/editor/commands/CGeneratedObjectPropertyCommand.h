#pragma once

#include "CAbstractGeneratedClassCommand.h"

#include <QPointer>

// Sets a property of one object that the command holds (a settings object of the document or
// of the editor), whatever the path.
class CGeneratedObjectPropertyCommand : public CAbstractGeneratedClassCommand
{
public:
    explicit CGeneratedObjectPropertyCommand(CAbstractGeneratedClass* object, CUndoCommand* parent = nullptr);

    CAbstractGeneratedClass* object() const;

protected:
    CAbstractGeneratedClass* getBaseByPath(const QString& path) const override;
    void updateCommandName() override;
    bool hasSameTarget(const CAbstractGeneratedClassCommand* other) const override;

private:
    QPointer<CAbstractGeneratedClass> m_object;
};
