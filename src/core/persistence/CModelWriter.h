#pragma once

#include "CoreExport.h"

#include <QByteArray>
#include <QPair>
#include <QVector>

class CBase;
class CProject;

// Writes a project model as XML: every object with the values it sets itself (runtime values
// and, for exports, editor-only values left out), by property name, with styles, contents,
// map points, chart data, scripts, databases and Parse queries.
class QUILLORA_CORE_EXPORT CModelWriter
{
public:
    // `ok` is false when some text could not be written without loss.
    static QByteArray write(const CProject* project, bool exportFlag, bool* ok = nullptr);
    // For each pair, whether the two objects would be saved alike, ids and everything below them
    // included. A pair holding a text that cannot be written without loss counts as different.
    static QVector<bool> sameObjects(const QVector<QPair<const CBase*, const CBase*>>& pairs);
};
