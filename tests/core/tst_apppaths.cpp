/*
 * Checks the folders that CAppPaths hands out and its resolving of relative names inside a base
 * folder. The folder tests call the path functions again after removing a folder or loosening its
 * permissions, since each call is expected to restore it. The resolving tests try names that stay
 * inside the base and names that leave it, through dots, absolute paths or symlinks.
 */
#include "CAppPaths.h"
#include "CContentController.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

class AppPathsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void foldersExistAndAreAbsolute_data();
    void foldersExistAndAreAbsolute();
    void tempFolderIsPrivate();
    void localDatabasesNameTheEditorOnce();
    void resolveIn_data();
    void resolveIn();

private:
    // Target of the symlinks that resolveIn() creates. It lies outside both bases and is deleted
    // with the test object.
    QTemporaryDir m_outside;
};

void AppPathsTest::initTestCase()
{
    CContentController::prepare(QCoreApplication::instance(), CContentController::Editor);
    QVERIFY(m_outside.isValid());
}

using PathFunction = QString (*)();
// Lets QVariant carry the function pointer, which the data column and QFETCH need.
Q_DECLARE_METATYPE(PathFunction)

void AppPathsTest::foldersExistAndAreAbsolute_data()
{
    // The column holds the function and not its result, because the test has to call it a second
    // time after removing the folder.
    QTest::addColumn<PathFunction>("function");
    QTest::newRow("cache") << &CAppPaths::cachePath;
    QTest::newRow("temp") << &CAppPaths::tempPath;
    QTest::newRow("downloads") << &CAppPaths::downloadsPath;
    QTest::newRow("appData") << &CAppPaths::appDataPath;
    QTest::newRow("recent") << &CAppPaths::recentFilesPath;
    QTest::newRow("databases") << &CAppPaths::databasesPath;
    QTest::newRow("localDatabases") << &CAppPaths::localDatabasesPath;
    QTest::newRow("playerLocalDatabases") << &CAppPaths::playerLocalDatabasesPath;
    QTest::newRow("fonts") << &CAppPaths::fontsPath;
}

void AppPathsTest::foldersExistAndAreAbsolute()
{
    QFETCH(PathFunction, function);
    const QString path = function();
    QVERIFY(!path.isEmpty());
    QVERIFY(QDir::isAbsolutePath(path));
    QVERIFY(path.endsWith(QLatin1Char('/')));
    QVERIFY(QFileInfo(path).isDir());
    // The editor empties and removes some of these folders; the next call brings them back.
    QVERIFY(QDir(path).removeRecursively());
    QCOMPARE(function(), path);
    QVERIFY(QFileInfo(path).isDir());
}

void AppPathsTest::tempFolderIsPrivate()
{
    const QString temp = CAppPaths::tempPath();
    // Loosens the folder first. Otherwise a strict umask could make the checks pass without
    // tempPath() doing anything. The next call is made only for its effect on the permissions.
    QFile::setPermissions(temp, QFile::permissions(temp) | QFileDevice::ReadOther | QFileDevice::ExeGroup);
    CAppPaths::tempPath();
    const QFileDevice::Permissions permissions = QFile::permissions(temp);
    QVERIFY(permissions & QFileDevice::WriteOwner);
    QVERIFY(!(permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                             | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther)));
    QCOMPARE(CAppPaths::tempDir().absolutePath() + QLatin1Char('/'), temp);
    QCOMPARE(CAppPaths::databasesPath(), CAppPaths::cachePath());
    QCOMPARE(CAppPaths::cacheUrl(), QUrl::fromLocalFile(CAppPaths::cachePath()).toString());
}

void AppPathsTest::localDatabasesNameTheEditorOnce()
{
    const QString editor = CAppPaths::localDatabasesPath();
    // QString::count() counts overlapping matches, so a path with "Quillora/Quillora/Quillora"
    // gives 2 and fails.
    QCOMPARE(editor.count(QStringLiteral("Quillora/Quillora")), 1);
    QString player = editor;
    player.replace(QStringLiteral("Quillora/Quillora"), QStringLiteral("QuilloraUser/QuilloraPlayer"));
    QCOMPARE(CAppPaths::playerLocalDatabasesPath(), player);
}

void AppPathsTest::resolveIn_data()
{
    QTest::addColumn<bool>("inCache");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    // The two bases also differ in form: cachePath() ends with a slash, QTemporaryDir::path() does
    // not.
    for (const bool inCache : {true, false}) {
        const char* prefix = inCache ? "cache: " : "temp dir: ";
        auto row = [&](const char* label, const QString& name, bool accepted) {
            QTest::newRow(qPrintable(QString::fromLatin1(prefix) + QLatin1String(label))) << inCache << name
                                                                                          << accepted;
        };
        row("plain", QStringLiteral("a.png"), true);
        row("subfolder", QStringLiteral("sub/a.png"), true);
        row("inner dots", QStringLiteral("sub/./a.png"), true);
        row("empty", QString(), false);
        row("parent", QStringLiteral("../x"), false);
        // Goes into sub, back to the base and then one level above it, so looking at the start of
        // the name is not enough.
        row("inner parent", QStringLiteral("sub/../../x"), false);
        row("absolute", QStringLiteral("/etc/x"), false);
        // This name and the next are refused on every platform, even where a backslash is an
        // ordinary character in file names.
        row("drive", QStringLiteral("C:\\x"), false);
        row("backslash", QStringLiteral("a\\..\\b"), false);
        row("nul", QStringLiteral("a") + QChar(0) + QStringLiteral("b"), false);
        row("symlink out", QStringLiteral("link/x"), false);
        row("symlink out itself", QStringLiteral("link"), false);
        // The target does not exist, so the link has no canonical path to compare with the base,
        // yet the name must still be refused.
        row("dangling symlink", QStringLiteral("dangling"), false);
    }
}

void AppPathsTest::resolveIn()
{
    QFETCH(bool, inCache);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QTemporaryDir temp;
    const QString base = inCache ? CAppPaths::cachePath() : temp.path();
    // The cache folder outlives a row, and a failed check returns before the removal at the end.
    // QFile::link() fails when the name is already taken.
    QFile::remove(base + QStringLiteral("/link"));
    QFile::remove(base + QStringLiteral("/dangling"));
    QVERIFY(QFile::link(m_outside.path(), base + QStringLiteral("/link")));
    QVERIFY(QFile::link(m_outside.path() + QStringLiteral("/missing"), base + QStringLiteral("/dangling")));

    const QString resolved = CAppPaths::resolveIn(base, name);
    if (!accepted) {
        QVERIFY2(resolved.isEmpty(), qPrintable(resolved));
    } else {
        // The base may itself be reached through a symlink, so the result is compared with its
        // canonical path. The named file need not exist, which is why the expected path is built
        // with cleanPath().
        const QString canonicalBase = QFileInfo(base).canonicalFilePath();
        QVERIFY2(resolved.startsWith(canonicalBase + QLatin1Char('/')), qPrintable(resolved));
        QCOMPARE(resolved, QDir::cleanPath(canonicalBase + QLatin1Char('/') + name));
    }
    // Holds for refused names too, where both results are empty.
    if (inCache)
        QCOMPARE(CAppPaths::resolveInCache(name), resolved);
    QFile::remove(base + QStringLiteral("/link"));
    QFile::remove(base + QStringLiteral("/dangling"));
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(AppPathsTest)
#include "tst_apppaths.moc"
