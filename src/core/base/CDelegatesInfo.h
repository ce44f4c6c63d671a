#pragma once

#include "CoreExport.h"

#include <QString>

// Stable names of the widget kinds (0-26), of a QML add-on (28) and of "no widget" (29),
// as written into logs and import collections.
class QUILLORA_CORE_EXPORT CDelegatesInfo
{
public:
    static constexpr int QmlAddonType = 28;
    static constexpr int NoneType = 29;

    // An empty text for a number that names no kind.
    static QString typeToString(int type);
    // -1 for a text that names no kind.
    static int stringToType(const QString& name);
};
