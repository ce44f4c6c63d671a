/*
 * Drives the import dialog through its own widgets and checks both what it shows and what arrives
 * in its databaseInfo() record and its converter(). QtTest calls init() and cleanup() around each
 * test function and each data row, so a test starts on a newly built, unshown dialog, while the
 * fake editor and the temporary directory are shared by the whole run. Most tests show the dialog,
 * pick a source with choose() or openLocal(), wait for the settings page and then read the preview
 * table. The functions ending in _data supply the rows that the function of the same name fetches
 * by column name.
 */
#include "CDatabaseConverter.h"
#include "CDatabasesModel.h"
#include "CEditorUtils.h"
#include "FakeEditor.h"
#include "ImportWizardFixture.h"
#include "ProcessCost.h"
#include "Sanitized.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

using namespace ImportWizard;

// The import wizard's form, source choice, navigation and settings previews on real widgets,
// before anything is built (the editor services are a FakeEditor).
class ImportWizardTest : public QObject
{
    Q_OBJECT

public slots:
    // Takes the place of the system browser: QDesktopServices calls it by the name given in
    // initTestCase(), so it has to stay an invokable slot with this spelling and a single QUrl
    // argument.
    void openUrl(const QUrl& url) { m_opened.append(url); }

private:
    // One editor serves the whole run. init() empties its warnings and leaves its command stack as
    // it is, so a command pushed by one test would still be counted by the next.
    FakeEditor m_editor;
    // Files stay here until the test object goes, across tests and data rows. Tests share one flat
    // directory, so a name used twice, such as broken.json, means the same path.
    QTemporaryDir m_dir;
    std::unique_ptr<CFormImportDatabase> m_dialog;
    // Is not emptied between tests, so a check that it is empty also covers the tests that ran
    // before.
    QList<QUrl> m_opened;

    // Valid between init() and cleanup(); outside them there is no dialog to dereference.
    CFormImportDatabase& dialog() { return *m_dialog; }
    QWidget* page() { return child<QStackedWidget>(dialog(), "stackedWidget")->currentWidget(); }
    QString pageName() { return page()->objectName(); }
    // Row 0 of this table holds the "number" check boxes, so the file's data begins at row 1.
    QTableWidget* previewTable() { return child<QTableWidget>(dialog(), "csvParsePreview"); }
    // Writes the bytes as given and returns the path, ready for openLocal().
    QString file(const char* name, const QByteArray& content)
    {
        return writeFile(m_dir.filePath(QString::fromLatin1(name)), content);
    }
    // Needs a header item in each column: horizontalHeaderItem() returns null where none was set,
    // and that is not caught here.
    QStringList header(QTableWidget* table)
    {
        QStringList names;
        for (int c = 0; c < table->columnCount(); ++c)
            names << table->horizontalHeaderItem(c)->text();
        return names;
    }
    // Starts at row 1 to skip the check boxes. A cell without an item becomes an empty string
    // instead of being dropped, so positions in the list still match the table's rows.
    QStringList column(QTableWidget* table, int c)
    {
        QStringList values;
        for (int r = 1; r < table->rowCount(); ++r)
            values << (table->item(r, c) ? table->item(r, c)->text() : QString());
        return values;
    }

private slots:
    // Runs once, before the first init() builds a dialog, so the editor services are already in
    // place for it. A failed check here makes QtTest skip the test functions.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        IEditor::instance = &m_editor;
        // Both web schemes are caught, so a test that opens a link leaves a trace in m_opened and
        // starts no browser.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    }

    // Takes back the global pointers to this object and its member: the URL handlers and the
    // editor instance would otherwise outlive what they point to.
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        IEditor::instance = nullptr;
    }

    void init()
    {
        // Lets a test compare the complete list of warnings, as numericStep() does, without
        // counting those of an earlier one.
        m_editor.warnings.clear();
        // Built without a parent, and no block is set on it, which is what lets numericStep()
        // reach the refusal for a missing table block.
        m_dialog = std::make_unique<CFormImportDatabase>(nullptr);
    }

    // QtTest calls this after a failed test too, so a dialog left open by a failure does not
    // remain visible during the next one.
    void cleanup() { m_dialog.reset(); }

    // Every object of the form: its class, its page of the stack (-1 outside it), text and tooltip.
    void formObjects_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");

        // A null text means the text is not compared, and an empty one means it must be empty:
        // labelDataSource has null and is skipped, while excelPath has "" and must hold nothing.
        // The tooltip is compared for each row, so "" there states that there is none.
        const struct
        {
            const char* name;
            const char* className;
            int page;
            const char* text;
            const char* toolTip;
        } rows[] = {
            {"pushButtonInfo", "QPushButton", -1, "", "Documentation"},
            {"labelDataSource", "QLabel", -1, nullptr, ""},
            {"listWidgetDataSource", "QListWidget", 0, nullptr, ""},
            {"label_13", "QLabel", 1, "Select HTML file exported from Excel", ""},
            {"excelPath", "QLineEdit", 1, "", ""},
            {"openExcel", "QPushButton", 1, "Open", "Click to select a local file"},
            {"emptyDatabaseColumnsNames", "QPlainTextEdit", 2, nullptr, ""},
            {"emptyDatabaseRows", "QSpinBox", 2, nullptr, ""},
            {"frameEmptyColumns", "QFrame", 2, nullptr, ""},
            {"emptyDatabaseColumns", "QSpinBox", 2, nullptr, ""},
            {"folderPath", "QLineEdit", 3, "", ""},
            {"folderButton", "QPushButton", 3, "Select", ""},
            {"isRecursiveCheckbox", "QCheckBox", 3, "Recursive", "Gets the files in a directory and its sub directories."},
            {"listWidgetRemote", "QListWidget", 4, nullptr, ""},
            {"frameFileUrl", "QFrame", 4, nullptr, ""},
            {"downloadUrlLabel", "QLabel", 4, "Url", ""},
            {"downloadUrl", "QLineEdit", 4, "", "Enter the source url"},
            {"downloadFile", "QPushButton", 4, "Download", "Click to download file"},
            {"frameFileLocal", "QFrame", 4, nullptr, ""},
            {"filePathLabel", "QLabel", 4, "File", ""},
            {"filePath", "QLineEdit", 4, "", ""},
            {"openFile", "QPushButton", 4, "Open", "Click to select a local file"},
            {"framePlainSource", "QFrame", 4, nullptr, ""},
            {"plainSource", "QPlainTextEdit", 4, nullptr, ""},
            {"xmlTagComboBox", "QComboBox", 5, nullptr, "Select XML element tag name"},
            {"xmlParsePreview", "QTableWidget", 5, nullptr, "Table preview of the input parameters"},
            {"frameCsvControls", "QFrame", 6, nullptr, ""},
            {"csvDelimitersComboBox", "QComboBox", 6, nullptr, "Select field separator for an CSV file"},
            {"csvDelimiterOther", "QLineEdit", 6, "", ""},
            {"csvTextQualifer", "QComboBox", 6, nullptr, ""},
            {"fieldNamesCheckbox", "QCheckBox", 6, "Fields on first line",
             "In the first line of the file, includes a header with a list of the column names in the file."},
            {"pushButtonEditFields", "QPushButton", 6, "Edit fields", "Add or remove columns"},
            {"csvParsePreview", "QTableWidget", 6, nullptr, "Table preview of the input parameters"},
            {"frameDecimalSeparator", "QFrame", -1, nullptr, ""},
            {"rbDecimalNone", "QRadioButton", -1, "Do not convert", ""},
            {"rbDecimalDot", "QRadioButton", -1, "Point", ""},
            {"rbDecimalComma", "QRadioButton", -1, "Comma", ""},
            {"jsonElement", "QFrame", -1, nullptr, ""},
            {"keyValuePairCheckbox", "QCheckBox", -1, "Key-value pair", "Group of key identifiers and a set of associated values."},
            {"jsonElementBox", "QLineEdit", -1, "", ""},
            {"pushButtonApplyElement", "QPushButton", -1, "Apply", ""},
            {"rawPreview", "QPlainTextEdit", -1, nullptr, "Preview file content"},
            {"buttonClose", "QPushButton", -1, "Close", ""},
            {"pushButtonBack", "QPushButton", -1, "Back", ""},
            {"buttonNext", "QPushButton", -1, "Next", "Click to continue import"},
        };
        // The object name is also the row's tag, so a failure names the widget. QtTest turns the C
        // strings into QString, as the columns declare; the text goes through fromUtf8() by hand
        // so that null stays distinct from empty.
        for (const auto& row : rows) {
            QTest::newRow(row.name) << row.name << row.className << row.page
                                    << (row.text ? QString::fromUtf8(row.text) : QString()) << row.toolTip;
        }
    }

    void formObjects()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(int, page);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);

        // The search goes through the whole tree of children, so it finds a widget at whatever
        // depth it is nested.
        auto* widget = dialog().findChild<QWidget*>(name);
        QVERIFY(widget);
        // Compares the exact class: a widget promoted to a subclass would fail although it still
        // behaves as its base.
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        auto* stack = child<QStackedWidget>(dialog(), "stackedWidget");
        int found = -1;
        // Climbs from the widget to its ancestors until one is a page of the stack. indexOf()
        // gives -1 for a widget that is not itself a page, so one nested in a frame takes a few
        // steps, and one outside the stack runs out of parents and keeps -1.
        for (QWidget* w = widget; w && found < 0; w = w->parentWidget())
            found = stack->indexOf(w);
        QCOMPARE(found, page);
        // A null string survives the trip through the test data, so this skips the rows whose text
        // was given as nullptr.
        if (!text.isNull())
            QCOMPARE(widget->property("text").toString(), text);
        QCOMPARE(widget->toolTip(), toolTip);
    }

    // The form as built, before the dialog is first shown.
    void formAsBuilt()
    {
        QCOMPARE(dialog().windowTitle(), QStringLiteral("Import database"));
        QCOMPARE(dialog().size(), QSize(471, 607));
        QCOMPARE(dialog().maximumHeight(), 700);
        auto* stack = child<QStackedWidget>(dialog(), "stackedWidget");
        QStringList pages;
        for (int i = 0; i < stack->count(); ++i)
            pages << stack->widget(i)->objectName();
        // The page numbers in formObjects_data() are indexes into this order: 0 is the source
        // list, 4 the file page, 6 the CSV settings. Moving a page changes them there too.
        QCOMPARE(pages, (QStringList{"pageDataSource", "pageExcel", "pageEmpty", "pageFolder", "pageSelectFile",
                                     "pageXmlSettings", "pageCsvSettings"}));
        // Before the first show the last page is current; moving to the source list is part of
        // showing the dialog, which showingStartsOver() checks.
        QCOMPARE(stack->currentIndex(), 6);
        auto* sources = child<QListWidget>(dialog(), "listWidgetDataSource");
        QStringList items;
        for (int i = 0; i < sources->count(); ++i)
            items << sources->item(i)->text();
        // The tests pass the source constants, such as Empty and Csv, as rows of this list, so the
        // order of the entries and the constants' values have to agree.
        QCOMPARE(items, (QStringList{"Empty", "Excel (exported to html)", "JSON", "CSV", "XML", "Folder (list files)",
                                     "Google Sheets", "Firebase Realtime Database"}));
        QCOMPARE(sources->currentRow(), -1);
        // Row 0 is the local file, row 1 the address and row 2 the typed text, as sourceChoice()
        // and typedTextsGetTheirOwnFiles() use them.
        QCOMPARE(child<QListWidget>(dialog(), "listWidgetRemote")->currentRow(), 0);
        QCOMPARE(child<QListWidget>(dialog(), "listWidgetRemote")->maximumHeight(), 75);
        QVERIFY(child<QWidget>(dialog(), "frameEmptyColumns")->isHidden());
        QVERIFY(!child<QLineEdit>(dialog(), "csvDelimiterOther")->isEnabled());
        // The point is the starting choice, which countryCodesKeepTheirForm() relies on when
        // ticking a column turns "004" into "4" with no button pressed first.
        QVERIFY(child<QRadioButton>(dialog(), "rbDecimalDot")->isChecked());
        QCOMPARE(child<QSpinBox>(dialog(), "emptyDatabaseRows")->maximum(), 9999);
        QCOMPARE(child<QSpinBox>(dialog(), "emptyDatabaseColumns")->maximum(), 99);
        QCOMPARE(child<QPlainTextEdit>(dialog(), "emptyDatabaseColumnsNames")->toPlainText(),
                 QStringLiteral("field1\nfield2\nfield3"));
        QVERIFY(child<QPlainTextEdit>(dialog(), "rawPreview")->isReadOnly());
        QCOMPARE(child<QPushButton>(dialog(), "pushButtonInfo")->maximumSize(), QSize(25, 25));
        QVERIFY(!child<QPushButton>(dialog(), "pushButtonInfo")->icon().isNull());

        auto* delimiters = child<QComboBox>(dialog(), "csvDelimitersComboBox");
        QStringList texts;
        QStringList values;
        for (int i = 0; i < delimiters->count(); ++i) {
            texts << delimiters->itemText(i);
            values << delimiters->itemData(i).toString();
        }
        QCOMPARE(texts, (QStringList{"Semicolon", "Comma", "Tab", "Space", "Other"}));
        // Values pair with the texts by index: index 1 is the comma and index 4 is "Other", which
        // carries no delimiter of its own.
        QCOMPARE(values, (QStringList{";", ",", "\t", " ", ""}));
        // QString comparison treats null and empty as equal, so the list above would pass with
        // either; this line requires the data of "Other" to be an empty string that is not null.
        QVERIFY(!delimiters->itemData(4).toString().isNull());
        // The delimiter box keeps its values as item data and must not carry the list property;
        // the qualifier box below is the one that has it.
        QVERIFY(!delimiters->property(CEditorUtils::uiValuesListProperty()).isValid());
        auto* qualifiers = child<QComboBox>(dialog(), "csvTextQualifer");
        QCOMPARE(qualifiers->property(CEditorUtils::uiValuesListProperty()).toList(), (QVariantList{"\"", "'"}));
        QCOMPARE(qualifiers->itemText(1), QStringLiteral("'"));
    }

    // The meta-object offers exactly the wizard's 33 slots in order, no signals and no properties.
    void slotsInOrder()
    {
        // Counting from methodOffset() leaves out what the base classes declare, so the list holds
        // the dialog's own methods.
        const QMetaObject* meta = dialog().metaObject();
        QStringList names;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            QCOMPARE(meta->method(i).methodType(), QMetaMethod::Slot);
            names << QString::fromLatin1(meta->method(i).name());
        }
        // QStringList compares position by position, so a slot added, renamed or moved in the
        // declaration fails here even if the dialog still works.
        QCOMPARE(names, (QStringList{"whenFileDownloaded", "whenFileDownloadError", "whenDatabaseImageHashed",
                                     "whenFileTypeNotExcel", "whenXmlTagChanged", "whenCsvSettingsChanged",
                                     "whenCsvDelimiterChanged", "whenBlockCsvDelimiterChanged", "whenDatabaseHashed",
                                     "selectFolder", "closeEvent", "showEvent", "finish", "on_downloadFile_clicked",
                                     "goToSettings", "on_openFile_clicked", "on_blockXmlTagChanged",
                                     "createEmptyDatabase", "on_folderButton_clicked",
                                     "on_listWidgetDataSource_itemDoubleClicked", "on_pushButtonInfo_clicked",
                                     "on_isRecursiveCheckbox_stateChanged", "whenKeyValuePairStateChanged",
                                     "on_buttonNext_clicked", "on_pushButtonBack_clicked", "on_buttonClose_clicked",
                                     "on_listWidgetRemote_currentRowChanged", "usePlainSource",
                                     "on_fieldNamesCheckbox_toggled", "on_keyValuePairCheckbox_toggled",
                                     "on_plainSource_textChanged", "on_pushButtonApplyElement_clicked",
                                     "on_pushButtonEditFields_clicked"}));
        // The two are equal when the class adds no property to those it inherits.
        QCOMPARE(meta->propertyCount(), meta->propertyOffset());
    }

    // Each showing starts at the source list with the previous row kept; the empty table offers 1 x 1.
    void showingStartsOver()
    {
        // Showing is what moves the dialog from its as-built page to the source list, so tests
        // that navigate call this first.
        dialog().show();
        QCOMPARE(pageName(), QStringLiteral("pageDataSource"));
        QCOMPARE(child<QLabel>(dialog(), "labelDataSource")->text(), QStringLiteral("Select data source:"));
        QVERIFY(child<QWidget>(dialog(), "frameRawPreview")->isHidden());
        QVERIFY(child<QWidget>(dialog(), "frameDecimalSeparator")->isHidden());
        choose(dialog(), Empty);
        QCOMPARE(pageName(), QStringLiteral("pageEmpty"));
        QCOMPARE(child<QSpinBox>(dialog(), "emptyDatabaseRows")->value(), 1);
        QCOMPARE(child<QSpinBox>(dialog(), "emptyDatabaseColumns")->value(), 1);
        child<QPushButton>(dialog(), "buttonClose")->click();
        QVERIFY(!dialog().isVisible());
        // Closing from the empty-table page must leave no command on the editor's stack.
        QVERIFY(m_editor.stack.count() == 0);
        dialog().show();
        QCOMPARE(pageName(), QStringLiteral("pageDataSource"));
        // The page starts over but the selection does not: the row chosen before closing is still
        // current.
        QCOMPARE(child<QListWidget>(dialog(), "listWidgetDataSource")->currentRow(), int(Empty));
        // No documentation domain is configured here: the button opens nothing.
        child<QPushButton>(dialog(), "pushButtonInfo")->click();
        QVERIFY(m_opened.isEmpty());
    }

    // Next from the source list, by row: the page, the mode list and the controls it leaves.
    void sourceChoice_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("nextEnabled");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("modesEnabled");
        QTest::addColumn<bool>("fieldNames");

        // Row -1 stands for no selection: Next then leads to the file page with an empty heading
        // and the local file mode.
        QTest::newRow("no source row: local file") << -1 << "pageSelectFile" << "" << false << 0 << true << false;
        // Next is enabled at once for the empty table and for the folder; the other sources hold
        // it back on their first page.
        QTest::newRow("empty") << int(Empty) << "pageEmpty" << "Empty" << true << 0 << true << false;
        QTest::newRow("excel") << int(Excel) << "pageExcel" << "Excel" << false << 0 << true << false;
        QTest::newRow("json") << int(Json) << "pageSelectFile" << "JSON" << false << 0 << true << false;
        // CSV is the one source in these rows that offers the field-names box.
        QTest::newRow("csv") << int(Csv) << "pageSelectFile" << "CSV" << false << 0 << true << true;
        QTest::newRow("folder") << int(Folder) << "pageFolder" << "Folder" << true << 0 << true << false;
        // Mode 1 with the list disabled: the address is preset and the author cannot switch to a
        // local file or typed text.
        QTest::newRow("sheets: remote only") << int(Sheets) << "pageSelectFile" << "Google Sheets" << false << 1 << false
                                             << false;
        QTest::newRow("firebase: remote only") << int(Firebase) << "pageSelectFile" << "Firebase Realtime Database"
                                               << false << 1 << false << false;
    }

    void sourceChoice()
    {
        QFETCH(int, row);
        QFETCH(QString, page);
        QFETCH(QString, heading);
        QFETCH(bool, nextEnabled);
        QFETCH(int, mode);
        QFETCH(bool, modesEnabled);
        QFETCH(bool, fieldNames);

        dialog().show();
        choose(dialog(), row);
        QCOMPARE(pageName(), page);
        QCOMPARE(child<QLabel>(dialog(), "labelDataSource")->text(), heading);
        QCOMPARE(child<QPushButton>(dialog(), "buttonNext")->isEnabled(), nextEnabled);
        // The mode and field-names columns are compared on the file page alone; for the empty,
        // Excel and folder rows their values are not looked at.
        if (page == QLatin1String("pageSelectFile")) {
            auto* modes = child<QListWidget>(dialog(), "listWidgetRemote");
            QCOMPARE(modes->currentRow(), mode);
            QCOMPARE(modes->isEnabled(), modesEnabled);
            // isVisible() also depends on the parents, so this needs the dialog shown and the file
            // page current.
            QCOMPARE(child<QWidget>(dialog(), "frameFileLocal")->isVisible(), mode == 0);
            QCOMPARE(child<QWidget>(dialog(), "frameFileUrl")->isVisible(), mode == 1);
            // The box sits on the CSV settings page, which is not current here, so isVisible()
            // would be false for each source. isHidden() reads the widget's own flag and tells
            // them apart.
            QCOMPARE(!child<QCheckBox>(dialog(), "fieldNamesCheckbox")->isHidden(), fieldNames);
        }
        // A double click on a source does what Next does.
        child<QPushButton>(dialog(), "pushButtonBack")->click();
        QCOMPARE(pageName(), QStringLiteral("pageDataSource"));
        // Without a source row there is no item to double-click.
        if (row >= 0) {
            auto* sources = child<QListWidget>(dialog(), "listWidgetDataSource");
            // Emits the list's signal directly, which runs the connected slot without needing a
            // mouse position over the item.
            emit sources->itemDoubleClicked(sources->item(row));
            QCOMPARE(pageName(), page);
        }
    }

    // Sheets then Back then CSV gives the mode list and the field-names box back.
    void sheetsThenCsv()
    {
        // Sheets disables the mode list, moves it to row 1 and hides the field-names box. That
        // state lives in widgets which outlast the step back, so the next choice has to undo each
        // of the three.
        dialog().show();
        choose(dialog(), Sheets);
        child<QPushButton>(dialog(), "pushButtonBack")->click();
        choose(dialog(), Csv);
        QVERIFY(child<QListWidget>(dialog(), "listWidgetRemote")->isEnabled());
        QCOMPARE(child<QListWidget>(dialog(), "listWidgetRemote")->currentRow(), 0);
        QVERIFY(!child<QCheckBox>(dialog(), "fieldNamesCheckbox")->isHidden());
    }

    // The CSV preview: the first line as names, rows of another width and empty single values hidden,
    // the numeric row checked on dark gray for all-number columns.
    void csvPreview_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<bool>("firstLine");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<bool>>("numeric");

        // A name line and 30 data rows, more than the preview shows. With names on, 19 rows stand
        // under the header; with names off, the name line is a row itself and there are 20: twenty
        // lines of the file either way.
        QByteArray many = "name;n\n";
        for (int i = 0; i < 30; ++i)
            many += "row" + QByteArray::number(i) + ";" + QByteArray::number(i) + "\n";
        QTest::newRow("names on: 19 rows") << many << true << QStringList{"name", "n"} << 19 << QList<bool>{false, true};
        // With names off the columns are called field1 and field2, and the second is no longer
        // numeric, because the word "n" is now one of its values.
        QTest::newRow("names off: 20 rows") << many << false << QStringList{"field1", "field2"} << 20
                                            << QList<bool>{false, false};
        // Two names set the width to two, so "3;4;5" and "6" are left out while "1;2" and "7;8"
        // remain, and both columns count as numeric.
        QTest::newRow("rows of another width hidden")
            << QByteArray("a;b\n1;2\n3;4;5\n6\n7;8\n") << true << QStringList{"a", "b"} << 2 << QList<bool>{true, true};
        // In a file of one column a blank line has the right width, as a single empty value, so
        // width alone would not drop it; x and y are what remains.
        QTest::newRow("empty lines of one field hidden")
            << QByteArray("only\nx\n\ny\n\n") << true << QStringList{"only"} << 2 << QList<bool>{false};
    }

    void csvPreview()
    {
        QFETCH(QByteArray, csv);
        QFETCH(bool, firstLine);
        QFETCH(QStringList, headers);
        QFETCH(int, rows);
        QFETCH(QList<bool>, numeric);

        dialog().show();
        // Names the file after the data row, with the colon replaced because some file systems do
        // not accept it: "names on: 19 rows" becomes "names on_ 19 rows.csv".
        const QString path = writeFile(m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(':', '_') + ".csv"), csv);
        openLocal(dialog(), Csv, path);
        QTRY_COMPARE(pageName(), QStringLiteral("pageCsvSettings"));
        QVERIFY(child<QWidget>(dialog(), "frameRawPreview")->isVisible());
        QVERIFY(child<QWidget>(dialog(), "frameDecimalSeparator")->isVisible());
        QCOMPARE(dialog().databaseInfo().sourcePath, path);
        // The box is set after the file has been previewed, so the checks below also cover the
        // redraw that follows a change of it.
        child<QCheckBox>(dialog(), "fieldNamesCheckbox")->setChecked(firstLine);
        QCOMPARE(header(previewTable()), headers);
        // One row less than the table has, for the check boxes in row 0.
        QCOMPARE(previewTable()->rowCount() - 1, rows);
        for (int c = 0; c < numeric.size(); ++c) {
            const QTableWidgetItem* item = previewTable()->item(0, c);
            QCOMPARE(item->text(), QStringLiteral("number"));
            QCOMPARE(item->checkState(), numeric.at(c) ? Qt::Checked : Qt::Unchecked);
            // Colour and check state have to agree: dark gray marks a column taken as numbers,
            // black one kept as text.
            QCOMPARE(item->background().color(), QColor(numeric.at(c) ? Qt::darkGray : Qt::black));
        }
        QCOMPARE(child<QPushButton>(dialog(), "pushButtonEditFields")->text(),
                 QStringLiteral("Edit fields: %1").arg(headers.size()));
    }

    // In Russian the sources' headings and the preview's check boxes are Russian ("Папка",
    // "число"), and a database made from the file is listed with its source in Russian too.
    void previewInRussian()
    {
        // Declared before the guard below, so on leaving the function, even after a failed check,
        // the guard removes the translator first and the object is destroyed after that.
        QTranslator translator;
        // Looks for the compiled translation in the directory named by QUILLORA_BIN; without it
        // the load fails, and the test with it.
        QVERIFY(translator.load(QStringLiteral("magazine_ru"), qEnvironmentVariable("QUILLORA_BIN")));
        QCoreApplication::installTranslator(&translator);
        const auto untranslate = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        dialog().show();
        // init() built the dialog before the translator was installed, so the checks look at texts
        // set afterwards: the heading on choosing a source and the check boxes on filling the
        // preview.
        choose(dialog(), Folder);
        QCOMPARE(child<QLabel>(dialog(), "labelDataSource")->text(), QStringLiteral("Папка"));
        child<QPushButton>(dialog(), "pushButtonBack")->click();
        openLocal(dialog(), Csv, file("russian.csv", "a;b\n1;x\n"));
        QTRY_COMPARE(pageName(), QStringLiteral("pageCsvSettings"));
        QCOMPARE(previewTable()->item(0, 0)->text(), QStringLiteral("число"));
        // Calls the naming function directly, with no database made: number 12, a dot, the given
        // name, then the translated ending for a CSV source.
        QCOMPARE(CDatabasesModel::newName(12, QStringLiteral("Таблица"), CDatabasesModel::NameCsv),
                 QStringLiteral("12.Таблица-из CSV"));
    }

    // Country codes of the ISO 3166-1 list look like numbers and are not: "004" stays text. An
    // author who ticks the column sees what the table would then hold, and the absent names are
    // counted cell by cell.
    void countryCodesKeepTheirForm()
    {
        dialog().show();
        // QFINDTESTDATA resolves the path against the test's source or build directory, so the
        // test does not depend on where it is started.
        openLocal(dialog(), Json, QFINDTESTDATA("../../core/data/iso_3166-1_cut.json"));
        QTRY_COMPARE(pageName(), QStringLiteral("pageCsvSettings"));
        // Typing the element's name is not enough; the preview follows it once Apply is pressed.
        child<QLineEdit>(dialog(), "jsonElementBox")->setText(QStringLiteral("3166-1"));
        child<QPushButton>(dialog(), "pushButtonApplyElement")->click();
        // Finds the column by name, so the test does not depend on the order in which the fields
        // of the JSON objects come out.
        const int numeric = header(previewTable()).indexOf(QStringLiteral("numeric"));
        QVERIFY(numeric >= 0);
        QCOMPARE(column(previewTable(), numeric), (QStringList{"533", "004", "024", "068", "158", "704"}));
        QTableWidgetItem* type = previewTable()->item(0, numeric);
        // One value with a leading zero is enough to leave the column as text, although "533" and
        // "158" would pass as numbers.
        QCOMPARE(type->checkState(), Qt::Unchecked);
        QCOMPARE(type->background().color(), QColor(Qt::black));
        // Compares the start alone, which leaves the rest of the message and its plural ending
        // open.
        QVERIFY(child<QLabel>(dialog(), "labelCsvWarning")->text().startsWith(QLatin1String("4 missing value")));

        // Ticking converts the shown values: "004", "024" and "068" lose their zeros, while "533",
        // "158" and "704" look the same.
        type->setCheckState(Qt::Checked);
        QCOMPARE(column(previewTable(), numeric), (QStringList{"533", "4", "24", "68", "158", "704"}));
        QCOMPARE(type->background().color(), QColor(Qt::darkGray));
        // With conversion off the original text returns even though the column is still ticked.
        child<QRadioButton>(dialog(), "rbDecimalNone")->setChecked(true);
        QCOMPARE(column(previewTable(), numeric), (QStringList{"533", "004", "024", "068", "158", "704"}));
        // Conversion is switched on again before the tick is removed, so the zeros in the last
        // comparison come back because of the tick and not because of the button.
        child<QRadioButton>(dialog(), "rbDecimalDot")->setChecked(true);
        type->setCheckState(Qt::Unchecked);
        QCOMPARE(column(previewTable(), numeric), (QStringList{"533", "004", "024", "068", "158", "704"}));
    }

    // Delimiter, "Other" and qualifier changes reach the record, the converter and the preview at once.
    void readingOptions()
    {
        dialog().show();
        openLocal(dialog(), Csv, file("options.csv", "a,'b;c'\n1,'2;3'\n"));
        QTRY_COMPARE(pageName(), QStringLiteral("pageCsvSettings"));
        // Under the starting semicolon the line a,'b;c' splits inside the single quotes, since
        // they are not yet the qualifier.
        QCOMPARE(header(previewTable()), (QStringList{"a,'b", "c'"}));
        auto* delimiters = child<QComboBox>(dialog(), "csvDelimitersComboBox");
        delimiters->setCurrentIndex(1);
        QCOMPARE(dialog().databaseInfo().csvDelimiter, QStringLiteral(","));
        // The comma now splits the line in the right place, but the single quotes still count as
        // part of the name.
        QCOMPARE(header(previewTable()), (QStringList{"a", "'b;c'"}));
        child<QComboBox>(dialog(), "csvTextQualifer")->setCurrentIndex(1);
        QCOMPARE(dialog().databaseInfo().csvTextQualifier, QStringLiteral("'"));
        // With the single quote as qualifier the quotes are stripped and the semicolon between
        // them is plain text, in the header and in the data row alike.
        QCOMPARE(header(previewTable()), (QStringList{"a", "b;c"}));
        QCOMPARE(column(previewTable(), 1), QStringList{"2;3"});
        delimiters->setCurrentIndex(4);
        QVERIFY(child<QLineEdit>(dialog(), "csvDelimiterOther")->isEnabled());
        // "Other" starts with no delimiter; the record takes one as it is typed into the field
        // beside it and loses it again when that field is cleared.
        QCOMPARE(dialog().databaseInfo().csvDelimiter, QString());
        child<QLineEdit>(dialog(), "csvDelimiterOther")->setText(QStringLiteral(";"));
        QCOMPARE(dialog().databaseInfo().csvDelimiter, QStringLiteral(";"));
        child<QLineEdit>(dialog(), "csvDelimiterOther")->clear();
        QCOMPARE(dialog().databaseInfo().csvDelimiter, QString());
    }

    // Edit fields: removing a name removes its column, renaming keeps its values, an empty text changes nothing.
    void editFields_data()
    {
        // The text is the answer typed into the field editor, one name per line; "second" is what
        // column 1 holds afterwards.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("second");

        // With b gone, column 1 is c, so its value is 3. In the other two rows b keeps its place
        // and column 1 still holds 2.
        QTest::newRow("remove") << "a\nc" << QStringList{"a", "c"} << QStringList{"3"};
        QTest::newRow("rename") << "a\nFull name\nc" << QStringList{"a", "Full name", "c"} << QStringList{"2"};
        QTest::newRow("empty text") << "" << QStringList{"a", "b", "c"} << QStringList{"2"};
    }

    void editFields()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, second);

        dialog().show();
        openLocal(dialog(), Csv, file("fields.csv", "a;b;c\n1;2;3\n"));
        QTRY_COMPARE(pageName(), QStringLiteral("pageCsvSettings"));
        // The answer has to be arranged before the click, because the result is read directly
        // after it.
        answerText(text);
        child<QPushButton>(dialog(), "pushButtonEditFields")->click();
        QCOMPARE(header(previewTable()), headers);
        QCOMPARE(column(previewTable(), 1), second);
    }

    // The numeric step: checked columns and the separator go to the converter and the record.
    void numericStep_data()
    {
        // Each button maps to the separator stored for it, and "do not convert" is stored as an
        // empty one.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("separator");
        QTest::newRow("do not convert") << "rbDecimalNone" << "";
        QTest::newRow("point") << "rbDecimalDot" << ".";
        QTest::newRow("comma") << "rbDecimalComma" << ",";
    }

    void numericStep()
    {
        QFETCH(QString, button);
        QFETCH(QString, separator);

        dialog().show();
        // Columns a and b hold numbers and t holds a letter, so the numeric fields expected below
        // are a and b, without any box being ticked by hand.
        openLocal(dialog(), Csv, file("numbers.csv", "a;b;t\n1;2;x\n"));
        QTRY_COMPARE(pageName(), QStringLiteral("pageCsvSettings"));
        dialog().findChild<QRadioButton*>(button)->setChecked(true);
        // No object is current and none was given: the build is refused with a warning.
        child<QPushButton>(dialog(), "buttonNext")->click();
        // The settings are handed over before the build is refused, so they can be read here
        // although nothing was built. The converter has the names as a list, the record as one
        // string joined by commas.
        QCOMPARE(dialog().converter()->m_numericFields, (QStringList{"a", "b"}));
        QCOMPARE(dialog().databaseInfo().numericFields, QStringLiteral("a,b"));
        QCOMPARE(dialog().converter()->m_decimalSeparator, separator);
        QCOMPARE(dialog().databaseInfo().decimalSeparator, separator);
        QCOMPARE(m_editor.warnings, (QList<QStringList>{{"Select a table block first.", ""}}));
        // The refusal must leave the dialog usable for another attempt.
        QVERIFY(dialog().isEnabled());
    }

    // Two texts typed within one second are two files, and each record keeps its own.
    void typedTextsGetTheirOwnFiles()
    {
        dialog().show();
        QStringList sources;
        // Both texts go through the same dialog with no wait between them, so a file name made
        // from the time in seconds alone would be the same for both.
        for (const char* text : {"a;b\n1;2\n", "c;d\n3;4\n"}) {
            choose(dialog(), Csv);
            // Row 2 is the mode for typed text; Next becomes available once there is some.
            child<QListWidget>(dialog(), "listWidgetRemote")->setCurrentRow(2);
            child<QPlainTextEdit>(dialog(), "plainSource")->setPlainText(QString::fromLatin1(text));
            QVERIFY(child<QPushButton>(dialog(), "buttonNext")->isEnabled());
            child<QPushButton>(dialog(), "buttonNext")->click();
            QCOMPARE(pageName(), QStringLiteral("pageCsvSettings"));
            sources << dialog().databaseInfo().sourcePath;
            QVERIFY(sources.last().endsWith(QLatin1String(".csv")));
            // Two steps back: from the settings to the file page, then to the source list, where
            // the next round chooses again.
            child<QPushButton>(dialog(), "pushButtonBack")->click();
            child<QPushButton>(dialog(), "pushButtonBack")->click();
        }
        QVERIFY(sources.at(0) != sources.at(1));
        // Different paths alone do not prove that the first text is intact, so its file is read
        // again after the second was written.
        QFile first(sources.at(0));
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(), QByteArray("a;b\n1;2\n"));
    }

    // Back from the CSV page of a JSON source gives the converter its JSON again.
    void jsonBackRestoresTheJson()
    {
        dialog().show();
        openLocal(dialog(), Json, file("people.json", "[{\"name\":\"Ann\",\"age\":30},{\"name\":\"Bob\",\"age\":4}]"));
        QTRY_COMPARE(pageName(), QStringLiteral("pageCsvSettings"));
        // The JSON was turned into CSV for the preview, so on this page the converter works on
        // CSV. Stepping back must undo that, or the next step would read the JSON file as CSV.
        QCOMPARE(dialog().converter()->m_sourceType, int(CDatabaseConverter::SourceCsv));
        // The columns come out in alphabetical order, not in the order of the keys in the file,
        // where name stands first.
        QCOMPARE(header(previewTable()), (QStringList{"age", "name"}));
        // The delimiter controls make no sense for a CSV the wizard made itself, so they are
        // hidden for a JSON source.
        QVERIFY(child<QWidget>(dialog(), "frameCsvControls")->isHidden());
        child<QPushButton>(dialog(), "pushButtonBack")->click();
        QCOMPARE(pageName(), QStringLiteral("pageSelectFile"));
        QCOMPARE(dialog().converter()->m_sourceType, int(CDatabaseConverter::SourceJson));
    }

    // The XML page: back and on again shows the first tag, whichever was chosen.
    void xmlBackAndOn()
    {
        dialog().show();
        openLocal(dialog(), Xml,
                  file("list.xml", "<list><item><name>a</name><n>1</n></item><item><name>b</name><n>2</n></item>"
                                   "<other><x>y</x></other></list>"));
        QTRY_COMPARE(pageName(), QStringLiteral("pageXmlSettings"));
        auto* tags = child<QComboBox>(dialog(), "xmlTagComboBox");
        QVERIFY(tags->count() >= 2);
        const QString first = tags->itemText(0);
        // Picks a tag that differs from the first one, whichever order the list has.
        const int other = tags->findText(first == QLatin1String("other") ? QStringLiteral("item") : QStringLiteral("other"));
        // findText() gives -1 for a missing tag and 0 would be the first one, so a positive index
        // proves that the choice below is a real change.
        QVERIFY(other > 0);
        tags->setCurrentIndex(other);
        QCOMPARE(dialog().databaseInfo().xmlTag, tags->itemText(other));
        child<QPushButton>(dialog(), "pushButtonBack")->click();
        child<QPushButton>(dialog(), "buttonNext")->click();
        QCOMPARE(pageName(), QStringLiteral("pageXmlSettings"));
        // Compares the box and the record, since a list filled again could show the first tag
        // while the record still held the one chosen before.
        QCOMPARE(tags->currentText(), first);
        QCOMPARE(dialog().databaseInfo().xmlTag, first);
        // The box also carries its values as a property; value(0) gives an empty string for an
        // empty list, so the check fails there instead of reading past the end.
        QCOMPARE(tags->property(CEditorUtils::uiValuesListProperty()).toStringList().value(0), first);
        auto* preview = child<QTableWidget>(dialog(), "xmlParsePreview");
        // One row of check boxes and at least one of data.
        QVERIFY(preview->rowCount() >= 2);
        QCOMPARE(preview->item(0, 0)->text(), QStringLiteral("number"));
    }

    // A file chosen as XML or JSON that is not one, or nests too deep, or declares entities, is
    // refused: the author reads the parser's message with its line, and nothing is left to build.
    void refusedXmlAndJson_data()
    {
        // Each row is a source, a file name, its content and the start of the warning expected for
        // it.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message"); // empty: the file is read

        // Both documents are well formed and merely deep, 200000 levels against a limit of 1000,
        // so the message is about depth and not about syntax.
        const QByteArray deepXml = QByteArray("<a>").repeated(200000) + QByteArray("</a>").repeated(200000);
        const QByteArray deepJson = QByteArray("[").repeated(200000) + QByteArray("]").repeated(200000);
        // Ten entities, of which each after the first names the one before it ten times: lol1
        // stands for 10 copies of "lol", lol9 for 10 to the power of 9. The expected message
        // speaks of the declarations, so the refusal does not depend on expanding them.
        QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n <!ENTITY lol0 \"lol\">\n";
        for (int i = 1; i < 10; ++i) {
            const QByteArray reference = "&lol" + QByteArray::number(i - 1) + ";";
            laughs += " <!ENTITY lol" + QByteArray::number(i) + " \"" + reference.repeated(10) + "\">\n";
        }
        laughs += "]>\n<lolz>&lol9;</lolz>\n";
        QTest::newRow("malformed xml") << int(Xml) << "broken.xml" << QByteArray("<list><item>a</list>")
                                       << "The XML cannot be read at line 1";
        QTest::newRow("malformed json") << int(Json) << "broken.json" << QByteArray("[{\"a\": 1},\n {\"a\": }]")
                                        << "The JSON cannot be read at line 2";
        QTest::newRow("deep xml") << int(Xml) << "deep.xml" << deepXml << "The XML nests deeper than 1000 levels";
        QTest::newRow("deep json") << int(Json) << "deep.json" << deepJson << "The JSON nests deeper than 1000 levels";
        QTest::newRow("billion laughs") << int(Xml) << "laughs.xml" << laughs << "The XML declares entities";
        QTest::newRow("valid xml") << int(Xml) << "valid.xml" << QByteArray("<list><item><n>1</n></item></list>") << "";
        QTest::newRow("valid json") << int(Json) << "valid.json" << QByteArray("[{\"n\": 1}]") << "";
    }

    void refusedXmlAndJson()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);

        dialog().show();
        // A source read before stays no longer once another is refused.
        openLocal(dialog(), Csv, file("before.csv", "a;b\n1;2\n"));
        QTRY_COMPARE(pageName(), QStringLiteral("pageCsvSettings"));
        // Twice back, from the settings through the file page to the source list, so that
        // openLocal() can choose another source.
        child<QPushButton>(dialog(), "pushButtonBack")->click();
        child<QPushButton>(dialog(), "pushButtonBack")->click();
        // Warnings from reading the first file must not count towards the single one expected
        // below.
        m_editor.warnings.clear();
        // Measures elapsed time from before the file is written, so the limit covers writing,
        // parsing and refusing; kSlowdown widens it for slow builds.
        QElapsedTimer clock;
        clock.start();
        const QString path = writeFile(m_dir.filePath(name), content);
        QVERIFY(!path.isEmpty());
        openLocal(dialog(), row, path);
        QVERIFY2(clock.elapsed() < 5000 * TestHelpers::kSlowdown, qPrintable(QString::number(clock.elapsed())));
        if (message.isEmpty()) {
            QVERIFY(m_editor.warnings.isEmpty());
            // XML lands on its tag page, and JSON on the CSV page because it is converted first;
            // the check accepts either.
            QVERIFY(pageName() == QLatin1String("pageXmlSettings") || pageName() == QLatin1String("pageCsvSettings"));
            return;
        }
        // Exactly one message: a parser error reported again by a later step would show up here.
        QCOMPARE(m_editor.warnings.size(), 1);
        // The reason is the box's text, not details behind a button.
        QVERIFY2(m_editor.warnings.first().value(0).startsWith(message), qPrintable(m_editor.warnings.first().value(0)));
        QCOMPARE(m_editor.warnings.first().value(1), QString());
        QCOMPARE(pageName(), QStringLiteral("pageSelectFile"));
        QVERIFY(!child<QPushButton>(dialog(), "buttonNext")->isEnabled());
        QVERIFY(child<QLineEdit>(dialog(), "filePath")->text().isEmpty());
        // The CSV read at the start must be gone as well, or Next could build a table from a file
        // the author has already replaced.
        QCOMPARE(dialog().converter()->m_sourceType, int(CDatabaseConverter::SourceNone));
        // Has to be set before the call that logs the message. QtTest also fails the test if the
        // message does not come, so this checks the reason for the refusal too.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write the database: \"There is nothing to import"));
        QVERIFY(!dialog().converter()->fillDatabase());
    }

    // A header wider than a table can be is refused on the settings page, at once: no preview,
    // no build, and the author reads why.
    void headerWiderThanATable()
    {
        QByteArray header;
        // The longest piece, ";c999999", is 8 bytes, so this reservation holds the whole header
        // and the loop never has to grow the buffer.
        header.reserve(8 * 1000000);
        // The first name has no semicolon before it, which gives exactly a million fields, c0 to
        // c999999.
        for (int i = 0; i < 1000000; ++i)
            header += (i ? ";c" : "c") + QByteArray::number(i);
        const QString path = file("wide.csv", header + "\n1;2\n");
        dialog().show();
        // Counts processor time and not the clock, so other load on the machine does not use up
        // the limit.
        const double start = ProcessCost::cpuMs();
        openLocal(dialog(), Csv, path);
        // Compared without waiting: the dialog has to be on the settings page when openLocal()
        // returns, and the time measured below then covers the whole reading.
        QCOMPARE(pageName(), QStringLiteral("pageCsvSettings"));
        const double spent = ProcessCost::cpuMs() - start;
        QVERIFY2(spent < 5000 * TestHelpers::kSlowdown, qPrintable(QStringLiteral("%1 ms").arg(spent)));
        auto* warning = child<QLabel>(dialog(), "labelCsvWarning");
        QVERIFY(warning->isVisible());
        QVERIFY2(warning->text().contains(QStringLiteral("1000000 fields")), qPrintable(warning->text()));
        QVERIFY(warning->text().contains(QStringLiteral("at most 1999")));
        // The preview must have no columns at all, not a first part of them, so the author does
        // not take a cut header for the whole.
        QCOMPARE(previewTable()->columnCount(), 0);
        QVERIFY(!child<QPushButton>(dialog(), "buttonNext")->isEnabled());
    }

    // A malformed file leaves the wizard where it was and usable.
    void malformedFile()
    {
        dialog().show();
        // The content is empty, which is not valid JSON.
        openLocal(dialog(), Json, file("broken.json", ""));
        // A page that must not change cannot be polled for, since the check would pass at once;
        // the pause gives a late step the time to show itself.
        QTest::qWait(100);
        QCOMPARE(pageName(), QStringLiteral("pageSelectFile"));
        QVERIFY(dialog().isEnabled());
        QVERIFY(!child<QPushButton>(dialog(), "buttonNext")->isEnabled());
    }
};

// The tests build widgets and so need the application object this macro creates. The moc output is
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(ImportWizardTest)
#include "tst_importwizard.moc"
