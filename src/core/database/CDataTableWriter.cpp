#include "CDataTableWriter.h"

#include "CFieldNames.h"

#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <QUuid>

#include <sqlite3.h>

namespace {

bool fail(QSqlDatabase& db, const QString& message, QString* error)
{
    db.rollback();
    if (error)
        *error = message;
    return false;
}

// SQLite's own statement behind a prepared query of Qt's SQLite driver; null for another driver.
sqlite3_stmt* sqliteStatement(const QSqlQuery& query)
{
    const QVariant handle = query.result() ? query.result()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt* const*>(handle.constData());
}

int bindValue(sqlite3_stmt* statement, int index, const QVariant& value)
{
    if (value.isNull())
        return sqlite3_bind_null(statement, index);
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble());
    default: {
        const QString text = value.toString();
        return sqlite3_bind_text16(statement, index, text.utf16(), text.size() * int(sizeof(ushort)), SQLITE_TRANSIENT);
    }
    }
}

// Binds and runs the insert row by row on SQLite's statement: a large import spends its time
// here, and the driver's per-row binding costs several times the insert itself.
bool insertRows(sqlite3_stmt* statement, int fields, const QList<QVariantList>& rows, QString* message)
{
    for (const QVariantList& row : rows) {
        for (int i = 0; i < fields; ++i) {
            if (bindValue(statement, i + 1, i < row.size() ? row.at(i) : QVariant()) != SQLITE_OK) {
                *message = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(statement)));
                sqlite3_reset(statement);
                return false;
            }
        }
        const int result = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (result != SQLITE_DONE) {
            *message = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(statement)));
            return false;
        }
    }
    sqlite3_clear_bindings(statement);
    return true;
}

} // namespace

bool CDataTableWriter::write(QSqlDatabase& db, const QStringList& fields, const QStringList& numeric,
                             const QList<QVariantList>& rows, QString* error)
{
    if (!db.isOpen()) {
        if (error)
            *error = tr("The database is not open.");
        return false;
    }
    if (!db.transaction()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    const QString table = CFieldNames::quote(QStringLiteral("data"));
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("DROP TABLE IF EXISTS ") + table))
        return fail(db, query.lastError().text(), error);

    QStringList columns{CFieldNames::quote(CFieldNames::rowIdName()) + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT")};
    QStringList quoted;
    for (const QString& field : fields) {
        quoted.append(CFieldNames::quote(field));
        columns.append(quoted.last() + (numeric.contains(field) ? QStringLiteral(" NUMERIC") : QStringLiteral(" TEXT")));
    }
    if (!query.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns.join(QStringLiteral(", ")))))
        return fail(db, query.lastError().text(), error);

    QString insert;
    if (fields.isEmpty()) {
        insert = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
    } else {
        QStringList marks;
        for (int i = 0; i < fields.size(); ++i)
            marks.append(QStringLiteral("?"));
        insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(table, quoted.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }
    if (!query.prepare(insert))
        return fail(db, query.lastError().text(), error);
    if (sqlite3_stmt* statement = fields.isEmpty() ? nullptr : sqliteStatement(query)) {
        QString message;
        const bool inserted = insertRows(statement, fields.size(), rows, &message);
        query.finish();
        if (!inserted)
            return fail(db, message, error);
        if (!db.commit())
            return fail(db, db.lastError().text(), error);
        return true;
    }
    for (const QVariantList& row : rows) {
        for (int i = 0; i < fields.size(); ++i)
            query.bindValue(i, i < row.size() ? row.at(i) : QVariant());
        if (!query.exec())
            return fail(db, query.lastError().text(), error);
    }
    query.finish();
    if (!db.commit())
        return fail(db, db.lastError().text(), error);
    return true;
}

bool CDataTableWriter::writeFile(const QString& path, const QStringList& fields, const QStringList& numeric,
                                 const QList<QVariantList>& rows, QString* error)
{
    if (path.isEmpty()) {
        if (error)
            *error = tr("No file name was given for the database.");
        return false;
    }
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    const QString connection = QStringLiteral("CDataTableWriter-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(partial);
        if (!db.open()) {
            if (error)
                *error = db.lastError().text();
        } else {
            ok = write(db, fields, numeric, rows, error);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    if (ok && QFile::exists(path) && !QFile::remove(path)) {
        ok = false;
        if (error)
            *error = tr("Cannot replace \"%1\".").arg(path);
    }
    if (ok && !QFile::rename(partial, path)) {
        ok = false;
        if (error)
            *error = tr("Cannot write \"%1\".").arg(path);
    }
    if (!ok)
        QFile::remove(partial);
    return ok;
}
