/*
 * Works out file names from a project file's path by text alone: nothing here opens a file or
 * checks that one exists.
 */
#include "CProjectFileNames.h"

#include "CAppPaths.h"
#include "CVariables.h"

#include <QFileInfo>

bool CProjectFileNames::hasProjectExtension(const QString& path)
{
    return path.endsWith(CVariables::cacheFileExtension(), Qt::CaseInsensitive);
}

QString CProjectFileNames::withProjectExtension(const QString& name)
{
    return hasProjectExtension(name) ? name : name + CVariables::cacheFileExtension();
}

QString CProjectFileNames::backupFileName(const QString& projectFile, qint64 secondsSinceEpoch)
{
    const QFileInfo info(projectFile);
    // Only the part after the last dot counts as the suffix: "/p/a.b.vxa" at second 100 gives
    // "/p/a.b_backup100.vxa".
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("_backup")
           + QString::number(secondsSinceEpoch) + QLatin1Char('.') + info.suffix();
}

QString CProjectFileNames::thumbnailFileName(const QString& projectFile)
{
    return CAppPaths::recentFilesPath() + QFileInfo(projectFile).completeBaseName() + QStringLiteral(".png");
}

QString CProjectFileNames::templateNameOf(const QString& projectFile)
{
    const QString name = QFileInfo(projectFile).fileName();
    // The last underscore is the cut, so "my_app_3.vxa" gives "my_app" and the project extension.
    const int underscore = name.lastIndexOf(QLatin1Char('_'));
    if (underscore < 0)
        return QString();
    return name.left(underscore) + CVariables::cacheFileExtension();
}
