/*
 * Builds both cache paths from positions in own(), so map tiles must stay first and HTTP answers
 * second.
 */
#include "CCacheFolders.h"

#include "CAppPaths.h"

const QStringList& CCacheFolders::own()
{
    static const QStringList folders = {QStringLiteral("maptiles"), QStringLiteral("http")};
    return folders;
}

QString CCacheFolders::mapTilesPath() { return CAppPaths::cachePath() + own().at(0) + QLatin1Char('/'); }

QString CCacheFolders::httpPath() { return CAppPaths::cachePath() + own().at(1) + QLatin1Char('/'); }
