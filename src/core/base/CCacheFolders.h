#pragma once

#include "CoreExport.h"

#include <QString>
#include <QStringList>

// The programs' own caches inside the cache folder: downloaded map tiles and answers to HTTP
// requests. They are never the author's work, so a package leaves them out.
class QUILLORA_CORE_EXPORT CCacheFolders
{
public:
    // Folder names, relative to the cache folder.
    static const QStringList& own();
    // Absolute paths ending with "/"; the folders are made by their users.
    static QString mapTilesPath();
    static QString httpPath();
};
