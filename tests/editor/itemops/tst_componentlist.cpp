/*
 * Fills two temporary folders with empty files and checks which of them the list returns, under
 * which names and in which order. Contents play no part, as only file names and the folder they
 * lie in decide the result.
 */
#include "CComponentList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The components menu's files: user ones first, built-in ones unless a user file hides them.
class TestComponentList : public QObject
{
    Q_OBJECT

private:
    static void touch(const QTemporaryDir& dir, const char* name)
    {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    void listing()
    {
        QTemporaryDir user;
        QTemporaryDir builtIn;
        QVERIFY(user.isValid() && builtIn.isValid());
        // The name ends at the first dot, so this file is listed as "shop" while its path keeps
        // the full file name.
        touch(user, "shop.v2.vxc");
        touch(user, "card.vxc");
        // Must not be listed: the suffix is matched with its case.
        touch(user, "upper.VXC");
        touch(user, "notes.txt");
        // A folder is left out even though its name has the right suffix.
        QVERIFY(QDir(user.path()).mkdir(QStringLiteral("folder.vxc")));
        // The same name as a user file, so this one must be hidden.
        touch(builtIn, "card.vxc");
        touch(builtIn, "gallery.vxc");
        touch(builtIn, "menu.vxc");

        const QList<CComponentList::Entry> entries = CComponentList::list(user.path(), builtIn.path());
        QStringList userNames;
        QStringList builtInNames;
        bool userFirst = true;
        bool seenBuiltIn = false;
        for (const CComponentList::Entry& entry : entries) {
            (entry.builtIn ? builtInNames : userNames) << entry.name;
            seenBuiltIn = seenBuiltIn || entry.builtIn;
            // Turns false for good once a user entry comes after a built-in one.
            userFirst = userFirst && (entry.builtIn || !seenBuiltIn);
            if (entry.name == QLatin1String("shop"))
                QCOMPARE(entry.path, QDir(user.path()).filePath(QStringLiteral("shop.v2.vxc")));
            if (entry.name == QLatin1String("card"))
                QVERIFY(!entry.builtIn);
        }
        QVERIFY(userFirst);
        // Sorted because the test fixes only the order of the two groups, not the order within
        // them.
        userNames.sort();
        builtInNames.sort();
        QCOMPARE(userNames, (QStringList{"card", "shop"}));
        QCOMPARE(builtInNames, (QStringList{"gallery", "menu"}));
    }

    void missingFolders()
    {
        // Folders that do not exist give an empty list and no error.
        QVERIFY(CComponentList::list(QStringLiteral("/nonexistent/a"), QStringLiteral("/nonexistent/b")).isEmpty());
    }
};

QTEST_MAIN(TestComponentList)
#include "tst_componentlist.moc"
