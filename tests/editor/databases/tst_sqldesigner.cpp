/*
 * Drives CFormSqlSettings through its real widgets and compares what it shows with the block and
 * with the rows in the fixture's database. open() builds the fixture, binds the block to a query
 * and hands it to the form; from then on an edit takes effect at once and is recorded on the
 * form's own undo stack, stack(). OK moves those steps into the editor's history() as a single
 * one, and Cancel undoes them, so many tests check both stacks as well as the data. Tests that
 * open a modal dialog must queue its reply with answer() before the click that opens it.
 */
#include "CGeneratedClass.h"
#include "CSqlModel.h"
#include "SqlDesignerFixture.h"
#include "TestHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

using Cells = QList<QPair<int, int>>;

// The SQL designer on real widgets (offscreen) over the fixture database and table block.
class SqlDesignerTest : public QObject
{
    Q_OBJECT

private:
    // Owns the block and its editor, which the form works on, so it has to outlive the form. Being
    // declared first, it is also destroyed last.
    std::unique_ptr<SqlDesignerFixture> m_fixture;
    std::unique_ptr<CFormSqlSettings> m_form;

    // Searches anew at each call and needs an existing m_form. A pointer kept from an earlier call
    // is only good as long as the form keeps that widget.
    template<typename T>
    T* widget(const char* name) const
    {
        T* found = m_form->findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(found);
        return found;
    }

    CBlock* block() const { return m_fixture->block; }
    // The dialog's own steps, and the editor's history that OK hands them to.
    QUndoStack& stack() const { return *m_form->edits(); }
    // Stays empty while the designer is open; its count changes when OK is pressed or when a test
    // undoes here.
    QUndoStack& history() const { return m_fixture->editor.stack; }
    QString property(int index) const { return block()->getProperty(index); }

    // Answers the next modal dialog: the message box's button, or the input dialog's text.
    static void answer(const std::function<void(QWidget*)>& respond)
    {
        // A modal dialog blocks the click that opens it, so the reply cannot be written after the
        // click. The zero timer queued beforehand fires inside the dialog's own event loop, when
        // the dialog is already the active modal widget.
        QTimer::singleShot(0, [respond] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            respond(modal);
        });
    }

    // Binds the query before the form sees the block, so setBlock() reads a finished block. An
    // empty query leaves the designer with its default, SELECT * FROM data LIMIT 0, -1; rows is
    // the number of rows in the fixture table.
    void open(const QString& query = QString(), int rows = 3)
    {
        m_fixture = std::make_unique<SqlDesignerFixture>(rows);
        m_fixture->bind(query);
        m_form = std::make_unique<CFormSqlSettings>();
        m_form->setBlock(block());
    }

    // Gathers all cells into one selection and applies it in a single call, so the selection model
    // reports one change and the designer pushes one step. Selecting cell by cell would push
    // several.
    void selectCells(const Cells& cells)
    {
        QTableView* result = widget<QTableView>("result");
        QItemSelection selection;
        for (const auto& cell : cells)
            selection.select(result->model()->index(cell.first, cell.second), result->model()->index(cell.first, cell.second));
        result->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }

private slots:
    // The form goes first because it still refers to the block and the editor's stack that the
    // fixture owns.
    void cleanup()
    {
        m_form.reset();
        m_fixture.reset();
    }

    // Opening the designer writes nothing on the console: its by-name wiring finds a signal for
    // every slot that asks for one.
    void opensQuietly()
    {
        m_fixture = std::make_unique<SqlDesignerFixture>();
        // Starts listening after the fixture is built, so only messages from the form's
        // constructor count.
        TestHelpers::WarningCollector collector;
        m_form = std::make_unique<CFormSqlSettings>();
        QCOMPARE(TestHelpers::WarningCollector::warnings(), QStringList());
    }

    // Checks the form before it has a block: tab 2 is in front and there is no model. setBlock()
    // later brings tab 0 to the front, as openingPushesNothing() shows.
    void form()
    {
        m_fixture = std::make_unique<SqlDesignerFixture>();
        m_form = std::make_unique<CFormSqlSettings>();
        QCOMPARE(m_form->windowTitle(), QStringLiteral("SQL Designer"));
        QCOMPARE(m_form->size(), QSize(773, 669));
        QCOMPARE(m_form->minimumWidth(), 500);
        QCOMPARE(widget<QTabWidget>("tabWidget")->currentIndex(), 2);
        QCOMPARE(widget<QTabWidget>("tabWidget")->tabText(0), QStringLiteral("Query"));
        QVERIFY(widget<QComboBox>("datasourceTypeComboBox")->isHidden());
        QCOMPARE(widget<QComboBox>("datasourceTypeComboBox")->itemData(2).toInt(), 2);
        QCOMPARE(widget<QComboBox>("selectDatabase")->toolTip(), QStringLiteral("Select an existing database."));
        QCOMPARE(widget<QSpinBox>("limitCount")->maximum(), 99);
        QCOMPARE(widget<QTableView>("result")->styleSheet(),
                 QStringLiteral("QTableView { background: #333;} \nQTableView:item { padding: 2px;}\n"
                                "QTableView::item:selected { background-color: #0381ef;}"));
        QCOMPARE(widget<QTableView>("databaseEditor")->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(widget<QPushButton>("pushButtonInfo")->toolTip(), QStringLiteral("Documentation"));
        // Reads the item data and not the labels, because queryTable() picks its operator with
        // findData(). The order is checked as well.
        QStringList operators;
        for (int i = 0; i < widget<QComboBox>("whereOperator")->count(); ++i)
            operators << widget<QComboBox>("whereOperator")->itemData(i).toString();
        QCOMPARE(operators, (QStringList{"=", ">=", "<=", ">", "<", "<>", "LIKE"}));
        QVERIFY(!m_form->model());
    }

    // The builder writes the query from its controls, and a stored query reads back into them.
    void queryTable_data()
    {
        QTest::addColumn<QString>("whereField");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("orderField");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("selects");

        // A count of 0 means no limit and is written as -1, which SQLite takes as "all rows", so
        // all three rows of the fixture come back.
        QTest::newRow("no condition, no sort") << "" << "=" << "" << "" << "ASC" << 0 << 0
                                               << "SELECT * FROM data LIMIT 0, -1" << 3;
        // The rows are named r1, r2 and r3, so the pattern %1% matches only r1 and the limit of
        // ten does not come into play.
        QTest::newRow("like, descending, ten rows")
            << "name" << "LIKE" << "%1%" << "name" << "DESC" << 0 << 10
            << "SELECT * FROM data WHERE \"name\" LIKE '%1%' ORDER BY \"name\" DESC LIMIT 0, 10" << 1;
        // Two kinds of quoting meet here: a double quote inside a field name is doubled within
        // "...", and a single quote inside a value is doubled within '...'.
        QTest::newRow("quotes in the field and the value")
            << "we\"ird" << "=" << "O'Brien" << "n" << "ASC" << 1 << 5
            << "SELECT * FROM data WHERE \"we\"\"ird\" = 'O''Brien' ORDER BY \"n\" ASC LIMIT 1, 5" << 0;
        // Each quote of the value is doubled, so x' OR '1'='1 becomes the literal 'x'' OR
        // ''1''=''1'. No row has that name and the result is empty; had the OR taken effect, all
        // three rows would match.
        QTest::newRow("an injected condition stays one literal")
            << "name" << "=" << "x' OR '1'='1" << "" << "ASC" << 0 << 0
            << "SELECT * FROM data WHERE \"name\" = 'x'' OR ''1''=''1' LIMIT 0, -1" << 0;
        QTest::newRow("a field with a blank") << "User name" << "<>" << "a" << "User name" << "ASC" << 2 << 0
                                              << "SELECT * FROM data WHERE \"User name\" <> 'a' ORDER BY \"User name\" ASC LIMIT 2, -1"
                                              << 0;
    }

    // Goes both ways: first the controls are set and the query they produce is checked, then that
    // query is stored in the block and loaded again, and the controls must come back to the same
    // values.
    void queryTable()
    {
        QFETCH(QString, whereField);
        QFETCH(QString, op);
        QFETCH(QString, value);
        QFETCH(QString, orderField);
        QFETCH(QString, order);
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(QString, query);
        QFETCH(int, selects);
        open();
        auto* where = widget<QComboBox>("whereFieldName");
        where->setCurrentIndex(where->findText(whereField));
        widget<QComboBox>("whereOperator")->setCurrentIndex(widget<QComboBox>("whereOperator")->findData(op));
        widget<QLineEdit>("whereValue")->setText(value);
        auto* orderBy = widget<QComboBox>("orderFieldName");
        orderBy->setCurrentIndex(orderBy->findText(orderField));
        widget<QComboBox>("orderType")->setCurrentIndex(widget<QComboBox>("orderType")->findData(order));
        widget<QSpinBox>("limitStart")->setValue(start);
        widget<QSpinBox>("limitCount")->setValue(count);
        QCOMPARE(m_form->constructQuery(), query);
        // The author's builder edits reach the block as "Change query" steps.
        if (stack().count() > 0) {
            // Guarded because a data row may leave the controls as opening set them, which pushes
            // no step. When there is one, the block must already hold the finished query.
            QCOMPARE(block()->sqlQuery(), query);
            QCOMPARE(stack().text(stack().count() - 1), QStringLiteral("Change query"));
        }
        QCOMPARE(m_fixture->count(query), selects);
        // Stores the query directly on the block, past the controls, so the loading below has the
        // block as its source even when no edit was pushed.
        block()->setSqlQuery(query);

        stack().clear();
        m_form->setBlock(block());
        // Loading sets the same controls an author edits. If those changes were taken for edits,
        // simply opening a block would alter it and fill the undo stack.
        QCOMPARE(stack().count(), 0);
        QCOMPARE(widget<QTextEdit>("sqlQuery")->toPlainText(), query);
        QCOMPARE(where->currentText(), whereField);
        // Without a condition the query text carries neither operator nor value, so there is
        // nothing to read back for them.
        if (!whereField.isEmpty()) {
            QCOMPARE(widget<QComboBox>("whereOperator")->currentText(), op);
            QCOMPARE(widget<QLineEdit>("whereValue")->text(), value);
        }
        QCOMPARE(orderBy->currentText(), orderField);
        QCOMPARE(widget<QComboBox>("orderType")->currentText(), order);
        QCOMPARE(widget<QSpinBox>("limitStart")->value(), start);
        QCOMPARE(widget<QSpinBox>("limitCount")->value(), count);
    }

    void limitsReadBack_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::newRow("-1 reads as 0") << "SELECT * FROM data LIMIT 3, -1" << 3 << 0;
        // Both spin boxes stop at 99, so 150 can only be shown as 99.
        QTest::newRow("150 reads as 99") << "SELECT * FROM data LIMIT 150, 150" << 99 << 99;
        QTest::newRow("a query of another shape keeps the reset") << "SELECT name FROM data" << 0 << 0;
    }

    void limitsReadBack()
    {
        QFETCH(QString, query);
        QFETCH(int, start);
        QFETCH(int, count);
        open(query);
        QCOMPARE(stack().count(), 0);
        // The text keeps its original numbers although the spin boxes show clamped ones. Otherwise
        // opening a block with LIMIT 150, 150 would silently turn it into LIMIT 99, 99.
        QCOMPARE(widget<QTextEdit>("sqlQuery")->toPlainText(), query);
        QCOMPARE(widget<QSpinBox>("limitStart")->value(), start);
        QCOMPARE(widget<QSpinBox>("limitCount")->value(), count);
    }

    // Loading fills the database list, the query text, the field list and the tabs, yet must leave
    // no step behind. The later checks pin down calls that have no effect: setBlock(nullptr) keeps
    // the current model and setCurrentTab(3) keeps tab 0.
    void openingPushesNothing()
    {
        open();
        QCOMPARE(stack().count(), 0);
        QCOMPARE(widget<QTextEdit>("sqlQuery")->toPlainText(), QStringLiteral("SELECT * FROM data LIMIT 0, -1"));
        QCOMPARE(widget<QComboBox>("selectDatabase")->currentText(), QStringLiteral("Fixture"));
        QCOMPARE(widget<QTabWidget>("tabWidget")->currentIndex(), 0);
        QCOMPARE(m_form->model(), block()->sqlModel());
        QVERIFY(widget<QPlainTextEdit>("plainTextFields")->toPlainText().startsWith(QStringLiteral("name\nn\n")));
        // The table has five columns; "_id" is not among the fields listed here, which leaves
        // name, n, we"ird and User name.
        QCOMPARE(widget<QLabel>("fieldsCount")->text(), QStringLiteral("4 fields"));
        m_form->setBlock(nullptr);
        QCOMPARE(m_form->model(), block()->sqlModel());
        m_form->setCurrentTab(3);
        QCOMPARE(widget<QTabWidget>("tabWidget")->currentIndex(), 0);
    }

    void selectNoDatabase()
    {
        open();
        // Gives the block a field name and a selection count first, so that the reset has
        // something to take away: property 86 must end at "0", while 83 and 88 end up empty.
        block()->setDbFieldName(QStringLiteral("name"));
        block()->setProperty(86, QStringLiteral("2"));
        // Entry 0 stands for no database. Clearing the database and the selection values has to
        // fit into one step, or a single undo would bring back only part of them.
        widget<QComboBox>("selectDatabase")->setCurrentIndex(0);
        QCOMPARE(stack().count(), 1);
        QCOMPARE(stack().text(0), QStringLiteral("Change database"));
        QCOMPARE(block()->database(), QString());
        QCOMPARE(property(83), QString());
        QCOMPARE(property(86), QStringLiteral("0"));
        QCOMPARE(property(88), QString());
        QVERIFY(!widget<QTableView>("result")->isEnabled());
        QVERIFY(!widget<QGroupBox>("sqlQueryMenu")->isEnabled());
    }

    // Choosing a database makes the block an SQL block in the same step, so undo restores both.
    void chooseDatabaseThenUndo()
    {
        // Built by hand and not with open(), because the block must start without a database;
        // open() would bind it.
        m_fixture = std::make_unique<SqlDesignerFixture>();
        m_form = std::make_unique<CFormSqlSettings>();
        m_form->setBlock(block());
        QCOMPARE(block()->dataSourceType(), 0);
        widget<QComboBox>("selectDatabase")->setCurrentIndex(1);
        QCOMPARE(stack().count(), 1);
        QCOMPARE(block()->database(), QStringLiteral("fixture.sqlite"));
        QCOMPARE(block()->dataSourceType(), 1);
        QVERIFY(widget<QGroupBox>("sqlQueryMenu")->isEnabled());
        stack().undo();
        QCOMPARE(block()->database(), QString());
        QCOMPARE(block()->dataSourceType(), 0);
        stack().redo();
        QCOMPARE(block()->dataSourceType(), 1);
    }

    // Property 83 names the field of each selected cell, so three cells in one column give the
    // name three times. 86 counts the rows touched, not the cells: two cells in row 1 give "1". 88
    // is the "_id" of the first row; ids start at 1, so row index 1 has id 2. Column 0 is "_id",
    // which makes column 1 "name".
    void fieldSelection_data()
    {
        QTest::addColumn<Cells>("cells");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("rowCount");
        QTest::addColumn<QString>("rowId");
        QTest::addColumn<QString>("header");
        QTest::newRow("two columns of one row") << Cells{{1, 1}, {1, 2}} << "name,n" << "1" << "2"
                                                << "name [1]";
        QTest::newRow("one column over three rows") << Cells{{0, 1}, {1, 1}, {2, 1}}
                                                    << "name,name,name" << "3" << "1" << "name [1]";
        QTest::newRow("cleared") << Cells{} << "" << "0" << "" << "name";
    }

    void fieldSelection()
    {
        QFETCH(Cells, cells);
        QFETCH(QString, fields);
        QFETCH(QString, rowCount);
        QFETCH(QString, rowId);
        QFETCH(QString, header);
        open();
        // Cells can only be selected once the rows are there, so this waits for them with the
        // event loop running.
        QTRY_COMPARE(block()->sqlModel()->rowCount(), 3);
        // Clearing needs something to clear. One cell is selected first, and its step is dropped
        // from the stack so that only the clearing is counted.
        if (cells.isEmpty())
            selectCells({{0, 1}});
        stack().clear();
        selectCells(cells);
        if (cells.isEmpty())
            widget<QTableView>("result")->selectionModel()->clearSelection();
        QCOMPARE(stack().count(), 1);
        QCOMPARE(stack().text(0), QStringLiteral("Change selected cells"));
        QCOMPARE(property(83), fields);
        QCOMPARE(property(86), rowCount);
        QCOMPARE(property(88), rowId);
        QCOMPARE(block()->sqlModel()->headerData(1, Qt::Horizontal).toString(), header);
        // Binding the block again labels from its stored fields, with one selection connection.
        m_form->setBlock(block());
        stack().clear();
        selectCells({{0, 2}});
        // A second connection left over from the first setBlock() would push two steps for this
        // one selection.
        QCOMPARE(stack().count(), 1);
    }

    // Works on the table itself through the Data tab. After an edit the database is asked
    // directly, so a change that reached only the model would fail.
    void dataTabRows()
    {
        open();
        auto* editor = widget<QTableView>("databaseEditor");
        QVERIFY(editor->model());
        // Column 0 holds "_id". It is hidden but still counted, so model column 1 is "name" and
        // column 3 is we"ird.
        QVERIFY(editor->isColumnHidden(0));
        QVERIFY(editor->model()->setData(editor->model()->index(1, 1), QStringLiteral("edited")));
        QCOMPARE(stack().text(stack().count() - 1), QStringLiteral("Change table data value."));
        QCOMPARE(m_fixture->count(QStringLiteral("SELECT 1 FROM data WHERE name = 'edited' AND _id = 2")), 1);
        // The column name contains a double quote, so the UPDATE works only if the name is quoted
        // with that character doubled.
        QVERIFY(editor->model()->setData(editor->model()->index(2, 3), QStringLiteral("quoted")));
        QCOMPARE(m_fixture->count(QStringLiteral("SELECT 1 FROM data WHERE \"we\"\"ird\" = 'quoted' AND _id = 3")), 1);
        QTest::mouseClick(widget<QPushButton>("addRowButton"), Qt::LeftButton);
        QCOMPARE(stack().text(stack().count() - 1), QStringLiteral("Insert row"));
        QCOMPARE(editor->model()->rowCount(), 4);
        // The delete button acts on the selected row. Row 0 has "_id" 1, and undo must bring it
        // back under that same id, not as a newly numbered row.
        editor->selectRow(0);
        QTest::mouseClick(widget<QPushButton>("deleteRowButton"), Qt::LeftButton);
        QCOMPARE(stack().text(stack().count() - 1), QStringLiteral("Delete row"));
        QCOMPARE(m_fixture->count(QStringLiteral("SELECT 1 FROM data WHERE _id = 1")), 0);
        stack().undo();
        QCOMPARE(m_fixture->count(QStringLiteral("SELECT 1 FROM data WHERE _id = 1")), 1);
    }

    // With no rows there is nothing to select or delete; a step pushed anyway would be an undo
    // that changes nothing.
    void deleteOnAnEmptyTablePushesNothing()
    {
        open(QString(), 0);
        QTest::mouseClick(widget<QPushButton>("deleteRowButton"), Qt::LeftButton);
        QCOMPARE(stack().count(), 0);
    }

    // The name in the JSON text contains a quote and a whole SQL statement. It has to arrive as
    // the text of one cell: the query finds exactly that text, and the four rows show that the
    // table is still there with its old ones.
    void rawRowIsData()
    {
        open();
        answer([](QWidget* modal) {
            auto* input = qobject_cast<QInputDialog*>(modal);
            QVERIFY(input);
            QCOMPARE(input->windowTitle(), QStringLiteral("Raw data"));
            input->setTextValue(QStringLiteral("{\"name\": \"'); DROP TABLE data;--\"}"));
            input->accept();
        });
        QTest::mouseClick(widget<QPushButton>("addRowRawButton"), Qt::LeftButton);
        QCOMPARE(stack().count(), 1);
        QCOMPARE(stack().text(0), QStringLiteral("Add row with data"));
        QCOMPARE(m_fixture->count(QStringLiteral("SELECT 1 FROM data WHERE name = '''); DROP TABLE data;--'")), 1);
        QCOMPARE(widget<QTableView>("databaseEditor")->model()->rowCount(), 4);
    }

    // "Update columns": No keeps the table, Yes makes it again with the listed fields, also while
    // the Data tab shows more rows than its model fetches at once. It is a step of the dialog:
    // undo puts the old columns and rows back, with their "_id"s, and redo makes the new table
    // again.
    void updateColumns_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << 3 << false;
        QTest::newRow("yes") << 3 << true;
        QTest::newRow("yes, 300 rows shown") << 300 << true;
    }

    void updateColumns()
    {
        QFETCH(int, rows);
        QFETCH(bool, yes);
        open(QString(), rows);
        // Taken before the change as the yardstick for undo, which has to restore the table and
        // not just its column names.
        const QString before = m_fixture->table();
        m_form->setCurrentTab(1);
        widget<QPlainTextEdit>("plainTextFields")->setPlainText(QStringLiteral("title\nprice\n"));
        QCOMPARE(widget<QLabel>("fieldsCount")->text(), QStringLiteral("3 fields"));
        // Queued before the click below, since that click does not return until the box is
        // answered. The choice is captured by value.
        answer([yes](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("The table is made again with these columns and without its rows. "
                                                 "Undo or Cancel puts the old table back. Continue?"));
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        QTest::mouseClick(widget<QPushButton>("pushButtonSaveFields"), Qt::LeftButton);
        if (!yes) {
            // With No, neither the step nor the loss of rows may have happened.
            QCOMPARE(stack().count(), 0);
            QCOMPARE(m_fixture->count(QStringLiteral("SELECT * FROM data")), rows);
            return;
        }
        QCOMPARE(stack().count(), 1);
        QCOMPARE(stack().text(0), QStringLiteral("Update columns"));
        // The query names the new columns and finds no rows: "_id" is there without being listed
        // in the text box, and the old rows are gone.
        QCOMPARE(m_fixture->count(QStringLiteral("SELECT _id, title, price FROM data")), 0);
        QCOMPARE(widget<QTabWidget>("tabWidget")->currentIndex(), 1);
        QCOMPARE(widget<QPlainTextEdit>("plainTextFields")->toPlainText(), QStringLiteral("title\nprice"));

        // Ctrl+Z and Ctrl+Y in the dialog, whose Data tab shows each table.
        m_form->show();
        // Key sequences reach the dialog's shortcuts only while its window is active and has the
        // focus, hence the wait before the first key.
        QApplication::setActiveWindow(m_form.get());
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        auto* data = widget<QTableView>("databaseEditor");
        data->setFocus();
        QTest::keySequence(data, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(m_fixture->count(QStringLiteral("SELECT _id, name, n, \"we\"\"ird\", \"User name\" FROM data")), rows);
        QCOMPARE(m_fixture->table(), before);
        // Five columns with the hidden "_id", the old table; after redo there are three. The Data
        // tab must follow the table that exists now, not the one it was first filled from.
        QCOMPARE(widget<QTableView>("databaseEditor")->model()->columnCount(), 5);
        // Looked up again so that the test does not depend on the view object being the same after
        // the undo.
        data = widget<QTableView>("databaseEditor");
        data->setFocus();
        QTest::keySequence(data, QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(m_fixture->count(QStringLiteral("SELECT _id, title, price FROM data")), 0);
        QCOMPARE(widget<QTableView>("databaseEditor")->model()->columnCount(), 3);
    }

    // Selecting cells adds a number such as " [2]" to a header. The copied text must be the bare
    // field name in double quotes, ready for a query, so both the number and outer blanks are cut
    // off: "Total [2]" gives "Total" in quotes.
    void copyFieldName_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("copied");
        QTest::newRow("numbered") << "Total [2]" << "\"Total\"";
        QTest::newRow("plain") << "  Price " << "\"Price\"";
    }

    void copyFieldName()
    {
        QFETCH(QString, header);
        QFETCH(QString, copied);
        open();
        m_form->show();
        QTRY_COMPARE(block()->sqlModel()->rowCount(), 3);
        block()->sqlModel()->setHeaderData(1, Qt::Horizontal, header);
        QHeaderView* view = widget<QTableView>("result")->horizontalHeader();
        // copyFieldName() takes no argument, so the column has to be set by the header click
        // handler first. The point lies 2 pixels inside section 1, the column whose header was
        // just changed.
        m_form->on_headerSql_clicked(QPoint(view->sectionViewportPosition(1) + 2, 2));
        m_form->copyFieldName();
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }

    // The dialog's edits are in effect while it is open; Cancel takes them all back and leaves
    // no step, OK hands them to the editor as one step that undoes and redoes them together.
    void closingKeepsOrTakesBack_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<bool>("ok");
        const char* const edits[] = {"a cell edit",      "an added row",       "a deleted row",
                                     "a row with data",  "a changed query",    "no database chosen",
                                     "a cell edit, then new columns"};
        // The index is the case number in the test's switch, so the list and the switch must keep
        // the same order. Seven edits, each closed with Cancel and with OK, make fourteen rows.
        for (int edit = 0; edit < int(std::size(edits)); ++edit) {
            QTest::addRow("Cancel takes back %s", edits[edit]) << edit << false;
            QTest::addRow("OK keeps %s as one step", edits[edit]) << edit << true;
        }
    }

    void closingKeepsOrTakesBack()
    {
        QFETCH(int, edit);
        QFETCH(bool, ok);
        open();
        // Takes a snapshot of what an edit can change: the table, the query, the database and the
        // kind of data source. Comparing whole snapshots also catches a part that is restored only
        // halfway.
        const auto document = [this] {
            return QStringList{m_fixture->table(), block()->sqlQuery(), block()->database(),
                               QString::number(block()->dataSourceType())};
        };
        const QStringList before = document();
        auto* data = widget<QTableView>("databaseEditor");
        switch (edit) {
        case 0:
            QVERIFY(data->model()->setData(data->model()->index(1, 1), QStringLiteral("edited")));
            break;
        case 1:
            QTest::mouseClick(widget<QPushButton>("addRowButton"), Qt::LeftButton);
            break;
        case 2:
            data->selectRow(0);
            QTest::mouseClick(widget<QPushButton>("deleteRowButton"), Qt::LeftButton);
            break;
        case 3:
            answer([](QWidget* modal) {
                auto* input = qobject_cast<QInputDialog*>(modal);
                QVERIFY(input);
                input->setTextValue(QStringLiteral("{\"name\": \"raw\", \"n\": 7}"));
                input->accept();
            });
            QTest::mouseClick(widget<QPushButton>("addRowRawButton"), Qt::LeftButton);
            break;
        case 4:
            // Changes the query only, from LIMIT 0, -1 to LIMIT 0, 2; the table stays as it is.
            widget<QSpinBox>("limitCount")->setValue(2);
            break;
        case 5:
            widget<QComboBox>("selectDatabase")->setCurrentIndex(0);
            break;
        case 6:
            // The edited cell belongs to a table that the next step replaces. Taking both back
            // works only in reverse order: first the old table returns, then the cell gets its old
            // value.
            QVERIFY(data->model()->setData(data->model()->index(1, 1), QStringLiteral("edited")));
            widget<QPlainTextEdit>("plainTextFields")->setPlainText(QStringLiteral("title\nprice"));
            answer([](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                box->button(QMessageBox::Yes)->click();
            });
            QTest::mouseClick(widget<QPushButton>("pushButtonSaveFields"), Qt::LeftButton);
            QCOMPARE(m_fixture->count(QStringLiteral("SELECT title, price FROM data")), 0);
            break;
        }
        // A second edit in the same opening: still one step.
        QVERIFY(widget<QTableView>("databaseEditor")->model());
        // Fetched after the switch, because an edit such as new columns can give the view another
        // model.
        auto* shown = widget<QTableView>("databaseEditor")->model();
        // Case 5 has no database any more and case 6 leaves a table without rows, so neither has a
        // cell (0, 2) to write to.
        if (edit != 5 && edit != 6)
            QVERIFY(shown->setData(shown->index(0, 2), 42));
        const QStringList after = document();
        // Makes sure the edit really changed something; without it, an edit that did nothing would
        // pass the Cancel check.
        QVERIFY(after != before);
        // The edits are already in effect but the editor does not know of them yet: until OK they
        // exist only on the form's own stack.
        QCOMPARE(history().count(), 0);

        widget<QDialogButtonBox>("buttonBox")->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        QCOMPARE(m_form->result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        if (!ok) {
            QCOMPARE(document(), before);
            QCOMPARE(history().count(), 0);
            return;
        }
        QCOMPARE(document(), after);
        QCOMPARE(history().count(), 1);
        QCOMPARE(history().text(0), QStringLiteral("Edit in the SQL designer"));
        // One undo must take back both edits of this opening, and one redo must make both again.
        history().undo();
        QCOMPARE(document(), before);
        history().redo();
        QCOMPARE(document(), after);
        // The next opening starts with no steps of its own.
        QCOMPARE(stack().count(), 0);
    }

    // Inside the dialog, Ctrl+Z takes back its last edit and Ctrl+Y (or Ctrl+Shift+Z) makes it
    // again; the Data tab shows each state.
    void undoKeysStepInsideTheDialog_data()
    {
        // "steps" is the position in the dialog's stack after the keys, and also the number of
        // steps OK then adds to the editor's history: 0 or 1.
        QTest::addColumn<QList<QKeySequence>>("keys");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("steps");
        QTest::newRow("Ctrl+Z takes back the edit") << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)}
                                                    << "r2" << 0;
        QTest::newRow("Ctrl+Z, Ctrl+Y makes it again")
            << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)} << "edited" << 1;
        QTest::newRow("Ctrl+Z, Ctrl+Shift+Z makes it again")
            << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}
            << "edited" << 1;
        // The second Ctrl+Z finds nothing left to undo. It must not reach past the dialog into the
        // editor's own history.
        QTest::newRow("Ctrl+Z twice stops at the opening state")
            << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Z)} << "r2" << 0;
    }

    void undoKeysStepInsideTheDialog()
    {
        QFETCH(QList<QKeySequence>, keys);
        QFETCH(QString, value);
        QFETCH(int, steps);
        open();
        m_form->setCurrentTab(1);
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        auto* data = widget<QTableView>("databaseEditor");
        QVERIFY(data->model()->setData(data->model()->index(1, 1), QStringLiteral("edited")));
        data->setFocus();
        for (const QKeySequence& key : keys)
            QTest::keySequence(data, key);
        QCOMPARE(m_fixture->count(QStringLiteral("SELECT 1 FROM data WHERE _id = 2 AND name = '%1'").arg(value)), 1);
        // The value is read from the database and from the view, since undo could change the one
        // and leave the other showing the old text.
        QCOMPARE(widget<QTableView>("databaseEditor")->model()->index(1, 1).data().toString(), value);
        // The index counts, not the number of steps: an undone step stays on the stack for redo,
        // so count() would still be 1.
        QCOMPARE(stack().index(), steps);
        widget<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        // An opening whose edits were all undone must leave the editor's history empty, even
        // though the dialog's stack still holds the undone step.
        QCOMPARE(history().count(), steps);
        QCOMPARE(m_fixture->count(QStringLiteral("SELECT 1 FROM data WHERE _id = 2 AND name = '%1'").arg(value)), 1);
    }

    void resultDoubleClickShowsData()
    {
        open();
        // An invalid index is enough, because switching to the Data tab does not depend on which
        // cell was hit.
        m_form->on_result_doubleClicked(QModelIndex());
        QCOMPARE(widget<QTabWidget>("tabWidget")->currentIndex(), 1);
    }

    // A query typed into "Current query" runs once, when the author pauses or presses Enter (or
    // OK right after typing); partial queries do not run, and one that cannot run says why in
    // the dialog, with nothing on the console.
    void typedQueryRunsOnce_data()
    {
        // "end" tells how typing stops: a pause, Enter or the OK button. "error" is the start of
        // the expected message, and empty means that no message may appear.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("error");
        const QString valid = QStringLiteral("SELECT name FROM data WHERE n > 1");
        QTest::newRow("a pause runs it") << valid << "pause" << "";
        QTest::newRow("Enter runs it at once") << valid << "Enter" << "";
        QTest::newRow("OK right after typing keeps it") << valid << "OK" << "";
        QTest::newRow("one that cannot run says why in the dialog")
            << "SELECT nme FROM data" << "Enter" << "The query does not run: no such column: nme";
        QTest::newRow("one that writes says why in the dialog")
            << "DELETE FROM data" << "pause" << "The query does not run: Only a query that reads rows can run for a block.";
    }

    void typedQueryRunsOnce()
    {
        QFETCH(QString, typed);
        QFETCH(QString, end);
        QFETCH(QString, error);
        open();
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        auto* edit = widget<QTextEdit>("sqlQuery");
        edit->setFocus();
        edit->selectAll();
        // Running a query resets the block's model, so the number of resets is the number of runs.
        QSignalSpy runs(block()->sqlModel(), &QAbstractItemModel::modelReset);
        TestHelpers::WarningCollector collector;

        QTest::keyClicks(edit, typed);
        // The typed text passes through many incomplete queries. None of them may run or become a
        // step, or each letter could show an error and fill the undo stack.
        QCOMPARE(runs.count(), 0);
        QCOMPARE(stack().count(), 0);
        if (end == QLatin1String("Enter")) {
            QTest::keyClick(edit, Qt::Key_Return);
            // Checked without waiting: Enter must run the query before the key event returns.
            QCOMPARE(runs.count(), 1);
        } else if (end == QLatin1String("OK")) {
            // OK comes before the pause has passed, so the dialog itself must run the pending
            // text; otherwise the block would keep the old query. The steps then move to the
            // history and the dialog closes, so the checks after this branch do not apply.
            widget<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->click();
            QCOMPARE(runs.count(), 1);
            QCOMPARE(history().count(), 1);
            QCOMPARE(block()->sqlQuery(), typed);
            return;
        } else {
            QTRY_COMPARE(runs.count(), 1);
        }
        QCOMPARE(edit->toPlainText(), typed);
        QCOMPARE(block()->sqlQuery(), typed);
        // A query that cannot run is recorded as well: the block holds the typed text and there is
        // exactly one step for it.
        QCOMPARE(stack().count(), 1);
        const QString shown = widget<QLabel>("queryError")->text();
        // Only the start is compared, because further text from the database may follow the
        // message.
        QVERIFY2(error.isEmpty() ? shown.isEmpty() : shown.startsWith(error), qPrintable(shown));
        QCOMPARE(TestHelpers::WarningCollector::warnings(), QStringList());
        // Nothing more runs later, and a corrected query clears the message.
        QTest::qWait(900);
        // The wait leaves time for a pause that was still being counted when Enter was pressed. A
        // second run here would mean that Enter did not cancel it.
        QCOMPARE(runs.count(), 1);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("SELECT * FROM data"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(runs.count(), 2);
        QCOMPARE(widget<QLabel>("queryError")->text(), QString());
        QCOMPARE(m_form->model()->rowCount(), 3);
    }

    // A query the database refuses: the message reads as sentences, the result pane keeps the
    // last good rows, and OK does not take the query until one runs again.
    void refusedQueryKeepsTheLastResult()
    {
        open();
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QPushButton* ok = widget<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok);
        QTableView* result = widget<QTableView>("result");
        // The starting state to compare with: three rows, which must still be shown after the
        // refused query.
        QCOMPARE(result->model()->rowCount(), 3);
        QVERIFY(ok->isEnabled());
        auto* edit = widget<QTextEdit>("sqlQuery");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("SELECT * FROM data WHERE n >> ORDER BY"));
        QTest::keyClick(edit, Qt::Key_Return);
        const QString shown = widget<QLabel>("queryError")->text();
        QVERIFY2(shown.startsWith(QLatin1String("The query does not run: ")), qPrintable(shown));
        QVERIFY2(shown.endsWith(QLatin1String("syntax error. Unable to execute statement.")), qPrintable(shown));
        QCOMPARE(result->model()->rowCount(), 3);
        // The row count alone could hold with empty cells, so the content of one cell is read too.
        QCOMPARE(result->model()->index(0, 1).data().toString(), QStringLiteral("r1"));
        QVERIFY(!ok->isEnabled());
        // Calls accept() directly, because a disabled button alone does not stop other ways of
        // closing the dialog. It has to stay open and hand nothing to the history.
        m_form->accept();
        QVERIFY(m_form->isVisible());
        QCOMPARE(history().count(), 0);

        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("SELECT * FROM data WHERE n > 1"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(widget<QLabel>("queryError")->text(), QString());
        QVERIFY(ok->isEnabled());
        // Two of the three rows have n above 1, so the result pane shows the new query and no
        // longer the kept rows.
        QCOMPARE(result->model()->rowCount(), 2);
        ok->click();
        QVERIFY(!m_form->isVisible());
        QCOMPARE(block()->sqlQuery(), QStringLiteral("SELECT * FROM data WHERE n > 1"));
    }

    // Shift+Enter starts a new line of the query and runs nothing.
    void shiftEnterStartsALine()
    {
        // The keys are sent straight to the text field, so the form need not be shown for this
        // test.
        open();
        auto* edit = widget<QTextEdit>("sqlQuery");
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("SELECT *"));
        QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(edit, QStringLiteral("FROM data"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("SELECT *\nFROM data"));
        // The line break counts as typing and not as a finished query, so no step exists until the
        // plain Enter below.
        QCOMPARE(stack().count(), 0);
        QTest::keyClick(edit, Qt::Key_Return);
        // The line break stays in the stored query; it is not replaced by a blank.
        QCOMPARE(block()->sqlQuery(), QStringLiteral("SELECT *\nFROM data"));
    }

    // Layout 9 stands for the layouts without required fields, where the label must be empty and
    // not keep some other layout's hint.
    void requiredFieldHints_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("start");
        QTest::newRow("chat") << 3 << "Required fields for Chat:";
        QTest::newRow("photo grid") << 4 << "Required fields for Photo Grid:";
        QTest::newRow("flow") << 9 << "";
    }

    void requiredFieldHints()
    {
        QFETCH(int, layout);
        QFETCH(QString, start);
        m_fixture = std::make_unique<SqlDesignerFixture>();
        m_fixture->bind();
        // The layout is set on the block's delegate, as text, before the form gets the block,
        // because the hint is checked right after setBlock() with no further change to trigger it.
        m_fixture->block->delegate()->setProperty(8, QString::number(layout));
        m_form = std::make_unique<CFormSqlSettings>();
        m_form->setBlock(block());
        const QString hint = widget<QLabel>("labelRequiredFields")->text();
        QVERIFY2(start.isEmpty() ? hint.isEmpty() : hint.startsWith(start), qPrintable(hint));
    }
};

// Builds a QApplication, which the widgets need, and runs the private slots. The class is declared
// in a .cpp file, so its moc output has to be included below.
QTEST_MAIN(SqlDesignerTest)
#include "tst_sqldesigner.moc"
