/*
 * Changes a single cell in a project's data table through SQL and restores it on undo. The setters
 * find the record id, the column, the value before the change and the schema version; redo and
 * undo then run the same UPDATE with the new or the old value. A setter must succeed first, since
 * the command starts out void. Each write opens the database anew against the recorded version.
 */
#include "CSqlDataCommand.h"

#include "CFieldNames.h"
#include "CSqlDataTable.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>

CSqlDataCommand::CSqlDataCommand(const QString& databaseName, CUndoCommand* parent)
    : CUndoCommand(parent), m_databaseName(databaseName)
{
}

void CSqlDataCommand::setValue(QModelIndex index, QVariant value)
{
    // The cast fails for an index of a proxy model, as its model() is the proxy; such an index
    // must be mapped to its source first.
    const auto* model = qobject_cast<const QSqlQueryModel*>(index.model());
    if (!model) {
        m_void = true;
        qWarning() << Q_FUNC_INFO << "The cell is not one of a table model";
        return;
    }
    const QSqlRecord record = model->record(index.row());
    if (!record.contains(CFieldNames::rowIdName())) {
        m_void = true;
        qWarning() << Q_FUNC_INFO << "The table has no row ids:" << m_databaseName;
        return;
    }
    // Models name columns as the driver shows them, '"' dropped; a table model on "data" shows
    // the table's columns in order, so the table's own name is taken by position.
    QString field = record.fieldName(index.column());
    const auto* table = qobject_cast<const QSqlTableModel*>(model);
    if (table && table->tableName() == QLatin1String("data")) {
        QSqlDatabase db = CSqlDataTable::open(m_databaseName, Q_FUNC_INFO);
        if (db.isValid())
            field = db.record(QStringLiteral("data")).fieldName(index.column());
    }
    setCell(record.value(CFieldNames::rowIdName()).toLongLong(), field, value);
}

void CSqlDataCommand::setCell(qint64 rowId, const QString& field, const QVariant& value)
{
    // Void until proven otherwise: each early return below leaves the command inactive, and only
    // the last line clears the flag.
    m_void = true;
    m_rowId = rowId;
    m_field = field;
    m_newValue = value;
    m_oldValue = QVariant();
    QSqlDatabase db = CSqlDataTable::open(m_databaseName, Q_FUNC_INFO);
    if (!db.isValid())
        return;
    // A column name cannot be bound as a parameter and becomes part of the SQL text, so it must
    // first be known as a field of the table.
    if (!CSqlDataTable::hasRowIds(db) || !db.record(QStringLiteral("data")).contains(field)) {
        qWarning() << Q_FUNC_INFO << "The table has no row ids or no field" << field << "in" << m_databaseName;
        return;
    }
    // Kept so that updateDatabase can ask for the database only as it was when the old value was
    // read.
    m_schemaVersion = CSqlDataTable::schemaVersion(db);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT %1 FROM \"data\" WHERE \"_id\" = ?").arg(CFieldNames::quote(field)));
    query.addBindValue(rowId);
    if (!query.exec() || !query.next()) {
        qWarning() << Q_FUNC_INFO << "No record" << rowId << "in" << m_databaseName << query.lastError().text();
        return;
    }
    m_oldValue = query.value(0);
    m_void = false;
}

bool CSqlDataCommand::updateDatabase(const QVariant& value)
{
    if (m_void)
        return false;
    // A failed open voids the command for good, so undo and redo both do nothing from then on.
    QSqlDatabase db = CSqlDataTable::openUnchanged(m_databaseName, m_schemaVersion, Q_FUNC_INFO);
    if (!db.isValid()) {
        m_void = true;
        return false;
    }
    QSqlQuery query(db);
    query.prepare(QStringLiteral("UPDATE \"data\" SET %1 = ? WHERE \"_id\" = ?").arg(CFieldNames::quote(m_field)));
    query.addBindValue(value);
    query.addBindValue(m_rowId);
    // A refused statement does not void the command, so a later undo or redo tries again.
    if (!query.exec()) {
        qWarning() << Q_FUNC_INFO << "The change was refused:" << query.lastError().text();
        return false;
    }
    // An UPDATE that matches no record still counts as executed in SQL. The row count tells the
    // two apart, and nothing is announced when no record changed.
    if (query.numRowsAffected() <= 0)
        return false;
    CSqlDataTable::announce(m_databaseName);
    return true;
}

void CSqlDataCommand::redoImplementation()
{
    updateDatabase(m_newValue);
}

void CSqlDataCommand::undoImplementation()
{
    // This is the value read by setCell, not one read at redo: a cell set from 5 to 7 goes back to
    // 5 even if something else wrote 6 in between.
    updateDatabase(m_oldValue);
}
