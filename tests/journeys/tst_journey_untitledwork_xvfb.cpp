#include "JourneyEditor.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

// An author starts the editor on an empty home, closes "Create new project" with Escape and,
// on the untitled project without a page, imports ten databases from a CSV file. The Chart
// button brings "Create new project" back (a chart needs a page); choosing Blank there asks the
// question New and Quit ask, and Cancel keeps the databases. Insert > Add page then gives the
// project its page, and the Chart button puts a chart on it.

class JourneyUntitledWork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void workWithoutAPageIsNotReplacedUnasked();

private:
    void importDatabase(JourneyEditor& editor);
    int databases(JourneyEditor& editor);
    // The template copies in the documents folder ("Blank_1.vxa").
    QStringList copies() const;

    QString m_csv;
};

void JourneyUntitledWork::initTestCase()
{
    Hand::startWindowManager();
    const QString folder = QDir::home().absoluteFilePath(QStringLiteral("untitled"));
    QVERIFY(QDir().mkpath(folder));
    m_csv = folder + QStringLiteral("/people.csv");
    QFile csv(m_csv);
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("name,age\nAda,36\nBoris,41\nChloe,28\n");
}

void JourneyUntitledWork::importDatabase(JourneyEditor& editor)
{
    QVERIFY(editor.clickNamed(QStringLiteral("interactionAddDatabase")));
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("CSV")));
    QVERIFY(editor.clickNamed(QStringLiteral("buttonNext")));
    QVERIFY(editor.clickNamed(QStringLiteral("openFile")));
    QVERIFY(editor.answerFileDialog(m_csv));
    QVERIFY(editor.chooseInCombo(QStringLiteral("csvDelimitersComboBox"), QStringLiteral("Comma")));
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Boris")).isNull());
    QVERIFY(editor.clickNamed(QStringLiteral("buttonNext")));
    QVERIFY(editor.waitUntilGone(QStringLiteral("dialog"), QStringLiteral("CFormImportDatabase")));
}

int JourneyUntitledWork::databases(JourneyEditor& editor)
{
    QSet<int> rows;
    for (const ScreenEntry& row : editor.look().all(QStringLiteral("row"), QStringLiteral("databasesTableView")))
        rows.insert(row.rect.top());
    return rows.size();
}

QStringList JourneyUntitledWork::copies() const
{
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    const QDir documents((locations.isEmpty() ? QDir::homePath() : locations.first())
                         + QStringLiteral("/Quillora Projects"));
    return documents.entryList({QStringLiteral("*.vxa")}, QDir::Files);
}

void JourneyUntitledWork::workWithoutAPageIsNotReplacedUnasked()
{
    JourneyEditor editor(QStringLiteral("editor"));
    editor.start();
    QVERIFY(!editor.waitForNamed(QStringLiteral("dialog"), QStringLiteral("CFormTemplates")).isNull());
    Hand::keys(QStringLiteral("Escape"));
    QVERIFY(editor.waitUntilGone(QStringLiteral("dialog"), QStringLiteral("CFormTemplates")));
    QVERIFY2(editor.treeRows().isEmpty(), qPrintable(editor.treeRows().join(QLatin1Char(' '))));
    QVERIFY2(editor.title().startsWith(QStringLiteral("Untitled project* ")), qPrintable(editor.title()));

    QVERIFY(editor.clickNamed(QStringLiteral("tbDatabases")));
    for (int i = 0; i < 10; ++i) {
        importDatabase(editor);
        if (QTest::currentTestFailed())
            return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(databases(editor), 10, kHangMs);
    QTRY_VERIFY_WITH_TIMEOUT(editor.title().startsWith(QStringLiteral("Untitled project")), kHangMs);
    Hand::shot(QStringLiteral("00-ten-databases-no-page"));

    // A chart needs a page: "Create new project" comes, and its Blank would replace the work.
    QVERIFY(editor.clickNamed(QStringLiteral("pushButtonBlockChart")));
    QVERIFY(!editor.waitForNamed(QStringLiteral("dialog"), QStringLiteral("CFormTemplates")).isNull());
    QVERIFY(editor.clickText(QStringLiteral("tab"), QStringLiteral("Templates")));
    QVERIFY(editor.clickText(QStringLiteral("widget"), QStringLiteral("Blank")));
    const ScreenEntry question = editor.waitForEntry([](const ScreenEntry& entry) {
        return entry.kind == QLatin1String("widget") && entry.name == QLatin1String("qt_msgbox_label")
               && entry.text.contains(QLatin1String("Do you want to save the changes?"));
    });
    QVERIFY2(!question.isNull(), "Blank asks before it replaces the untitled project");
    Hand::shot(QStringLiteral("01-the-question"));
    QVERIFY(editor.clickText(QStringLiteral("widget"), QStringLiteral("Cancel")));
    QVERIFY(editor.waitUntilGone(QStringLiteral("widget"), QStringLiteral("qt_msgbox_label")));
    QTest::qWait(500);
    QVERIFY2(editor.title().startsWith(QStringLiteral("Untitled project")), qPrintable(editor.title()));
    QCOMPARE(databases(editor), 10);
    QVERIFY2(copies().isEmpty(), qPrintable(copies().join(QLatin1Char(' '))));

    // Add page gives the project its page; the chart then lands on it.
    QVERIFY(editor.chooseMenu(QStringLiteral("menuInsert"), {QStringLiteral("actionAdd_page")}));
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Navigation")).isNull());
    QVERIFY2(editor.look().named(QStringLiteral("dialog"), QStringLiteral("CFormTemplates")).isNull(),
             "Add page brings no wizard");
    QVERIFY(!editor.addItem(QStringLiteral("pushButtonBlockChart")).isEmpty());
    QVERIFY(editor.title().startsWith(QStringLiteral("Untitled project")));
    Hand::shot(QStringLiteral("02-a-page-and-its-chart"));

    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    const ScreenEntry no = editor.waitForText(QStringLiteral("widget"), QStringLiteral("No"));
    QVERIFY(!no.isNull());
    Hand::click(no);
    QVERIFY(editor.waitForExit());
    QCOMPARE(editor.exitCode(), 0);
    const QStringList unexpected = editor.unexpectedLines(editorKnownLines());
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_MAIN(JourneyUntitledWork)
#include "tst_journey_untitledwork_xvfb.moc"
