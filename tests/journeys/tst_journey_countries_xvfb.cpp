#include "JourneyEditor.h"
#include "JourneyTiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

// An author brings the ISO 3166-1 list of countries into a table: the codes keep their leading
// zeros, every field shows until the author chooses the name and the code in "Select fields".
// Beside it a map from the tile service the machine is set up with: zoomed in with the wheel,
// in play and in the player, it asks for the tiles of the level it reaches and draws them, not
// the first level magnified; after play the editor shows the author's zoom again. The project
// is saved, exported for Windows (the editor says where), opened in the player, and opened
// again in the editor with its table and its map.

namespace {

// A country's row as the table's cell shows it: every field of the row, in the list's order.
bool showsAfghanistan(const ScreenEntry& entry)
{
    return entry.kind == QLatin1String("item") && entry.text.contains(QLatin1String("Afghanistan"))
           && entry.text.contains(QLatin1String(" 004 "));
}

// The members of a package, by name.
QStringList packageMembers(const QString& file)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), file});
    if (!unzip.waitForFinished(kHangMs) || unzip.exitCode() != 0)
        return {};
    return QString::fromUtf8(unzip.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class JourneyCountries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void countriesIntoATable();

private:
    void checkConsole(const JourneyProgram& program);
    void zoomInThePlayer();

    // The machine's map tile service, for every program of the journey.
    JourneyTiles m_tiles;
    // The map's object name in the live view and the player.
    QString m_map;
    QString m_folder;
    QString m_countries;
    QString m_project;
};

void JourneyCountries::initTestCase()
{
    Hand::startWindowManager();
    m_folder = QDir::home().absoluteFilePath(QStringLiteral("journey"));
    QVERIFY(QDir().mkpath(m_folder));
    m_countries = m_folder + QStringLiteral("/iso_3166-1.json");
    QFile::remove(m_countries);
    QVERIFY(QFile::copy(QFINDTESTDATA("../core/data/iso_3166-1_cut.json"), m_countries));
    m_project = m_folder + QStringLiteral("/Countries.vxa");
}

void JourneyCountries::countriesIntoATable()
{
    JourneyEditor editor(QStringLiteral("editor-countries"));
    editor.setEnvironment(QStringLiteral("QUILLORA_SERVICE_MAPTILES"), m_tiles.url());
    editor.start();
    QVERIFY2(editor.clickText(QStringLiteral("tab"), QStringLiteral("Templates")), "the wizard shows its templates");
    QVERIFY2(editor.clickText(QStringLiteral("widget"), QStringLiteral("Blank")), "the blank template is there");
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Page 1")).isNull());

    // A table fed from the countries: JSON, its list "3166-1", read as it was written.
    const QString tableItem = editor.addItem(QStringLiteral("pushButtonBlockTable"));
    QVERIFY(!tableItem.isEmpty());
    QVERIFY(editor.clickNamed(QStringLiteral("tbDatabases")));
    QVERIFY(editor.clickNamed(QStringLiteral("interactionAddDatabase")));
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("JSON")));
    QVERIFY(editor.clickNamed(QStringLiteral("buttonNext")));
    QVERIFY(editor.clickNamed(QStringLiteral("openFile")));
    QVERIFY(editor.answerFileDialog(m_countries));
    QVERIFY(editor.typeInto(QStringLiteral("jsonElementBox"), QStringLiteral("3166-1")));
    QVERIFY(editor.clickNamed(QStringLiteral("pushButtonApplyElement")));
    QVERIFY2(!editor.waitForText(QStringLiteral("row"), QStringLiteral("004")).isNull(), "the preview keeps 004");
    Hand::shot(QStringLiteral("01-preview"));
    QVERIFY(editor.clickNamed(QStringLiteral("buttonNext")));
    QVERIFY(editor.waitUntilGone(QStringLiteral("dialog"), QStringLiteral("CFormImportDatabase")));

    // The list shows each country with its names and its code as written.
    QVERIFY2(!editor.waitFor([](const ScreenMap& map) {
                         for (const ScreenEntry& entry : map.entries) {
                             if (showsAfghanistan(entry))
                                 return entry;
                         }
                         return ScreenEntry();
                     }).isNull(),
             "Afghanistan shows with its name and 004");
    Hand::shot(QStringLiteral("02-table"));

    // The author shows the name and the code only: "Select fields" under "Database fields".
    QVERIFY(editor.clickNamed(QStringLiteral("tbSettings")));
    ScreenEntry select = editor.waitForNamed(QStringLiteral("widget"), QStringLiteral("pushButtonTableFields"));
    QVERIFY2(!select.isNull(), "the table's settings have \"Select fields\"");
    const ScreenEntry settings = editor.waitForNamed(QStringLiteral("widget"), QStringLiteral("tableDelegate"));
    for (int turn = 0; turn < 40 && select.rect.bottom() > 1000; ++turn) {
        Hand::click(settings.rect.topLeft() + QPoint(settings.rect.width() / 2, 200), 5);
        select = editor.waitForNamed(QStringLiteral("widget"), QStringLiteral("pushButtonTableFields"));
    }
    Hand::shot(QStringLiteral("03-database-fields"));
    Hand::click(select);
    QVERIFY(!editor.waitForNamed(QStringLiteral("dialog"), QStringLiteral("CTableFieldsDialog")).isNull());
    for (const char* field : {"name", "numeric"}) {
        QVERIFY(editor.clickText(QStringLiteral("row"), QLatin1String(field)));
        Hand::keys(QStringLiteral("space"));
    }
    Hand::shot(QStringLiteral("04-fields-chosen"));
    Hand::keys(QStringLiteral("Return"));
    QVERIFY(editor.waitUntilGone(QStringLiteral("dialog"), QStringLiteral("CTableFieldsDialog")));
    const QString chosen = QStringLiteral("Afghanistan ") + QChar(0x00b7) + QStringLiteral(" 004");
    QVERIFY2(!editor.waitForText(QStringLiteral("item"), chosen).isNull(), "the list shows the chosen fields");
    Hand::shot(QStringLiteral("05-chosen-fields"));

    // A map beside the table, on the tile service: the table goes to the page's top left
    // corner, the map to its bottom right, and the map starts at its first level.
    const QRect page = editor.waitForNamed(QStringLiteral("item"), QStringLiteral("livePage")).rect;
    QRect table = editor.waitForNamed(QStringLiteral("item"), tableItem).rect;
    Hand::drag(table.center(), table.center() + page.topLeft() - table.topLeft());
    m_map = editor.addItem(QStringLiteral("pushButtonBlockMap"));
    QVERIFY(!m_map.isEmpty());
    QRect map = editor.waitForNamed(QStringLiteral("item"), m_map).rect;
    Hand::drag(map.center(), map.center() + page.bottomRight() - map.bottomRight());
    table = editor.waitForNamed(QStringLiteral("item"), tableItem).rect;
    map = editor.waitForNamed(QStringLiteral("item"), m_map).rect;
    QVERIFY2(!map.adjusted(2, 2, -2, -2).intersects(table), "the map stands beside the table");
    QVERIFY2(page.adjusted(-2, -2, 2, 2).contains(map), "the map stands on the page");
    QVERIFY2(JourneyTiles::waitUntilShown(map, 1), "the map shows its first level");
    Hand::shot(QStringLiteral("06-map"));

    // In play the wheel zooms the map in: the tiles of the third level come and are drawn.
    QVERIFY2(editor.startPlay(), "play starts");
    map = editor.waitUntilStill(QStringLiteral("item"), m_map).rect;
    const QString zoomed = m_tiles.zoomInTo(editor, map, 3, m_tiles.mark());
    Hand::shot(QStringLiteral("07-play-zoomed"));
    QVERIFY2(zoomed.isEmpty(), qPrintable(zoomed));
    QVERIFY2(editor.stopPlay(), "play ends");
    // Play leaves the author's zoom as it was.
    const ScreenEntry edited = editor.waitUntilStill(QStringLiteral("item"), m_map);
    QVERIFY(!edited.isNull());
    const bool firstLevelAgain = JourneyTiles::waitUntilShown(edited.rect, 1);
    Hand::shot(QStringLiteral("08-play-ended"));
    QVERIFY2(firstLevelAgain, "the map shows its first level again");

    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionSaveAs")}));
    QVERIFY(editor.answerFileDialog(m_project));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_project), kHangMs);
    QTRY_VERIFY_WITH_TIMEOUT(editor.title().startsWith(m_project + QStringLiteral(" ")), kHangMs);
    // The tiles the editor keeps are its own, not the author's.
    const QStringList members = packageMembers(m_project);
    QVERIFY2(!members.isEmpty(), "the project file is a package");
    QVERIFY2(members.filter(QStringLiteral("maptiles")).isEmpty(), qPrintable(members.join(QLatin1Char(' '))));

    // Exported for Windows: the editor says where the archive went, and it holds the project.
    const QString archive = editor.exportForWindows(m_folder + QStringLiteral("/Countries"));
    QCOMPARE(archive, m_folder + QStringLiteral("/Countries.exe.zip"));
    QVERIFY2(exportHoldsProject(archive), "the exported archive holds the project");

    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    QVERIFY2(editor.waitForExit(), "the editor quits");
    QCOMPARE(editor.exitCode(), 0);
    checkConsole(editor);

    zoomInThePlayer();
    if (QTest::currentTestFailed())
        return;

    // Opened again, the table shows the same rows and the map its first level.
    JourneyEditor again(QStringLiteral("editor-countries-again"));
    again.setEnvironment(QStringLiteral("QUILLORA_SERVICE_MAPTILES"), m_tiles.url());
    again.start();
    QVERIFY2(again.closeWizard(), "the wizard closes");
    QVERIFY2(again.openProject(m_project), "the project opens");
    QVERIFY(again.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("ctrl+Return"));
    QVERIFY2(!again.waitForText(QStringLiteral("item"), chosen).isNull(), "the reopened table shows its fields");
    const ScreenEntry reopenedMap = again.waitForNamed(QStringLiteral("item"), m_map);
    QVERIFY2(!reopenedMap.isNull(), "the reopened page has its map");
    QVERIFY2(JourneyTiles::waitUntilShown(reopenedMap.rect, 1), "the reopened map shows its first level");
    Hand::shot(QStringLiteral("11-reopened"));
    QVERIFY(again.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    QVERIFY2(again.waitForExit(), "the editor quits");
    QCOMPARE(again.exitCode(), 0);
    checkConsole(again);
}

// The saved project in the player: the table with its chosen fields, the map zoomed in with
// the wheel drawing the tiles of the third level, and a console with nothing on it.
void JourneyCountries::zoomInThePlayer()
{
    JourneyProgram player(QStringLiteral("magazine"), QStringLiteral("player-countries"));
    player.setEnvironment(QStringLiteral("QUILLORA_SERVICE_MAPTILES"), m_tiles.url());
    const int mark = m_tiles.mark();
    player.start({m_project});
    const QString chosen = QStringLiteral("Afghanistan ") + QChar(0x00b7) + QStringLiteral(" 004");
    QVERIFY2(!player.waitForText(QStringLiteral("item"), chosen).isNull(), "the player shows the chosen fields");
    // The player sizes its window after the first page shows: the map is where it stays.
    const ScreenEntry map = player.waitUntilStill(QStringLiteral("item"), m_map);
    QVERIFY2(!map.isNull(), "the player shows the map");
    QVERIFY2(JourneyTiles::waitUntilShown(map.rect, 1), "the player's map shows its first level");
    Hand::shot(QStringLiteral("09-player"));
    const QString zoomed = m_tiles.zoomInTo(player, map.rect, 3, mark);
    Hand::shot(QStringLiteral("10-player-zoomed"));
    QVERIFY2(zoomed.isEmpty(), qPrintable(zoomed));
    Hand::keys(QStringLiteral("Escape"));
    QVERIFY2(player.waitForExit(), "Escape ends the player");
    QVERIFY(!player.crashed());
    QCOMPARE(player.exitCode(), 0);
    checkConsole(player);
}

void JourneyCountries::checkConsole(const JourneyProgram& program)
{
    const QStringList unexpected = program.unexpectedLines(editorKnownLines());
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_MAIN(JourneyCountries)
#include "tst_journey_countries_xvfb.moc"
