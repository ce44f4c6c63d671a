#pragma once

#include "CoreExport.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

#include <functional>

class CDataRow;

// Writes the table "data" of a project database in one transaction:
//   CREATE TABLE "data" ("_id" INTEGER PRIMARY KEY AUTOINCREMENT, "<field>" TEXT, …)
// Field names are quoted, values are always bound. More than MaximumFields fields are refused. On failure the database is left as it
// was and `error` says why.
class QUILLORA_CORE_EXPORT CDataTableWriter
{
    Q_DECLARE_TR_FUNCTIONS(CDataTableWriter)

public:
    // Fields a table takes besides "_id": SQLite's default limit of 2000 columns less that one.
    static constexpr int MaximumFields = 1999;
    // Whether a table of `fields` fields can be written; `error` says why not.
    static bool fieldsFit(int fields, QString* error = nullptr);

    // Sets the values of the next row (one field each, in the order of `fields`) and gives true,
    // or gives false after the last row. With no fields every row is a row of defaults.
    using RowSource = std::function<bool(CDataRow& row)>;

    // `fields` must already be unique (CFieldNames::unique). A field listed in `numeric` is
    // declared NUMERIC instead of TEXT. The database must be an SQLite one.
    static bool writeRows(QSqlDatabase& db, const QStringList& fields, const QStringList& numeric,
                          const RowSource& rows, QString* error = nullptr);
    // The same into a new SQLite file at `path`, replacing an existing file only once the
    // new one is complete.
    static bool writeFileRows(const QString& path, const QStringList& fields, const QStringList& numeric,
                              const RowSource& rows, QString* error = nullptr);

    // Rows as lists of values in the order of `fields`; a shorter row leaves the rest NULL.
    static bool write(QSqlDatabase& db, const QStringList& fields, const QStringList& numeric,
                      const QList<QVariantList>& rows, QString* error = nullptr);
    static bool writeFile(const QString& path, const QStringList& fields, const QStringList& numeric,
                          const QList<QVariantList>& rows, QString* error = nullptr);
    static RowSource listRows(const QList<QVariantList>& rows);
};
