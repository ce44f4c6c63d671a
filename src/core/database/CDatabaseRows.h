#pragma once

#include "CoreExport.h"

#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Script writes to the table "data" of one project database. Field names from scripts are
// matched against the table's columns (exactly, else ignoring case) and quoted; values are
// always bound, so no text a script gives ever becomes part of a statement. Every change is
// announced through CSqlUpdateInformator, so that the result models on the database follow.
class QUILLORA_CORE_EXPORT CDatabaseRows
{
public:
    using Field = QPair<QString, QVariant>;

    // `name` is the database's file name in CAppPaths::databasesPath().
    explicit CDatabaseRows(const QString& name);

    bool isOpen() const { return m_db.isOpen(); }
    // The table's column name for a script's field name; empty when the table has none.
    QString column(const QString& field) const;
    QStringList columns() const { return m_columns; }

    // Writes the fields into the row `rowId`, or into a new row when `rowId` is negative.
    // Returns the row id written, -1 with `error` set when nothing was written (unknown field,
    // no such row, a failing statement).
    qint64 write(qint64 rowId, const QList<Field>& fields, QString* error);
    // Removes the rows with these ids; false with `error` set on failure.
    bool remove(const QVariantList& rowIds, QString* error);
    bool removeAll(QString* error);
    // The number of rows, -1 when the table cannot be read.
    int count() const;
    // The id of the row with the highest id, -1 without rows.
    qint64 lastRowId() const;

private:
    void announce() const;

    QString m_name;
    QSqlDatabase m_db;
    QStringList m_columns;
};
