#pragma once

#include <QSqlDatabase>
#include <QString>

// What the table-data commands share: the checked connection to a project database, its
// schema version and the announcement of a changed table.
namespace CSqlDataTable {

// The opened read-write connection, or an invalid one after a warning naming `caller`.
QSqlDatabase open(const QString& databaseName, const char* caller);
// PRAGMA schema_version; -1 when it cannot be read.
qint64 schemaVersion(QSqlDatabase& db);
// Whether the table "data" has the row-id column.
bool hasRowIds(QSqlDatabase& db);
// Records that the table at the current schema version is the one of `version` again: a table
// put back as it was, on which the commands made for `version` stand.
void sameTableAs(QSqlDatabase& db, const QString& databaseName, qint64 version);
// The connection to use when its schema is still `version` (or a table put back as it was at
// `version`); invalid after a warning otherwise.
QSqlDatabase openUnchanged(const QString& databaseName, qint64 version, const char* caller);
void announce(const QString& databaseName);

} // namespace CSqlDataTable
