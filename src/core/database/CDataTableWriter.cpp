/*
 * Replaces the data table of an SQLite database with rows pulled one at a time from a callback.
 * The route into an open Qt connection and the route into a new file both end in writeTable, which
 * runs the transaction, makes the table and lets insertRows step one prepared insert until the
 * source returns false. Callers with a list go through listRows, which wraps it as such a
 * callback. The work runs on SQLite's own handle, and errors come back as text through the error
 * pointer.
 */
#include "CDataTableWriter.h"

#include "CDataRow.h"
#include "CFieldNames.h"

#include <QFile>
#include <QSet>
#include <QSqlDriver>
#include <QUuid>

#include <sqlite3.h>

namespace {

QString lastError(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

bool exec(sqlite3* db, const QString& sql, QString* error)
{
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    if (error)
        *error = lastError(db);
    return false;
}

// SQLite's own connection behind a Qt connection of the SQLite driver; null for another driver.
sqlite3* sqliteHandle(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The type name is compared first because the cast below would misread the handle of another
    // driver.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// Binds and runs the insert row by row on SQLite's statement, without a driver in between: a
// large import spends its time here.
bool insertRows(sqlite3* db, const QString& sql, int fields, const CDataTableWriter::RowSource& rows, QString* error)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        *error = lastError(db);
        return false;
    }
    CDataRow row(fields);
    bool ok = true;
    while (ok) {
        // A source may set only some of the fields, so no value of the previous row may show
        // through.
        row.clear();
        if (!rows(row))
            break;
        ok = row.bind(statement) == SQLITE_OK && sqlite3_step(statement) == SQLITE_DONE;
        if (!ok)
            *error = lastError(db);
        // Parameters can be bound again only after a reset. The error text is taken before it.
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    return ok;
}

bool writeTable(sqlite3* db, const QStringList& fields, const QStringList& numeric,
                const CDataTableWriter::RowSource& rows, QString* error)
{
    if (!CDataTableWriter::fieldsFit(fields.size(), error))
        return false;
    // BEGIN stands outside the chain below: if the connection is already in a transaction it
    // fails, and returning here leaves that transaction alone instead of rolling it back.
    if (!exec(db, QStringLiteral("BEGIN"), error))
        return false;
    const QString table = CFieldNames::quote(QStringLiteral("data"));
    QStringList columns{CFieldNames::quote(CFieldNames::rowIdName()) + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT")};
    QStringList quoted;
    const QSet<QString> numericFields(numeric.cbegin(), numeric.cend());
    for (const QString& field : fields) {
        quoted.append(CFieldNames::quote(field));
        // A TEXT column stores the number 7 as text; a NUMERIC one turns the text 7 into a number
        // and keeps text that is no number.
        columns.append(quoted.last() + (numericFields.contains(field) ? QStringLiteral(" NUMERIC") : QStringLiteral(" TEXT")));
    }
    QString insert;
    if (fields.isEmpty()) {
        // SQL allows no empty column list; this form still adds a row that holds just its _id.
        insert = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
    } else {
        QStringList marks;
        for (int i = 0; i < fields.size(); ++i)
            marks.append(QStringLiteral("?"));
        insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(table, quoted.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }
    QString message;
    const bool ok = exec(db, QStringLiteral("DROP TABLE IF EXISTS ") + table, &message)
                    && exec(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns.join(QStringLiteral(", "))),
                            &message)
                    && insertRows(db, insert, fields.size(), rows, &message) && exec(db, QStringLiteral("COMMIT"), &message);
    if (!ok) {
        // No error pointer here: message already holds the reason, which the outcome of the
        // rollback must not replace.
        exec(db, QStringLiteral("ROLLBACK"), nullptr);
        if (error)
            *error = message;
    }
    return ok;
}

} // namespace

bool CDataTableWriter::fieldsFit(int fields, QString* error)
{
    if (fields <= MaximumFields)
        return true;
    if (error)
        *error = tr("The table has %1 fields; a database table holds at most %2.").arg(fields).arg(MaximumFields);
    return false;
}

// The callback keeps a reference to the list and its own position, so the list must outlive it and
// its rows come out once. With three fields, the row {1, 2} sets fields 0 and 1 and leaves field 2
// NULL; surplus values are ignored.
CDataTableWriter::RowSource CDataTableWriter::listRows(const QList<QVariantList>& rows)
{
    return [&rows, next = 0](CDataRow& row) mutable {
        if (next >= rows.size())
            return false;
        const QVariantList& values = rows.at(next++);
        for (int i = 0; i < row.fieldCount() && i < values.size(); ++i)
            row.setValue(i, values.at(i));
        return true;
    };
}

bool CDataTableWriter::writeRows(QSqlDatabase& db, const QStringList& fields, const QStringList& numeric,
                                 const RowSource& rows, QString* error)
{
    if (!db.isOpen()) {
        if (error)
            *error = tr("The database is not open.");
        return false;
    }
    sqlite3* handle = sqliteHandle(db);
    if (!handle) {
        if (error)
            *error = tr("The database is not an SQLite database.");
        return false;
    }
    return writeTable(handle, fields, numeric, rows, error);
}

bool CDataTableWriter::write(QSqlDatabase& db, const QStringList& fields, const QStringList& numeric,
                             const QList<QVariantList>& rows, QString* error)
{
    return writeRows(db, fields, numeric, listRows(rows), error);
}

bool CDataTableWriter::writeFileRows(const QString& path, const QStringList& fields, const QStringList& numeric,
                                     const RowSource& rows, QString* error)
{
    if (path.isEmpty()) {
        if (error)
            *error = tr("No file name was given for the database.");
        return false;
    }
    const QString partial = path + QStringLiteral(".part");
    // A leftover of an earlier attempt must go first, or it would be opened and written into.
    QFile::remove(partial);
    QString message;
    sqlite3* db = nullptr;
    // A connection of its own used by this thread alone: no locking inside SQLite.
    bool ok = sqlite3_open_v2(QFile::encodeName(partial).constData(), &db,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr)
              == SQLITE_OK;
    if (!ok) {
        message = db ? lastError(db) : tr("Cannot write \"%1\".").arg(partial);
    } else {
        // The file is new and takes its final name only once complete, so a rollback journal
        // would guard nothing; one sync at the commit still puts it on disk before that.
        ok = exec(db, QStringLiteral("PRAGMA journal_mode=OFF"), &message)
             && exec(db, QStringLiteral("PRAGMA synchronous=NORMAL"), &message)
             && writeTable(db, fields, numeric, rows, &message);
    }
    // The file has to be closed before it is renamed. A failed close counts as a failed write,
    // unless an earlier reason is already held.
    if (db && sqlite3_close(db) != SQLITE_OK && ok) {
        ok = false;
        message = tr("Cannot write \"%1\".").arg(partial);
    }
    // QFile::rename does not replace an existing file, so the old one is removed, but only after
    // the new one is complete and closed.
    if (ok && QFile::exists(path) && !QFile::remove(path)) {
        ok = false;
        message = tr("Cannot replace \"%1\".").arg(path);
    }
    if (ok && !QFile::rename(partial, path)) {
        ok = false;
        message = tr("Cannot write \"%1\".").arg(path);
    }
    if (!ok) {
        QFile::remove(partial);
        if (error)
            *error = message;
    }
    return ok;
}

bool CDataTableWriter::writeFile(const QString& path, const QStringList& fields, const QStringList& numeric,
                                 const QList<QVariantList>& rows, QString* error)
{
    return writeFileRows(path, fields, numeric, listRows(rows), error);
}
