/*
 * Checks helpers that turn a project's path into backup, template and thumbnail names, that order
 * version strings, and that keep the recent list. The name and version tests are tables in which a
 * _data slot feeds the slot of the same name row by row. The recent list lives in QSettings, which
 * initTestCase redirects to a temporary folder and init clears before each test, so the list tests
 * start empty and do not depend on each other.
 */
#include "CAppPaths.h"
#include "CEditorUtils.h"
#include "CProjectFileNames.h"
#include "CRecentFiles.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Names derived from project files, version order and the recent list.
class TestProjectFileNames : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase()
    {
        // Comes before the first QSettings object is made, since setPath does not reach objects
        // that already exist.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    }

    void init() { QSettings().remove(QStringLiteral("recentFileList")); }

    void backupName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("backup");
        QTest::newRow("plain") << "/p/Shop.vxa" << "/p/Shop_backup1700000000.vxa";
        // Only the last suffix of the file name is split off, and its case is kept: the folder's
        // own ".vxa" stays and ".VXA" comes back after the stamp.
        QTest::newRow("a folder named like a project is kept")
            << "/p/a.vxa.d/X.VXA" << "/p/a.vxa.d/X_backup1700000000.VXA";
        QTest::newRow("dots in the name") << "/p/My.Shop.vxa" << "/p/My.Shop_backup1700000000.vxa";
    }
    void backupName()
    {
        QFETCH(QString, file);
        QFETCH(QString, backup);
        QCOMPARE(CProjectFileNames::backupFileName(file, 1700000000), backup);
    }

    void extension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("isProject");
        QTest::newRow("appended") << "/x/MyApp" << "/x/MyApp.vxa" << false;
        QTest::newRow("upper case kept") << "/x/MyApp.VXA" << "/x/MyApp.VXA" << true;
        // A foreign suffix counts as part of the name and is not replaced.
        QTest::newRow("other suffix") << "/x/Project.zip" << "/x/Project.zip.vxa" << false;
    }
    void extension()
    {
        QFETCH(QString, name);
        QFETCH(QString, saved);
        QFETCH(bool, isProject);
        QCOMPARE(CProjectFileNames::withProjectExtension(name), saved);
        QCOMPARE(CProjectFileNames::hasProjectExtension(name), isProject);
    }

    void derivedNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("thumbnail");
        // The last underscore and what follows it go, then the extension returns: Shop_2.vxa gives
        // Shop.vxa. The thumbnail keeps the full base name.
        QTest::newRow("template copy") << "/d/Shop_2.vxa" << "Shop.vxa" << "Shop_2.png";
        QTest::newRow("last underscore") << "/d/My_Shop_1.vxa" << "My_Shop.vxa" << "My_Shop_1.png";
        QTest::newRow("no underscore") << "/d/Shop.vxa" << "" << "Shop.png";
        QTest::newRow("underscore in the folder only") << "/my_dir/Shop.vxa" << "" << "Shop.png";
    }
    void derivedNames()
    {
        QFETCH(QString, file);
        QFETCH(QString, templateName);
        QFETCH(QString, thumbnail);
        QCOMPARE(CProjectFileNames::templateNameOf(file), templateName);
        QCOMPARE(CProjectFileNames::thumbnailFileName(file), CAppPaths::recentFilesPath() + thumbnail);
    }

    void compareVersions_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("order");
        QTest::newRow("equal") << "2.2.0124.21" << "2.2.0124.21" << 0;
        // A missing part counts as 0.
        QTest::newRow("trailing zeros") << "2.2" << "2.2.0" << 0;
        QTest::newRow("major wins over digit count") << "3.0" << "2.9.99" << 1;
        // As numbers 10 is above 9; compared as text, "10" would sort before "9".
        QTest::newRow("numbers, not digits") << "2.10.0" << "2.9.99" << 1;
        QTest::newRow("older") << "2.2.0124.21" << "3.0" << -1;
        QTest::newRow("empty is older") << "" << "0.1" << -1;
        // One unreadable part spoils the whole version: the leading 2 does not make it newer than
        // 1.0.
        QTest::newRow("unreadable is older") << "2.x" << "1.0" << -1;
    }
    void compareVersions()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, order);
        QCOMPARE(CEditorUtils::compareVersions(first, second), order);
        // Swapping the two must turn the sign, and equal versions stay 0.
        QCOMPARE(CEditorUtils::compareVersions(second, first), -order);
    }

    void recentListKeepsThirtyNewestFirst()
    {
        // 31 additions to a list of 30 push out the oldest, f1, and leave f31 down to f2.
        for (int i = 1; i <= 31; ++i)
            CRecentFiles::add(QStringLiteral("/p/f%1.vxa").arg(i));
        QStringList list = CRecentFiles::list();
        QCOMPARE(list.size(), 30);
        QCOMPARE(list.first(), QStringLiteral("/p/f31.vxa"));
        QVERIFY(!list.contains(QStringLiteral("/p/f1.vxa")));

        // f10 is already listed, so adding it moves it to the front and the size stays 30.
        CRecentFiles::add(QStringLiteral("/p/f10.vxa"));
        list = CRecentFiles::list();
        QCOMPARE(list.size(), 30);
        QCOMPARE(list.first(), QStringLiteral("/p/f10.vxa"));
        QCOMPARE(list.count(QStringLiteral("/p/f10.vxa")), 1);

        CRecentFiles::remove(QStringLiteral("/p/f10.vxa"));
        QVERIFY(!CRecentFiles::list().contains(QStringLiteral("/p/f10.vxa")));
    }

    void recentActions()
    {
        QList<QAction*> actions;
        for (int i = 0; i < 5; ++i)
            actions << new QAction(this);
        QAction separator(this);
        separator.setSeparator(true);

        CRecentFiles::fillActions(actions, &separator);
        QVERIFY(!separator.isVisible());
        for (QAction* action : actions)
            QVERIFY(!action->isVisible());

        CRecentFiles::add(QStringLiteral("/p/old.vxa"));
        CRecentFiles::add(QStringLiteral("/p/new.vxa"));
        CRecentFiles::fillActions(actions, &separator);
        QVERIFY(separator.isVisible());
        // The text shows the file name with its number as the mnemonic, while data holds the full
        // path.
        QCOMPARE(actions.at(0)->text(), QStringLiteral("&1 new.vxa"));
        QCOMPARE(actions.at(0)->data().toString(), QStringLiteral("/p/new.vxa"));
        QCOMPARE(actions.at(1)->text(), QStringLiteral("&2 old.vxa"));
        QVERIFY(actions.at(1)->isVisible());
        QVERIFY(!actions.at(2)->isVisible());
        // The actions are parented to the test object too, so a check that fails above leaves them
        // to it.
        qDeleteAll(actions);
    }
};

QTEST_MAIN(TestProjectFileNames)
#include "tst_projectfilenames.moc"
