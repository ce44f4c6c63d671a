#pragma once

#include "CoreExport.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <QVector>

// Writes the table "data" of a project database in one transaction:
//   CREATE TABLE "data" ("_id" INTEGER PRIMARY KEY AUTOINCREMENT, "<field>" TEXT, …)
// Field names are quoted, values are always bound. On failure the database is left as it
// was and `error` says why.
class QUILLORA_CORE_EXPORT CDataTableWriter
{
    Q_DECLARE_TR_FUNCTIONS(CDataTableWriter)

public:
    // `fields` must already be unique (CFieldNames::unique). A field listed in `numeric` is
    // declared NUMERIC instead of TEXT. Each row gives the values of `fields` in order; a
    // shorter row leaves the rest NULL, and with no fields every row is a row of defaults.
    static bool write(QSqlDatabase& db, const QStringList& fields, const QStringList& numeric,
                      const QList<QVariantList>& rows, QString* error = nullptr);

    // The same into a new SQLite file at `path`, replacing an existing file only once the
    // new one is complete.
    static bool writeFile(const QString& path, const QStringList& fields, const QStringList& numeric,
                          const QList<QVariantList>& rows, QString* error = nullptr);
};
