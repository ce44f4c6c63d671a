#pragma once

#include "CPackageArchive.h"
#include "CoreExport.h"

#include <QList>
#include <QSet>
#include <QString>

// Which files of the cache folder a save packs: the project's own. The import names each file it
// copies into the cache by its content (a 32-digit hash; a database by a UUID), and such a file
// belongs to the project only while its model names it (the name, or a longer one that starts
// with it: a video's still, a model's folder): a file that another project, or an import that was
// undone, left in the folder is no member. Files named otherwise stay (a font the runtime loads
// because it lies in the folder, a copy the author named).
class QUILLORA_CORE_EXPORT CProjectMembers
{
public:
    // The content names (lower case) that the model file of `cacheFolder` holds, decoded text
    // included. False, with `error` set, when the model cannot be read or
    // `control` aborts the reading.
    static bool namedContent(const QString& cacheFolder, const CPackageArchive::Control& control,
                             QSet<QString>* names, QString* error);
    // The content name a member's path starts with, lower case; empty for any other name.
    static QString contentName(const QString& memberName);
    // `members` less those with a content name missing from `named`.
    static QList<CPackageArchive::Member> select(const QList<CPackageArchive::Member>& members,
                                                 const QSet<QString>& named);
    // The content names in a text.
    static void collect(QStringView text, QSet<QString>* names);
    // The import record in the cache folder, which names what the import copied there (no
    // member: it is the import's own, and names undone imports too).
    static QString importRecordName() { return QStringLiteral("collection.xml"); }
};
