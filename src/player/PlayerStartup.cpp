/*
 * Reads the player's argument list, in which index 0 is the program path, and fills a magazine's
 * sign-in fields from a text. The functions keep no state between calls.
 */
#include "PlayerStartup.h"

#include "CMagazine.h"
#include "CVariables.h"

QString PlayerStartup::fileToOpen(const QStringList& args, const QString& appDir)
{
    if (args.size() <= 1)
        return appDir + QStringLiteral("/../Resources/data");
    const QStringList endings = {CVariables::cacheFileExtension(), CVariables::magazineFileExtension(),
                                 QStringLiteral("data")};
    // Arguments form the outer loop, so their order decides, not the order of the endings.
    for (int i = 1; i < args.size(); ++i) {
        for (const QString& ending : endings) {
            if (args.at(i).endsWith(ending, Qt::CaseInsensitive))
                return args.at(i);
        }
    }
    return QString();
}

bool PlayerStartup::isPreviewMode(const QStringList& args) { return args.size() == previewArgumentCount; }

bool PlayerStartup::applyTestUser(const QString& list, CMagazine* magazine)
{
    const QStringList parts = list.split(QLatin1Char(';'));
    // Checked before the first setter, so a short list never leaves the user half written. Empty
    // parts count: "1;u7;Ann;;;;" gives seven. Parts after the seventh are ignored.
    if (!magazine || parts.size() < 7)
        return false;
    // Text that is not a number converts to 0, which means not signed in.
    magazine->setFirebaseAuthSigned(parts.at(0).toInt() != 0);
    magazine->setFirebaseUserId(parts.at(1));
    magazine->setFirebaseUserName(parts.at(2));
    magazine->setFirebaseUserEmail(parts.at(3));
    magazine->setFirebaseUserPhone(parts.at(4));
    magazine->setFirebaseUserProvider(parts.at(5));
    magazine->setFirebaseDeviceToken(parts.at(6));
    return true;
}
