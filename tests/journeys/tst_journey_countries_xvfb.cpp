#include "JourneyEditor.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// An author brings the ISO 3166-1 list of countries into a table: the codes keep their leading
// zeros, every field shows until the author chooses the name and the code in "Select fields",
// and the project keeps its table when saved, closed and opened.

namespace {

// A country's row as the table's cell shows it: every field of the row, in the list's order.
bool showsAfghanistan(const ScreenEntry& entry)
{
    return entry.kind == QLatin1String("item") && entry.text.contains(QLatin1String("Afghanistan"))
           && entry.text.contains(QLatin1String(" 004 "));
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
    editor.start();
    QVERIFY2(editor.clickText(QStringLiteral("tab"), QStringLiteral("Templates")), "the wizard shows its templates");
    QVERIFY2(editor.clickText(QStringLiteral("widget"), QStringLiteral("Blank")), "the blank template is there");
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Page 1")).isNull());

    // A table fed from the countries: JSON, its list "3166-1", read as it was written.
    const QString table = editor.addItem(QStringLiteral("pushButtonBlockTable"));
    QVERIFY(!table.isEmpty());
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

    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionSaveAs")}));
    QVERIFY(editor.answerFileDialog(m_project));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_project), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(editor.title().startsWith(m_project + QStringLiteral(" ")), 5000);
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    QVERIFY2(editor.waitForExit(15000), "the editor quits");
    QCOMPARE(editor.exitCode(), 0);
    checkConsole(editor);

    // Opened again, the table shows the same rows.
    JourneyEditor again(QStringLiteral("editor-countries-again"));
    again.start();
    QVERIFY2(again.closeWizard(), "the wizard closes");
    QVERIFY2(again.openProject(m_project), "the project opens");
    QVERIFY(again.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("ctrl+Return"));
    QVERIFY2(!again.waitForText(QStringLiteral("item"), chosen).isNull(), "the reopened table shows its fields");
    Hand::shot(QStringLiteral("06-reopened"));
    QVERIFY(again.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    QVERIFY2(again.waitForExit(15000), "the editor quits");
    QCOMPARE(again.exitCode(), 0);
    checkConsole(again);
}

void JourneyCountries::checkConsole(const JourneyProgram& program)
{
    const QStringList unexpected = program.unexpectedLines(editorKnownLines());
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_MAIN(JourneyCountries)
#include "tst_journey_countries_xvfb.moc"
