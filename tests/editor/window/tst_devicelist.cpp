/*
 * Feeds small texts of slash-separated device lines to CDeviceList::parse and checks the groups,
 * the lookup table, the icons and the submenus that come out. The parse rows share one body: each
 * gives a text, the expected groups flattened to one string, and the number of lines that must be
 * reported as skipped. The last test loads the list with no path given and checks the fields of
 * each device against each other.
 */
#include "CIconProvider.h"
#include "CDeviceList.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

namespace {

// "Title[label, label];Title[...]" for comparing whole lists in one column.
QString describe(const CDeviceList& list)
{
    // An empty group still gives its title and brackets, as in "Mac[];Windows[]", so a lost group
    // and an empty one look different.
    QStringList groups;
    for (const CDeviceList::Group& group : list.groups()) {
        QStringList labels;
        for (const QStringList& fields : group.devices)
            labels << CDeviceList::menuLabel(fields);
        groups << group.title + QLatin1Char('[') + labels.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    return groups.join(QLatin1Char(';'));
}

// Icons are compared by their pixels at one size, since QIcon has no equality operator.
bool sameImage(const QIcon& icon, const QString& path)
{
    return icon.pixmap(24, 24).toImage() == QIcon(path).pixmap(24, 24).toImage();
}

// Global because a Qt message handler is a plain function and cannot carry a pointer to the test.
QStringList g_warnings;
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

} // namespace

class TestDeviceList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CIconProvider::ensureResources(); }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<int>("warnings");
        QTest::newRow("group and device") << QByteArray("Android////\nPhone/1280/720/640/360/2/2\n")
                                          << "Android[Phone (640 x 360 dp)]" << 0;
        // Blank lines pass silently; "Bad/1/2" and "Group//" have three fields each and are
        // reported, which makes two warnings. "iOS////" has five fields, four of them empty, and
        // is taken as a group.
        QTest::newRow("blank and short lines skipped")
            << QByteArray("iOS////\n\nBad/1/2\n   \nGroup//\nPad/2048/1536/1024/768/2/1\n")
            << "iOS[Pad (1024 x 768 dp)]" << 2;
        QTest::newRow("devices before any group go to a default group")
            << QByteArray("Phone/1280/720/640/360/2/2\nAndroid////\nTab/1/1/1/1/1/2\n")
            << "Devices[Phone (640 x 360 dp)];Android[Tab (1 x 1 dp)]" << 0;
        QTest::newRow("a repeated device name keeps the first line")
            << QByteArray("Android////\nTab/2560/1600/1280/800/2/2\nTab/1/1/1/1/1/2\n")
            << "Android[Tab (1280 x 800 dp)]" << 1;
        // Names are unique over the whole list, not within a group, so the second Pad is dropped
        // and Android stays with no devices.
        QTest::newRow("repeated across groups") << QByteArray("iOS////\nPad/1/1/1/1/1/1\nAndroid////\nPad/2/2/2/2/2/2\n")
                                                << "iOS[Pad (1 x 1 dp)];Android[]" << 1;
        QTest::newRow("names that begin alike are both listed")
            << QByteArray("Android////\nTab/2560/1600/1280/800/2/2\nTab Pro/2960/1848/1480/924/2/2\n")
            << "Android[Tab (1280 x 800 dp), Tab Pro (1480 x 924 dp)]" << 0;
        QTest::newRow("white space and CRLF trimmed") << QByteArray("  iOS////\r\n  Phone/1/2/3/4/5/1 \r\n")
                                                      << "iOS[Phone (3 x 4 dp)]" << 0;
        // The NUL is appended as a character because a QByteArray made from a plain literal ends
        // at the first NUL. The three fields after it would be reported as a short line if they
        // were read, so zero warnings are expected.
        QTest::newRow("a NUL byte ends the line") << (QByteArray("Mac////\nBook/1/2/30/40/2/3") + '\0' + QByteArray("junk/x/y\n"))
                                                  << "Mac[Book (30 x 40 dp)]" << 0;
        QTest::newRow("UTF-8 names") << QByteArray("Android////\nGalaxy \xc3\x9c/1/2/3/4/5/2\n")
                                     << QString::fromUtf8("Android[Galaxy \xc3\x9c (3 x 4 dp)]") << 0;
        QTest::newRow("only groups") << QByteArray("Mac////\nWindows////") << "Mac[];Windows[]" << 0;
        QTest::newRow("empty text") << QByteArray() << QString() << 0;
    }

    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, groups);
        QFETCH(int, warnings);
        // The expectations are set before parsing, and QtTest fails the row if one of them is not
        // met by a message.
        for (int i = 0; i < warnings; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Device list line \\d+ skipped")));
        const CDeviceList list = CDeviceList::parse(text);
        // Holds for the empty text too: a parsed list with no groups counts as loaded.
        QVERIFY(list.isLoaded());
        QCOMPARE(describe(list), groups);
    }

    void table()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\"Tab\" is already listed")));
        const CDeviceList list = CDeviceList::parse("Android////\nTab/2560/1600/1280/800/2/2/0/24/tab.png\n"
                                                    "Tab/1/1/1/1/1/2\nPhone/1280/720/640/360/2/2/0/24\n");
        const QMap<QString, QStringList> table = list.table();
        // QMap sorts its keys, so the order of the lines is gone here. Group titles stand beside
        // device names.
        QCOMPARE(table.keys(), QStringList({"Android", "Phone", "Tab"}));
        // The first Tab line wins and keeps its ten fields as text, name included, while Phone
        // below keeps nine. Lines are not padded to one length, so a reader of the later fields
        // has to check the size.
        QCOMPARE(table.value("Tab"),
                 QStringList({"Tab", "2560", "1600", "1280", "800", "2", "2", "0", "24", "tab.png"}));
        QCOMPARE(table.value("Phone").size(), 9);
        // Four slashes split into the title and four empty strings.
        QCOMPARE(table.value("Android"), QStringList({"Android", "", "", "", ""}));
    }

    void missingFile()
    {
        const CDeviceList list = CDeviceList::load(QStringLiteral(":/no/such/device.txt"));
        // Tells a list that could not be read from one that was read and holds no groups.
        QVERIFY(!list.isLoaded());
        QVERIFY(list.groups().isEmpty());
        QVERIFY(list.table().isEmpty());
    }

    void groupIcon_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::newRow("Android") << "Android" << ":/resources/designer/device_android.svg";
        QTest::newRow("iOS") << "iOS" << ":/resources/designer/device_ios.svg";
        QTest::newRow("Mac") << "Mac" << ":/resources/designer/device_mac.svg";
        QTest::newRow("Windows") << "Windows" << ":/resources/designer/device_win.svg";
        // Lower case does not match "Android", so the title falls to the same icon as Windows.
        QTest::newRow("compared exactly") << "android" << ":/resources/designer/device_win.svg";
    }

    void groupIcon()
    {
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QCOMPARE(CDeviceList::groupIconPath(title), icon);
        // QIcon reports no error for a path that does not exist, so the file itself is looked up.
        QVERIFY2(QFile::exists(icon), qPrintable(icon));
    }

    // The menu of the preview devices: after what it held, one submenu per group.
    void addMenus()
    {
        QMenu menu;
        menu.addAction(QStringLiteral("Default ratio"));
        menu.addSeparator();
        const CDeviceList list = CDeviceList::parse("Android////\nPhone/1280/720/640/360/2/2\n");
        const QList<QMenu*> menus = list.addMenus(&menu);
        QCOMPARE(menus.size(), 1);
        // The action and the separator were there first, so the one new submenu is the third
        // entry, at index 2.
        QCOMPARE(menu.actions().size(), 3);
        QCOMPARE(menu.actions().at(2), menus.first()->menuAction());
        QCOMPARE(menus.first()->title(), QStringLiteral("Android"));
        QVERIFY(sameImage(menus.first()->icon(), QStringLiteral(":/resources/designer/device_android.svg")));
        QCOMPARE(menus.first()->actions().size(), 1);
        QCOMPARE(menus.first()->actions().first()->text(), QStringLiteral("Phone (640 x 360 dp)"));
    }

    // The list that ships: four platforms, no line skipped, sizes that agree with the density.
    void shippedList()
    {
        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        const CDeviceList list = CDeviceList::load();
        // Restored before the first check, because a failed check returns from the function at
        // once and would leave the handler installed.
        qInstallMessageHandler(previous);
        QVERIFY(list.isLoaded());
        QCOMPARE(g_warnings, QStringList());
        QStringList titles;
        // The expected value of field 6 for each group title; a title missing from the map would
        // give 0.
        const QMap<QString, int> systems{{"iOS", 1}, {"Android", 2}, {"Mac", 3}, {"Windows", 4}};
        for (const CDeviceList::Group& group : list.groups()) {
            titles << group.title;
            QVERIFY2(!group.devices.isEmpty(), qPrintable(group.title));
            for (const QStringList& fields : group.devices) {
                const QString name = fields.first();
                // The size is tested first, as fields up to index 8 are read below. A name may not
                // hold a bracket because the menu label puts the dp size in brackets after it.
                QVERIFY2(fields.size() >= 9 && !name.contains(QLatin1Char('(')), qPrintable(name));
                bool ok[6];
                const int pixelWidth = fields.at(1).toInt(&ok[0]);
                const int pixelHeight = fields.at(2).toInt(&ok[1]);
                const int dpWidth = fields.at(3).toInt(&ok[2]);
                const int dpHeight = fields.at(4).toInt(&ok[3]);
                const double density = fields.at(5).toDouble(&ok[4]);
                const int system = fields.at(6).toInt(&ok[5]);
                QVERIFY2(std::all_of(ok, ok + 6, [](bool b) { return b; }), qPrintable(name));
                QVERIFY2(density > 0, qPrintable(name));
                // Pixels divided by density give the dp size: 1280 / 2 is 640. The tolerance of 1
                // leaves room for sizes rounded to whole numbers.
                QVERIFY2(qAbs(pixelWidth / density - dpWidth) <= 1.0, qPrintable(name));
                QVERIFY2(qAbs(pixelHeight / density - dpHeight) <= 1.0, qPrintable(name));
                QCOMPARE(system, systems.value(group.title));
                bool statusOk = false;
                // toInt sets statusOk, so the call has to stand to the left of the test of that
                // flag.
                QVERIFY2(fields.at(8).toInt(&statusOk) >= 0 && statusOk, qPrintable(name));
            }
        }
        QCOMPARE(titles, QStringList({"iOS", "Android", "Mac", "Windows"}));
    }
};

QTEST_MAIN(TestDeviceList)
#include "tst_devicelist.moc"
