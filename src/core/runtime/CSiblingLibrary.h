#pragma once

#include "CoreExport.h"

#include <QString>

// A library of this system beside the core library (in the same folder), loaded the first time
// one of its functions is asked for and kept for the run. For the parts that pull in large
// platform libraries only some runs need.
class QUILLORA_CORE_EXPORT CSiblingLibrary
{
public:
    // The function `symbol` of lib<baseName>.so, or null (with a warning) when the library or
    // the function cannot be loaded.
    static QFunctionPointer resolve(const QString& baseName, const char* symbol);
    // Where lib<baseName>.so is looked for.
    static QString pathOf(const QString& baseName);
};
