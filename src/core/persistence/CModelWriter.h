#pragma once

#include "CoreExport.h"

#include <QByteArray>

class CProject;

// Writes a project model as XML: every object with the values it sets itself (runtime values
// and, for exports, editor-only values left out), by property name, with styles, contents,
// map points, chart data, scripts, databases and Parse queries.
class QUILLORA_CORE_EXPORT CModelWriter
{
public:
    // `ok` is false when some text could not be written without loss.
    static QByteArray write(const CProject* project, bool exportFlag, bool* ok = nullptr);
};
