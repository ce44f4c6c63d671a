/*
 * Drives a real import dialog through a generated CSV file, then checks the parsed preview and
 * saves a screenshot. The single test runs in strict sequence: the dialog must be exposed before
 * the file is opened, and the settings page must be current before its widgets are inspected.
 */
#include "FakeEditor.h"
#include "ImportWizardFixture.h"
#include "TestHelpers.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace ImportWizard;

// The wizard as the author sees it on a CSV with names, numbers and a quoted line break: the
// CSV page with its preview, the coloured numeric row, the raw preview and the separator choice.
class ImportWizardScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void csvPage()
    {
        FakeEditor editor;
        IEditor::instance = &editor;
        QTemporaryDir dir;
        QByteArray csv = "city;population;area;note\n";
        // Row 3 becomes Town 3;1111;3.5 plus a quoted note with a line break, so 25 records span
        // 26 physical lines after the header.
        for (int i = 0; i < 25; ++i)
            csv += "Town " + QByteArray::number(i) + ";" + QByteArray::number(1000 + i * 37) + ";"
                   + QByteArray::number(i) + ".5;" + (i == 3 ? "\"two\nlines\"" : "plain") + "\n";
        const QString path = writeFile(dir.filePath("towns.csv"), csv);
        CFormImportDatabase dialog(nullptr);
        dialog.move(100, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        openLocal(dialog, Csv, path);
        // Polls while events run, so the page switch need not be immediate.
        QTRY_COMPARE(child<QStackedWidget>(dialog, "stackedWidget")->currentWidget()->objectName(),
                     QStringLiteral("pageCsvSettings"));
        auto* preview = child<QTableWidget>(dialog, "csvParsePreview");
        QCOMPARE(preview->columnCount(), 4);
        // Preview row 0 carries check boxes: population is ticked, city is not.
        QCOMPARE(preview->item(0, 1)->checkState(), Qt::Checked);
        QCOMPARE(preview->item(0, 0)->checkState(), Qt::Unchecked);
        QVERIFY(child<QWidget>(dialog, "frameDecimalSeparator")->isVisible());
        QVERIFY(!child<QPlainTextEdit>(dialog, "rawPreview")->toPlainText().isEmpty());
        // Keeps the event loop running so pending painting can finish before the capture.
        QTest::qWait(200);
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(TestHelpers::artefacts()
                                                                              + QStringLiteral("/importwizard-csv.png")));
        IEditor::instance = nullptr;
    }
};

QTEST_MAIN(ImportWizardScreenTest)
#include "tst_importwizard_xvfb.moc"
