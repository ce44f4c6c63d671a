#pragma once

#include "CoreExport.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>

// One saved Parse query of a project: its name, the class it reads, the query itself (keys
// "order", "limit", "skip", "keys", "include", "where"), its id and whether results are cached.
struct QUILLORA_CORE_EXPORT CParseQuery
{
    QString name;
    QString className;
    QJsonObject query;
    QString id;
    bool useCache = false;

    bool operator==(const CParseQuery& other) const
    {
        return name == other.name && className == other.className && query == other.query && id == other.id
               && useCache == other.useCache;
    }
    bool operator!=(const CParseQuery& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(CParseQuery)
