#pragma once

#include "CUndoCommand.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Makes the table "data" of a project database again with new columns and no rows ("Update
// columns" of the SQL designer). Its first redo keeps the old table whole, its CREATE statement
// and every row with its "_id", and undo puts that table back as it was, so the row commands
// made before this one stand again. A table that cannot be read or made leaves the command void,
// with the reason in error().
class CSqlDataColumnsCommand : public CUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(CSqlDataColumnsCommand)

public:
    CSqlDataColumnsCommand(QString databaseName, QStringList columns, CUndoCommand* parent = nullptr);

    bool isVoid() const { return m_void; }
    // Whether the table has the new columns now.
    bool isApplied() const { return m_applied; }
    QString error() const { return m_error; }

protected:
    void redoImplementation() override;
    void undoImplementation() override;

private:
    bool keepOldTable();
    bool putOldTableBack();

    QString m_databaseName;
    QStringList m_columns;
    QString m_createStatement;
    QStringList m_fieldNames;
    QList<QVariantList> m_rows;
    qint64 m_oldSchemaVersion = -1;
    bool m_kept = false;
    bool m_applied = false;
    bool m_void = false;
    QString m_error;
};
