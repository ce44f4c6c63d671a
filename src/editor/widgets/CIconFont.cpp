/*
 * Registers the bundled icon font on first need and builds fonts that refer to it by family name.
 */
#include "CIconFont.h"

#include "CAppPaths.h"

#include <QDebug>
#include <QFontDatabase>

const QString& CIconFont::family()
{
    static const QString name = QStringLiteral("Framework7 Icons");
    return name;
}

bool CIconFont::ensureLoaded()
{
    // The initialiser of a function static runs once, so a failed load is reported a single time
    // and not retried.
    static const int id = [] {
        const QString path = CAppPaths::resourcesPath() + QStringLiteral("fonts/Framework7Icons-Regular.ttf");
        const int loaded = QFontDatabase::addApplicationFont(path);
        if (loaded < 0)
            qWarning() << Q_FUNC_INFO << "cannot load" << path;
        return loaded;
    }();
    return id >= 0;
}

QFont CIconFont::font(int pointSize)
{
    ensureLoaded();
    QFont result(family());
    result.setPointSize(pointSize);
    return result;
}
