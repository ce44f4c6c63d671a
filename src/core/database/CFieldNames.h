#pragma once

#include "CoreExport.h"

#include <QString>
#include <QStringList>

// Field names of the table "data" of a project database. SQLite compares column names
// without regard to case, so names are made unique that way; the row-id column "_id" is
// always the first column and no source field may take its name.
class QUILLORA_CORE_EXPORT CFieldNames
{
public:
    static QString rowIdName() { return QStringLiteral("_id"); }

    // Unique names for the given source names, in the same order: an empty name becomes
    // "field<n>" (n its 1-based column), "_id" becomes "_id_1", and a name met before (in any
    // case) gets the first free suffix "_1", "_2", …. NUL characters are removed.
    static QStringList unique(const QStringList& names);

    // An SQL identifier: the name in double quotes, every '"' doubled.
    static QString quote(const QString& name);
};
