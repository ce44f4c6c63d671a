#pragma once

#include "CoreExport.h"

#include <QString>

// The file names and extensions that every part of the system agrees on.
class QUILLORA_CORE_EXPORT CVariables
{
public:
    static QString cacheFileExtension() { return QStringLiteral(".vxa"); }
    // File dialog filters, in the author's language.
    static QString cachePackageFileFilter();
    static QString magazineFilename() { return QStringLiteral("magazine.mgp"); }
    static QString magazineFileExtension() { return QStringLiteral(".mgp"); }
    static QString componentFileExtension() { return QStringLiteral(".vxc"); }
    static QString vxcAndVxaFileExtension();
    static QString exportFileExtension(const QString& target);
    static QString autosaveFilename() { return QStringLiteral("autosave.mgp"); }
};
