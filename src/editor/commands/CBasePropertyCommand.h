#pragma once

#include "CAbstractGeneratedClassCommand.h"

#include <QCoreApplication>

class CBase;

// Sets a property of document objects (the project, pages, groups, blocks) addressed by path.
// The width and height of a page item (indices 6 and 7) also set its cached size.
class CBasePropertyCommand : public CAbstractGeneratedClassCommand
{
    Q_DECLARE_TR_FUNCTIONS(CBasePropertyCommand)

public:
    explicit CBasePropertyCommand(CBase* base, CUndoCommand* parent = nullptr);
    explicit CBasePropertyCommand(const QStringList& paths, CUndoCommand* parent = nullptr);

protected:
    CAbstractGeneratedClass* getBaseByPath(const QString& path) const override;
    void updateCommandName() override;
    void writeSideValue(const QString& path, const QString& value) override;
};
