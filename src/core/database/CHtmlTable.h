#pragma once

#include "CoreExport.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The first table of an HTML page, as a spreadsheet program exports it: one row per <tr>,
// one value per <td>/<th> (a cell spanning n columns gives n values, the first holding the
// text). Cell text has its tags removed, entities decoded, <br> as a line break and runs of
// white space folded. Empty when the page holds no table.
class QUILLORA_CORE_EXPORT CHtmlTable
{
public:
    static QVector<QStringList> firstTable(const QString& html);
    static QString decodeEntities(const QString& text);
};
