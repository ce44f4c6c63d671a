/*
 * Rebuilds a project's SQLite data table with other columns and can restore the former one. The
 * first redo reads the old definition, column names, rows and schema version into memory, then
 * lets the converter make the new table. Undo recreates the table from that snapshot inside a
 * transaction, and only if the last redo succeeded. The snapshot has to be complete before the
 * converter runs, since the old rows can be had from nowhere else afterwards.
 */
#include "CSqlDataColumnsCommand.h"

#include "CDatabaseConverter.h"
#include "CFieldNames.h"
#include "CSqlDataTable.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

CSqlDataColumnsCommand::CSqlDataColumnsCommand(QString databaseName, QStringList columns, CUndoCommand* parent)
    : CUndoCommand(tr("Update columns"), parent), m_databaseName(std::move(databaseName)), m_columns(std::move(columns))
{
}

bool CSqlDataColumnsCommand::keepOldTable()
{
    QSqlDatabase db = CSqlDataTable::open(m_databaseName, Q_FUNC_INFO);
    if (!db.isValid()) {
        m_error = tr("The database \"%1\" cannot be opened.").arg(m_databaseName);
        return false;
    }
    QSqlQuery create(db);
    // sqlite_master keeps the text of the CREATE statement, which undo runs again unaltered.
    if (!create.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'data'"))
        || !create.next()) {
        m_error = tr("The table of the database \"%1\" cannot be read.").arg(m_databaseName);
        return false;
    }
    m_createStatement = create.value(0).toString();
    create.finish();
    // The table's own column names: a result record's names lose their quotes in the driver.
    const QSqlRecord record = db.record(QStringLiteral("data"));
    QStringList quoted;
    m_fieldNames.clear();
    for (int i = 0; i < record.count(); ++i) {
        m_fieldNames.append(record.fieldName(i));
        quoted.append(CFieldNames::quote(record.fieldName(i)));
    }
    QSqlQuery read(db);
    // Rows are copied out one after another and never revisited, so the query need not cache them.
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT %1 FROM \"data\"").arg(quoted.join(QLatin1Char(','))))) {
        m_error = read.lastError().text();
        return false;
    }
    m_rows.clear();
    while (read.next()) {
        QVariantList values;
        values.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            values.append(read.value(i));
        m_rows.append(values);
    }
    // Read before the converter touches the table, because undo must hand over the version that
    // belonged to the old one.
    m_oldSchemaVersion = CSqlDataTable::schemaVersion(db);
    return true;
}

bool CSqlDataColumnsCommand::putOldTableBack()
{
    QSqlDatabase db = CSqlDataTable::open(m_databaseName, Q_FUNC_INFO);
    if (!db.isValid())
        return false;
    QStringList names;
    QStringList marks;
    for (const QString& name : qAsConst(m_fieldNames)) {
        names.append(CFieldNames::quote(name));
        marks.append(QStringLiteral("?"));
    }
    QSqlQuery query(db);
    // SQLite can roll back DROP and CREATE as well as inserts. If one step fails, the rollback
    // below leaves the new table standing instead of a missing or half-filled one.
    bool ok = db.transaction() && query.exec(QStringLiteral("DROP TABLE IF EXISTS \"data\""))
              && query.exec(m_createStatement)
              && query.prepare(QStringLiteral("INSERT INTO \"data\" (%1) VALUES (%2)")
                                   .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (int row = 0; ok && row < m_rows.size(); ++row) {
        // Values are bound by position, in the column order in which keepOldTable read them. After
        // each exec, addBindValue starts at the first mark again.
        for (const QVariant& value : m_rows.at(row))
            query.addBindValue(value);
        ok = query.exec();
    }
    if (!ok || !db.commit()) {
        qWarning() << Q_FUNC_INFO << "The old table could not be put back:" << query.lastError().text();
        db.rollback();
        return false;
    }
    // Reached only after the commit. CSqlDataCommand passes its recorded schema version when it
    // opens the database to write, so the restored table has to be tied to the old version.
    CSqlDataTable::sameTableAs(db, m_databaseName, m_oldSchemaVersion);
    CSqlDataTable::announce(m_databaseName);
    return true;
}

void CSqlDataColumnsCommand::redoImplementation()
{
    m_applied = false;
    if (m_void)
        return;
    // A redo after an undo uses the first snapshot again instead of reading the table anew.
    if (!m_kept) {
        m_kept = keepOldTable();
        if (!m_kept) {
            // With no snapshot there would be nothing to undo to, so the table is left alone and
            // later redos return at once.
            m_void = true;
            return;
        }
    }
    CDatabaseConverter converter;
    m_applied = converter.reCreateDataTable(m_databaseName, m_columns);
    if (!m_applied)
        m_error = converter.m_text;
}

// Only a table that was made again is replaced by the old one.
void CSqlDataColumnsCommand::undoImplementation()
{
    if (m_applied)
        putOldTableBack();
    m_applied = false;
}
