/*
 * Works out the application's folders and checks that names given by callers stay inside them. The
 * folder getters start from the platform's cache or data location, add a fixed subfolder and
 * create it on the way. resolveIn() turns a relative name into a full path by checking its text
 * first and then, through isInside(), where symlinks really lead. An empty string or false means
 * refusal, so callers must test the result before using it.
 */
#include "CAppPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {

// "/a//b" and "/a/b/" both become "/a/b/", so callers can append a file name directly. An empty
// path would become "/", so callers must pass a real folder.
QString withSlash(const QString& path)
{
    QString p = QDir::cleanPath(path);
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}

// Ensures the folder exists; private folders are (re)set to owner-only access.
QString ensured(const QString& path, bool isPrivate = false)
{
    // The path is returned even when the folder could not be created; createAll() is the place
    // that tests for this.
    const QString p = withSlash(path);
    QDir().mkpath(p);
    if (isPrivate)
        QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return p;
}

// Cache and data share one fallback folder, where their subfolders are told apart by name only.
QString location(QStandardPaths::StandardLocation kind)
{
    QString base = QStandardPaths::writableLocation(kind);
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        // Never fall back to an empty or relative folder: callers delete inside these.
        base = QDir::homePath() + QStringLiteral("/.quillora/") + QCoreApplication::organizationName()
               + QLatin1Char('/') + QCoreApplication::applicationName();
    }
    return base;
}

QString cacheBase() { return location(QStandardPaths::CacheLocation); }
QString dataBase() { return location(QStandardPaths::AppDataLocation); }

// Compares whole segments: "a/../b" is refused, while "a..b" is an ordinary name.
bool hasBadSegment(const QString& name)
{
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part == QLatin1String(".."))
            return true;
    }
    return false;
}

QString canonicalExisting(const QString& path)
{
    // Canonicalises the longest leading part of `path` that exists (or is a symlink, so a
    // dangling link is not skipped) and appends the rest unchanged.
    QString existing = QDir::cleanPath(path);
    QString rest;
    while (true) {
        QFileInfo fi(existing);
        if (fi.exists() || fi.isSymLink()) {
            const QString canonical = fi.canonicalFilePath();
            if (canonical.isEmpty())
                return QString(); // dangling symlink: its target is unknown
            // With only "/base" existing, "/base/new/file" takes two steps up, collecting "file"
            // and then "new/file", and gives the canonical base plus "/new/file".
            return rest.isEmpty() ? canonical : canonical + QLatin1Char('/') + rest;
        }
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        // No parent is left to try, as with a missing "/x" or a relative name.
        if (slash <= 0)
            return QString();
        const QString leaf = existing.mid(slash + 1);
        rest = rest.isEmpty() ? leaf : leaf + QLatin1Char('/') + rest;
        existing = existing.left(slash);
    }
}

} // namespace

CAppPaths::CAppPaths(QObject* parent) : QObject(parent) {}

CAppPaths* CAppPaths::instance()
{
    // The parent is the application object, so the first call must come after it is created, and
    // the pointer must not be used once it is destroyed.
    static CAppPaths* paths = new CAppPaths(QCoreApplication::instance());
    return paths;
}

QString CAppPaths::cachePath() { return ensured(cacheBase() + QStringLiteral("/cache")); }
QDir CAppPaths::cacheDir() { return QDir(cachePath()); }
QString CAppPaths::cacheUrl() { return QUrl::fromLocalFile(cachePath()).toString(); }
QString CAppPaths::tempPath() { return ensured(cacheBase() + QStringLiteral("/tmp"), true); }
QDir CAppPaths::tempDir() { return QDir(tempPath()); }
QString CAppPaths::downloadsPath() { return ensured(cacheBase() + QStringLiteral("/downloads")); }
QString CAppPaths::appDataPath() { return ensured(dataBase()); }
QString CAppPaths::recentFilesPath() { return ensured(dataBase() + QStringLiteral("/recent")); }
// Databases share the cache folder, so clearing one clears the other.
QString CAppPaths::databasesPath() { return cachePath(); }
QString CAppPaths::localDatabasesPath() { return ensured(dataBase() + QStringLiteral("/localdb")); }
QString CAppPaths::fontsPath() { return ensured(cacheBase() + QStringLiteral("/fonts")); }

QString CAppPaths::playerLocalDatabasesPath()
{
    // Uses the generic location and fixed names, so the result does not depend on which
    // application is running.
    QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (root.isEmpty())
        root = QDir::homePath() + QStringLiteral("/.local/share");
    return ensured(root + QStringLiteral("/QuilloraUser/QuilloraPlayer/localdb"));
}

QString CAppPaths::resourcesPath()
{
    const QByteArray overridden = qgetenv("QUILLORA_RESOURCES");
    // A relative override is resolved against the current directory. Unlike the folders above,
    // this one is not created.
    if (!overridden.isEmpty())
        return withSlash(QDir(QString::fromLocal8Bit(overridden)).absolutePath());
    return withSlash(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
}

// The base must exist; the path need not. The slash added before comparing keeps "/base2" from
// counting as inside "/base", while the base itself does count.
bool CAppPaths::isInside(const QString& base, const QString& path)
{
    const QString canonicalBase = QFileInfo(base).canonicalFilePath();
    if (canonicalBase.isEmpty())
        return false;
    const QString canonical = canonicalExisting(path);
    if (canonical.isEmpty())
        return false;
    return canonical == canonicalBase || canonical.startsWith(canonicalBase + QLatin1Char('/'));
}

QString CAppPaths::resolveIn(const QString& base, const QString& name)
{
    // Backslash and colon are refused on every platform, so a name is judged the same way
    // everywhere.
    if (name.isEmpty() || base.isEmpty() || QDir::isAbsolutePath(name) || name.startsWith(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')) || name.contains(QChar(0))
        || hasBadSegment(name))
        return QString();
    const QString canonicalBase = QFileInfo(base).canonicalFilePath();
    if (canonicalBase.isEmpty())
        return QString();
    // For base "/c" and name "a/b" this gives "/c/a/b". If "a" is a link leading out of "/c",
    // isInside() sees the real target and the name is refused.
    const QString joined = QDir::cleanPath(canonicalBase + QLatin1Char('/') + name);
    if (!isInside(canonicalBase, joined))
        return QString();
    return joined;
}

QString CAppPaths::resolveInCache(const QString& name) { return resolveIn(cachePath(), name); }

bool CAppPaths::createAll()
{
    // Building the list already creates the folders, so the loop only has to confirm that each one
    // is there.
    const QStringList folders = {cachePath(), tempPath(), downloadsPath(), appDataPath(),
                                 recentFilesPath(), localDatabasesPath(), fontsPath()};
    for (const QString& folder : folders) {
        if (!QFileInfo(folder).isDir())
            return false;
    }
    return true;
}

QString CAppPaths::serviceAddress(const QString& key)
{
    // The environment wins over the settings. The key "feed" is read from QUILLORA_SERVICE_FEED,
    // then from "services/feed"; with neither set the result is empty.
    const QString fromEnv = qEnvironmentVariable(("QUILLORA_SERVICE_" + key.toUpper()).toLatin1().constData());
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QSettings().value(QStringLiteral("services/") + key).toString();
}
