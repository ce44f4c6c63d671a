#pragma once

#include "CUndoCommand.h"

#include <QModelIndex>
#include <QString>
#include <QVariant>

class QSqlDatabase;

// Writes one cell of the table "data" of a project database. The cell is held as the record's
// "_id" and the column's field name, never as a view position, so undo hits the record it
// changed whatever the view shows in between. The command is void (does nothing, says why)
// when the database cannot be opened, the table has no "_id", the record is gone or the table
// was recreated since the command was made.
class CSqlDataCommand : public CUndoCommand
{
public:
    explicit CSqlDataCommand(const QString& databaseName, CUndoCommand* parent = nullptr);

    // The index's own model must be an SQL model showing the table with its "_id" column.
    void setValue(QModelIndex index, QVariant value);
    // The cell of the record `rowId`, column `field`.
    void setCell(qint64 rowId, const QString& field, const QVariant& value);
    // Writes `value` into the command's cell; true when a record changed.
    bool updateDatabase(const QVariant& value);

    bool isVoid() const { return m_void; }
    qint64 rowId() const { return m_rowId; }
    QString field() const { return m_field; }
    QVariant oldValue() const { return m_oldValue; }
    QVariant newValue() const { return m_newValue; }

protected:
    void redoImplementation() override;
    void undoImplementation() override;

private:
    QString m_databaseName;
    qint64 m_rowId = -1;
    QString m_field;
    QVariant m_oldValue;
    QVariant m_newValue;
    qint64 m_schemaVersion = -1;
    bool m_void = true;
};
