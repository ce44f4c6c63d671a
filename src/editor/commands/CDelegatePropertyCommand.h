#pragma once

#include "CAbstractGeneratedClassCommand.h"

#include <QCoreApplication>
#include <QHash>

class CBlock;
class CChartModel;

// Sets a content setting of blocks of one widget kind: a property of the block's delegate, or
// of an object plugged into the delegate under a name. Blocks of another kind are left alone.
class CDelegatePropertyCommand : public CAbstractGeneratedClassCommand
{
    Q_DECLARE_TR_FUNCTIONS(CDelegatePropertyCommand)

public:
    CDelegatePropertyCommand(const QStringList& paths, int delegateType, CUndoCommand* parent = nullptr);

    // Addresses the object plugged into the delegate under `path` instead of the delegate.
    void setPluggedObjectPath(const QString& path);
    QString pluggedObjectPath() const { return m_pluggedObjectPath; }
    int delegateType() const { return m_delegateType; }
    // The block at the path when it is of the command's widget kind, else null.
    CBlock* getBlockByPath(const QString& path) const;

protected:
    void undoEvent(const QString& path, CAbstractGeneratedClass* object) override;
    void redoEvent(const QString& path, CAbstractGeneratedClass* object) override;
    CAbstractGeneratedClass* getBaseByPath(const QString& path) const override;
    void updateCommandName() override;
    bool canMerge() const override;
    bool hasSameTarget(const CAbstractGeneratedClassCommand* other) const override;

private:
    CScriptObjectSpec delegateSpec() const;
    CChartModel* typeChangedChart(const QString& path) const;

    int m_delegateType = -1;
    QString m_pluggedObjectPath;
    // The author's series of each chart, as before the first type change replaced them.
    QHash<QString, QString> m_savedCharts;
};
