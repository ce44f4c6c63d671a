/*
 * Inserts, updates, deletes and counts the rows of the table "data" in one project database, over
 * the connection CSqlActionsProcessor hands out. The constructor reads the column names, and
 * write() resolves the caller's field names against them, so only the table's own names reach the
 * SQL. The changing methods explain a failure in their error string; on success they finish their
 * statement and then announce the change.
 */
#include "CDatabaseRows.h"

#include "CFieldNames.h"
#include "CSqlActionsProcessor.h"
#include "CSqlUpdateInformator.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString kTable = QStringLiteral("data");

// Reasons for the script log; they never carry a field name or value a script gave.
QString reason(const char* text) { return QString::fromLatin1(text); }

} // namespace

// The column names are read once, so a table rebuilt with other columns needs a new object.
// Without an open database or the table the list stays empty, and the changing methods refuse.
CDatabaseRows::CDatabaseRows(const QString& name) : m_name(name)
{
    if (name.isEmpty())
        return;
    m_db = CSqlActionsProcessor::instance()->getDatabase(name);
    if (!m_db.isOpen())
        return;
    const QSqlRecord record = m_db.record(kTable);
    for (int i = 0; i < record.count(); ++i)
        m_columns.append(record.fieldName(i));
}

QString CDatabaseRows::column(const QString& field) const
{
    // An exact match wins over one that differs only in case; no match gives a null string.
    if (m_columns.contains(field))
        return field;
    for (const QString& name : m_columns) {
        if (name.compare(field, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

qint64 CDatabaseRows::write(qint64 rowId, const QList<Field>& fields, QString* error)
{
    if (!isOpen() || m_columns.isEmpty()) {
        *error = reason("the block has no database table");
        return -1;
    }
    QStringList names;
    QVariantList values;
    for (const Field& field : fields) {
        const QString name = column(field.first);
        // The row id column is never written. As name has the table's spelling, "_ID" is refused
        // as well as "_id".
        if (name.isEmpty() || name == CFieldNames::rowIdName()) {
            *error = reason("the table has no such field");
            return -1;
        }
        names.append(CFieldNames::quote(name));
        values.append(field.second);
    }
    QSqlQuery query(m_db);
    if (rowId < 0) {
        if (names.isEmpty()) {
            // SQLite takes no empty column list in an INSERT, so a row without fields needs this
            // form.
            query.prepare(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(CFieldNames::quote(kTable)));
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks.append(QStringLiteral("?"));
            query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(CFieldNames::quote(kTable), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
        }
    } else {
        if (names.isEmpty()) {
            *error = reason("no field to write");
            return -1;
        }
        QStringList assignments;
        for (const QString& name : names)
            assignments.append(name + QStringLiteral(" = ?"));
        query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                          .arg(CFieldNames::quote(kTable), assignments.join(QStringLiteral(", ")),
                               CFieldNames::quote(CFieldNames::rowIdName())));
        // The id is bound last because its mark stands last: two fields take positions 0 and 1,
        // the id 2.
        values.append(rowId);
    }
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec()) {
        *error = reason("the database refused the change");
        return -1;
    }
    // SQLite counts matched rows even when the new values equal the old, so 0 means the id is
    // absent.
    if (rowId >= 0 && query.numRowsAffected() < 1) {
        *error = reason("the table has no such row");
        return -1;
    }
    const qint64 written = rowId < 0 ? query.lastInsertId().toLongLong() : rowId;
    query.finish();
    announce();
    return written;
}

bool CDatabaseRows::remove(const QVariantList& rowIds, QString* error)
{
    if (!isOpen() || m_columns.isEmpty()) {
        *error = reason("the block has no database table");
        return false;
    }
    if (!m_db.transaction()) {
        *error = reason("the database refused the change");
        return false;
    }
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                      .arg(CFieldNames::quote(kTable), CFieldNames::quote(CFieldNames::rowIdName())));
    // Counts rows really deleted: ids 3, 3 and 99 with only row 3 present give 1 + 0 + 0, a
    // success; an empty list gives 0 and fails.
    int removed = 0;
    for (const QVariant& id : rowIds) {
        query.bindValue(0, id);
        if (!query.exec()) {
            // Undoes the deletions already made for earlier ids in the list.
            m_db.rollback();
            *error = reason("the database refused the change");
            return false;
        }
        removed += qMax(0, query.numRowsAffected());
    }
    query.finish();
    m_db.commit();
    if (removed == 0) {
        *error = reason("the table has no such row");
        return false;
    }
    announce();
    return true;
}

bool CDatabaseRows::removeAll(QString* error)
{
    if (!isOpen() || m_columns.isEmpty()) {
        *error = reason("the block has no database table");
        return false;
    }
    QSqlQuery query(m_db);
    // A table that is already empty counts as success here and is announced, unlike in remove().
    if (!query.exec(QStringLiteral("DELETE FROM %1").arg(CFieldNames::quote(kTable)))) {
        *error = reason("the database refused the change");
        return false;
    }
    query.finish();
    announce();
    return true;
}

int CDatabaseRows::count() const
{
    if (!isOpen())
        return -1;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(CFieldNames::quote(kTable))) || !query.next())
        return -1;
    return query.value(0).toInt();
}

qint64 CDatabaseRows::lastRowId() const
{
    if (!isOpen())
        return -1;
    QSqlQuery query(m_db);
    // MAX over an empty table still yields one row, holding NULL, so isNull() is what gives -1
    // there.
    if (!query.exec(QStringLiteral("SELECT MAX(%1) FROM %2").arg(CFieldNames::quote(CFieldNames::rowIdName()), CFieldNames::quote(kTable)))
        || !query.next() || query.isNull(0))
        return -1;
    return query.value(0).toLongLong();
}

void CDatabaseRows::announce() const
{
    CSqlUpdateInformator::instance()->setTableChanged(CSqlActionsProcessor::connectionName(m_name), kTable);
}
