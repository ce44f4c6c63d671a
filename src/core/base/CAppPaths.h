#pragma once

#include "CoreExport.h"

#include <QDir>
#include <QObject>
#include <QString>

// The folders and the path resolver of the application. Every folder function makes
// sure its folder exists and returns an absolute path ending with "/", so callers may
// append file names directly. The QML code editor reaches it as "appPaths".
class QUILLORA_CORE_EXPORT CAppPaths : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString cachePath READ cachePathQml CONSTANT)
    Q_PROPERTY(QString cacheUrl READ cacheUrlQml CONSTANT)
    Q_PROPERTY(QString resourcesPath READ resourcesPathQml CONSTANT)

public:
    static CAppPaths* instance();

    static QString cachePath();
    static QDir cacheDir();
    static QString cacheUrl();
    static QString tempPath();
    static QDir tempDir();
    static QString downloadsPath();
    static QString resourcesPath();
    static QString appDataPath();
    static QString recentFilesPath();
    static QString databasesPath();
    static QString localDatabasesPath();
    static QString playerLocalDatabasesPath();
    static QString fontsPath();

    // Turns a name taken from document data into a path inside `base`. Returns an empty
    // text when the name is empty, absolute, holds a backslash, ':', NUL or a ".." segment,
    // or when the existing part of the joined path (symlinks followed) leaves `base`.
    // The returned path need not exist yet.
    static QString resolveIn(const QString& base, const QString& name);
    static QString resolveInCache(const QString& name);

    // True when `path` lies inside `base` (both canonicalised as far as they exist).
    static bool isInside(const QString& base, const QString& path);

    // The configured address of one of our services ("docs", "samples", "components", ...): the
    // environment variable QUILLORA_SERVICE_<KEY> first, then the setting "services/<key>".
    static QString serviceAddress(const QString& key);

    // Creates every folder above; false when one cannot be created.
    static bool createAll();

private:
    explicit CAppPaths(QObject* parent = nullptr);
    QString cachePathQml() const { return cachePath(); }
    QString cacheUrlQml() const { return cacheUrl(); }
    QString resourcesPathQml() const { return resourcesPath(); }
};
