/*
 * Inserts or deletes one row of the table "data" and reverses that step on undo. A set-up call
 * (insertRow, insertedRow or removeRow) fixes the direction, the row id and the schema version;
 * redo then runs updateDatabase in that direction and undo runs it in the opposite one. The two
 * halves hand the row to each other through m_rowId and m_saved. Both reopen the database with
 * openUnchanged, and a refusal there sets m_void, after which updateDatabase does nothing.
 */
#include "CSqlDataRowCommand.h"

#include "CFieldNames.h"
#include "CSqlDataTable.h"
#include "EditorLogging.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QStringList>

CSqlDataRowCommand::CSqlDataRowCommand(QString databaseName, CUndoCommand* parent)
    : CUndoCommand(parent), m_databaseName(std::move(databaseName))
{
}

// Records the schema the row ids belong to; false (void) when the table cannot carry them.
bool CSqlDataRowCommand::prepare()
{
    // Void until proven otherwise, so both early returns leave the command disabled.
    m_void = true;
    QSqlDatabase db = CSqlDataTable::open(m_databaseName, Q_FUNC_INFO);
    if (!db.isValid())
        return false;
    if (!CSqlDataTable::hasRowIds(db)) {
        qWarning() << Q_FUNC_INFO << "The table has no row ids:" << m_databaseName;
        return false;
    }
    m_schemaVersion = CSqlDataTable::schemaVersion(db);
    m_void = false;
    return true;
}

void CSqlDataRowCommand::insertRow()
{
    m_insertion = true;
    m_rowId = -1;
    m_saved = QSqlRecord();
    setText(tr("Insert row"));
    // The result can be ignored here: m_void carries it to updateDatabase.
    prepare();
}

void CSqlDataRowCommand::insertedRow(qint64 rowId)
{
    // Must come first: it resets the row id and sets m_void through prepare(), and both are used
    // or overwritten below.
    insertRow();
    m_rowId = rowId;
    m_inPlace = !m_void && rowId >= 0;
    if (rowId < 0)
        m_void = true;
}

void CSqlDataRowCommand::removeRow(int row)
{
    m_insertion = false;
    m_rowId = -1;
    m_saved = QSqlRecord();
    setText(tr("Delete row"));
    if (!prepare())
        return;
    QSqlDatabase db = CSqlDataTable::open(m_databaseName, Q_FUNC_INFO);
    QSqlQuery query(db);
    // OFFSET counts from zero: with ids 3, 7 and 9, row 1 gives id 7. The id is kept because
    // positions shift when other rows come or go.
    query.prepare(QStringLiteral("SELECT \"_id\" FROM \"data\" ORDER BY \"_id\" LIMIT 1 OFFSET ?"));
    query.addBindValue(row);
    // The sign is tested before the query runs, since SQLite treats a negative OFFSET as 0 and
    // would pick the first row.
    if (row < 0 || !query.exec() || !query.next()) {
        qWarning() << Q_FUNC_INFO << "No row" << row << "in" << m_databaseName;
        m_void = true;
        return;
    }
    m_rowId = query.value(0).toLongLong();
}

bool CSqlDataRowCommand::insertRecord()
{
    QSqlDatabase db = CSqlDataTable::openUnchanged(m_databaseName, m_schemaVersion, Q_FUNC_INFO);
    if (!db.isValid()) {
        m_void = true;
        return false;
    }
    QSqlQuery query(db);
    // m_saved is filled by deleteRecord, so an insertion that was undone takes the other branch on
    // redo and returns with its old id and values.
    if (m_saved.isEmpty()) {
        // The first insertion: an empty row, whose "_id" the command keeps.
        if (!query.exec(QStringLiteral("INSERT INTO data DEFAULT VALUES"))) {
            qCDebug(lcEditorCommands) << "void CSqlDataRowCommand::updateDatabase(bool)" << "Can't addRow"
                     << "INSERT INTO data DEFAULT VALUES" << query.lastError().text();
            m_void = true;
            return false;
        }
        m_rowId = query.lastInsertId().toLongLong();
    } else {
        QStringList names;
        QStringList marks;
        for (int i = 0; i < m_saved.count(); ++i) {
            names.append(CFieldNames::quote(m_saved.fieldName(i)));
            marks.append(QStringLiteral("?"));
        }
        // The saved record includes "_id", so the row gets its former id. The two-argument arg()
        // fills both places in one pass, so a "%2" inside a column name is left alone.
        query.prepare(QStringLiteral("INSERT INTO \"data\" (%1) VALUES (%2)")
                          .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        for (int i = 0; i < m_saved.count(); ++i)
            query.addBindValue(m_saved.value(i));
        if (!query.exec()) {
            // Unlike a failed first insertion, this does not void the command; m_saved is kept and
            // a later call can try again.
            qWarning() << Q_FUNC_INFO << "The row could not be put back:" << query.lastError().text();
            return false;
        }
    }
    CSqlDataTable::announce(m_databaseName);
    return true;
}

bool CSqlDataRowCommand::deleteRecord()
{
    QSqlDatabase db = CSqlDataTable::openUnchanged(m_databaseName, m_schemaVersion, Q_FUNC_INFO);
    if (!db.isValid()) {
        m_void = true;
        return false;
    }
    // The table's own column names: a result record's names lose their quotes in the driver.
    QSqlRecord record = db.record(QStringLiteral("data"));
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names.append(CFieldNames::quote(record.fieldName(i)));
    QSqlQuery read(db);
    read.prepare(QStringLiteral("SELECT %1 FROM \"data\" WHERE \"_id\" = ?").arg(names.join(QLatin1Char(','))));
    read.addBindValue(m_rowId);
    if (!read.exec() || !read.next()) {
        qWarning() << Q_FUNC_INFO << "No record" << m_rowId << "in" << m_databaseName;
        return false;
    }
    // Values are matched by position, which holds because the SELECT list was built from this same
    // record in the same order.
    for (int i = 0; i < record.count(); ++i)
        record.setValue(i, read.value(i));
    // Ends the SELECT before the DELETE runs on the same connection.
    read.finish();
    QSqlQuery remove(db);
    remove.prepare(QStringLiteral("DELETE FROM \"data\" WHERE \"_id\" = ?"));
    remove.addBindValue(m_rowId);
    if (!remove.exec() || remove.numRowsAffected() <= 0) {
        qWarning() << Q_FUNC_INFO << "The row could not be deleted:" << remove.lastError().text();
        return false;
    }
    // Stored only once the row is gone, so a failed deletion leaves the earlier saved record in
    // place.
    m_saved = record;
    CSqlDataTable::announce(m_databaseName);
    return true;
}

bool CSqlDataRowCommand::updateDatabase(bool insert)
{
    // A deletion needs a known id, while a first insertion legitimately starts with -1.
    if (m_void || (!insert && m_rowId < 0))
        return false;
    return insert ? insertRecord() : deleteRecord();
}

void CSqlDataRowCommand::redoImplementation()
{
    // The row is already in the table, so this redo only marks the step as applied, which lets
    // undo delete it. Clearing the flag makes the next redo insert for real.
    if (m_inPlace) {
        m_inPlace = false;
        m_applied = true;
        return;
    }
    m_applied = updateDatabase(m_insertion);
}

// Only a step that happened is reverted: a deletion that found no record must not insert one.
void CSqlDataRowCommand::undoImplementation()
{
    if (m_applied)
        updateDatabase(!m_insertion);
    m_applied = false;
}
