/*
 * Opens the glyph picker on a list of twenty names and reads the table back as text, then drives
 * it through the search field and the table's signals. The path of the glyph list is static state
 * of the picker: init points it to the small list before each test and cleanup resets it. The
 * tests at the end leave the dialog aside and read the full glyph list and the fonts folder of the
 * built program, so they need its resources in place.
 */
#include "CAppPaths.h"
#include "CIconProvider.h"
#include "CCharacterMap.h"
#include "CIconFont.h"

#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

// The icon glyph picker over a small list, and the bundle's fonts: every listed glyph name is one
// glyph of the icon font, and the built fonts folder registers both families.

namespace {

// Replaces g3 and g4 instead of appending, so the total stays at twenty and exactly two names
// contain "cam".
QStringList twentyNames()
{
    QStringList names;
    for (int i = 0; i < 20; ++i)
        names << QStringLiteral("g%1").arg(i);
    names[3] = QStringLiteral("camera");
    names[4] = QStringLiteral("camera_fill");
    return names;
}

// Lists the cells row by row as "row,column:text" and skips those without an item, so the size of
// the list is the number of filled cells.
QStringList cellTexts(QTableWidget* table)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            if (QTableWidgetItem* item = table->item(row, column))
                texts << QStringLiteral("%1,%2:%3").arg(row).arg(column).arg(item->text());
    return texts;
}

// Shapes the text as a single line and adds up the glyphs of its runs. A font that knows the name
// as a ligature draws it as one glyph; otherwise the count follows the letters.
int glyphCount(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs += run.glyphIndexes().size();
    return glyphs;
}

} // namespace

class TestCharacterMap : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        CIconProvider::ensureResources();
        QVERIFY(folder.isValid());
        QFile list(folder.filePath(QStringLiteral("symbols.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // Names are separated by commas, with no line feed at the end. The file closes when this
        // function returns, before a picker reads it.
        list.write(twentyNames().join(QLatin1Char(',')).toUtf8());
    }

    void init() { CCharacterMap::setGlyphListPath(folder.filePath(QStringLiteral("symbols.txt"))); }
    // Runs after a failed test as well, so the small list never stays set.
    void cleanup() { CCharacterMap::setGlyphListPath(QString()); }

    // Eleven columns take g0 to g10 in the first row and the other nine names in the second. Name
    // 19 is 1 x 11 + 8, hence cell 1,8. The row count is 112 however short the list is.
    void twentyNamesFillElevenAndNine()
    {
        CCharacterMap map;
        auto* table = map.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        QCOMPARE(table->rowCount(), 112);
        QCOMPARE(table->columnCount(), 11);
        const QStringList cells = cellTexts(table);
        QCOMPARE(cells.size(), 20);
        QCOMPARE(cells.at(10), QStringLiteral("0,10:g10"));
        QCOMPARE(cells.at(19), QStringLiteral("1,8:g19"));
        QCOMPARE(table->item(0, 0)->font().family(), QStringLiteral("Framework7 Icons"));
        QCOMPARE(table->item(0, 0)->textAlignment(), int(Qt::AlignCenter));
        // The dialog isn't shown here, so isVisible would be false in either case; isHidden tells
        // that the tab bar was hidden on purpose.
        QVERIFY(map.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->tabBar()->isHidden());
        QCOMPARE(map.windowTitle(), QStringLiteral("Icons"));
    }

    void searchIgnoresCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cells");
        QTest::newRow("capitals") << "CAM" << 2;
        QTest::newRow("small letters") << "cam" << 2;
        QTest::newRow("cleared") << "" << 20;
        QTest::newRow("no match") << "zzz" << 0;
    }

    void searchIgnoresCase()
    {
        QFETCH(QString, text);
        QFETCH(int, cells);
        CCharacterMap map;
        auto* table = map.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        auto* search = map.findChild<QLineEdit*>(QStringLiteral("lineEditSearchIcon"));
        // QLineEdit reports only real changes. Starting from "x" makes the empty row a change too,
        // so the full list has to come back.
        search->setText(QStringLiteral("x"));
        search->setText(text);
        QCOMPARE(cellTexts(table).size(), cells);
        // Matches are packed from the first cell on and don't keep their old places, where camera
        // was at 0,3.
        if (cells == 2)
            QCOMPARE(cellTexts(table), QStringList({"0,0:camera", "0,1:camera_fill"}));
        QCOMPARE(table->rowCount(), 112);
    }

    void clicks()
    {
        CCharacterMap map;
        auto* table = map.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        QSignalSpy closed(&map, &CCharacterMap::closed);
        map.show();
        // The signals are emitted directly, so no mouse position is needed. Cell 5,5 lies beyond
        // the twenty names and has no item: the click chooses nothing and leaves the dialog open.
        emit table->cellClicked(5, 5);
        QCOMPARE(map.selectedGlyph, QString());
        QVERIFY(map.isVisible());
        // A filled cell stores its name, hides the dialog and sends closed once.
        emit table->cellClicked(0, 3);
        QCOMPARE(map.selectedGlyph, QStringLiteral("camera"));
        QVERIFY(!map.isVisible());
        QCOMPARE(closed.count(), 1);
    }

    void closingWithoutAClickChoosesNothing()
    {
        CCharacterMap map;
        map.show();
        map.close();
        QCOMPARE(map.selectedGlyph, QString());
    }

    void fillTable_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("secondRowItems");
        // Eleven files fill the first row exactly, but a second, empty row is still expected; the
        // twelfth file then goes into it.
        QTest::newRow("11 files") << 11 << 2 << 0;
        QTest::newRow("12 files") << 12 << 2 << 1;
    }

    void fillTable()
    {
        QFETCH(int, files);
        QFETCH(int, rows);
        QFETCH(int, secondRowItems);
        QTemporaryDir svgs;
        for (int i = 0; i < files; ++i) {
            // Two digits with a leading zero make the order by name equal to the order by number,
            // so s00.svg comes first and s02 stands before s10.
            QFile file(svgs.filePath(QStringLiteral("s%1.svg").arg(i, 2, 10, QLatin1Char('0'))));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>");
        }
        CCharacterMap map;
        QTableWidget table;
        map.fillTable(&table, svgs.path());
        QCOMPARE(table.rowCount(), rows);
        QCOMPARE(table.columnCount(), 11);
        int second = 0;
        for (int column = 0; column < 11; ++column)
            second += table.item(1, column) ? 1 : 0;
        QCOMPARE(second, secondRowItems);
        QCOMPARE(table.item(0, 0)->text(), QStringLiteral("s00.svg"));
        QCOMPARE(table.iconSize(), QSize(48, 48));
    }

    void everyListedNameIsOneGlyph()
    {
        // Undoes the path set by init, so that glyphList returns the full list instead of the
        // twenty names.
        CCharacterMap::setGlyphListPath(QString());
        const QStringList names = CCharacterMap::glyphList();
        QCOMPARE(names.size(), 1252);
        QVERIFY(CIconFont::ensureLoaded());
        QFont font = CIconFont::font(20);
        // QFontInfo describes the font really in use, so a silent substitute for a missing icon
        // font is noticed before glyphs are counted.
        QVERIFY(QFontInfo(font).family() == CIconFont::family());
        // Collected rather than checked one by one, so a failure names the whole set of bad glyph
        // names at once.
        QStringList notOne;
        for (const QString& name : names) {
            // Catches an empty entry from a doubled comma and a line feed left on the last name.
            QVERIFY2(!name.isEmpty() && name.trimmed() == name, qPrintable(name));
            if (glyphCount(font, name) != 1)
                notOne << name;
        }
        QVERIFY2(notOne.isEmpty(), qPrintable(notOne.join(QLatin1Char(' '))));
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(names, sorted);
    }

    // The regular, bold and italic Roboto files must register under the one family name, with the
    // style kept apart from it.
    void builtFontsRegisterTheirFamilies_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("family");
        QTest::newRow("icon font") << "Framework7Icons-Regular.ttf" << "Framework7 Icons";
        QTest::newRow("Roboto") << "Roboto-Regular.ttf" << "Roboto";
        QTest::newRow("Roboto bold") << "Roboto-Bold.ttf" << "Roboto";
        QTest::newRow("Roboto italic") << "Roboto-Italic.ttf" << "Roboto";
        QTest::newRow("Roboto bold italic") << "Roboto-BoldItalic.ttf" << "Roboto";
    }

    void builtFontsRegisterTheirFamilies()
    {
        QFETCH(QString, file);
        QFETCH(QString, family);
        const QString fonts = CAppPaths::resourcesPath() + QStringLiteral("fonts/");
        const int id = QFontDatabase::addApplicationFont(fonts + file);
        // addApplicationFont returns -1 for a file it can't load; the message then shows the full
        // path that was tried.
        QVERIFY2(id >= 0, qPrintable(fonts + file));
        QVERIFY(QFontDatabase::applicationFontFamilies(id).contains(family));
    }

    // Looks for a key phrase in each licence file, so an empty or swapped file fails as well as a
    // missing one.
    void builtFontsCarryTheirLicences()
    {
        const QString fonts = CAppPaths::resourcesPath() + QStringLiteral("fonts/");
        QFile mit(fonts + QStringLiteral("Framework7Icons-LICENSE"));
        QVERIFY(mit.open(QIODevice::ReadOnly));
        QVERIFY(mit.readAll().contains("MIT License"));
        QFile apache(fonts + QStringLiteral("Roboto-COPYRIGHT"));
        QVERIFY(apache.open(QIODevice::ReadOnly));
        QVERIFY(apache.readAll().contains("Apache"));
    }
};

QTEST_MAIN(TestCharacterMap)
#include "tst_charactermap.moc"
