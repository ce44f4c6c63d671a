/*
 * Exercises the undo commands that edit a cell and insert or delete a row in an SQLite table, with
 * a real file made anew before a test and removed after it. A test prepares a command, which looks
 * up its record at that point, pushes it on the shared undo stack and compares the table's
 * contents as text after each undo and redo. Records are followed by their "_id", so commands on
 * the same stack depend on a restored row getting its old id back. Other tests check that commands
 * the database cannot carry out become void or leave the table unchanged and unannounced.
 */
#include "CAppPaths.h"
#include "CDatabaseConverter.h"
#include "CSqlActionsProcessor.h"
#include "CSqlDataCommand.h"
#include "CSqlDataRowCommand.h"
#include "CSqlUpdateInformator.h"

#include <QLoggingCategory>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QUndoStack>
#include <QtTest>

// Cell and row commands on a fixture database whose table "data" holds the rows a, b and c
// (ids 1 to 3). A table reads in the checks as "id:name" pairs in "_id" order.
class SqlDataCommandsTest : public QObject
{
    Q_OBJECT

private:
    // A bare file name, taken relative to the databases folder.
    const QString m_name = QStringLiteral("fixture.sqlite");
    // Shared by the tests, so cleanup() has to empty it before the next one starts.
    QUndoStack m_stack;

    // Uses the processor's own connection for this file, which cleanup() closes through
    // removeConnections().
    QSqlDatabase db() { return CSqlActionsProcessor::instance()->getDatabase(m_name); }

    // A failed check in here returns from this helper only; the calling test is marked as failed
    // but goes on.
    void run(const QString& statement)
    {
        QSqlQuery query(db());
        QVERIFY2(query.exec(statement), qPrintable(statement));
    }

    // A NULL name reads as an empty string, so a freshly inserted row shows as "4:".
    QString table()
    {
        QStringList rows;
        QSqlQuery query(db());
        query.exec(QStringLiteral("SELECT \"_id\", \"name\" FROM \"data\" ORDER BY \"_id\""));
        while (query.next())
            rows.append(query.value(0).toString() + QLatin1Char(':') + query.value(1).toString());
        return rows.join(QLatin1Char(' '));
    }

    // The old value is read while the command is prepared, so the record has to exist by then: a
    // cell of an inserted row can be addressed only after the insertion was pushed. The caller
    // passes ownership on by pushing the command.
    CSqlDataCommand* cellCommand(qint64 rowId, const QString& value)
    {
        auto* command = new CSqlDataCommand(m_name);
        command->setCell(rowId, QStringLiteral("name"), value);
        return command;
    }

    // A negative number asks for an insertion. Otherwise it is a position counted from zero, not
    // an id: position 1 is the record with id 2.
    CSqlDataRowCommand* rowCommand(int row)
    {
        auto* command = new CSqlDataRowCommand(m_name);
        if (row < 0)
            command->insertRow();
        else
            command->removeRow(row);
        return command;
    }

private slots:
    void initTestCase()
    {
        // The lines this test expects are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("quillora.editor.commands.debug=true"));
    }

    void init()
    {
        // SQLite creates a missing file but not a missing folder.
        QDir().mkpath(CAppPaths::databasesPath());
        {
            // The inner block ends the life of the connection handle and the query before
            // removeDatabase(), which would otherwise warn that the connection is still in use.
            QSqlDatabase setup = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
            setup.setDatabaseName(CAppPaths::databasesPath() + m_name);
            QVERIFY(setup.open());
            QSqlQuery query(setup);
            // AUTOINCREMENT keeps SQLite from handing out the id of a deleted row again, which the
            // insertion test relies on. The last column is named q"uoted, with the quote doubled
            // in SQL, so that commands copying a whole row have to quote names properly.
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE \"data\" (\"_id\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                                              "\"name\" TEXT, \"n\" INTEGER, \"q\"\"uoted\" TEXT DEFAULT 'kept')")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO \"data\" (\"name\", \"n\") VALUES ('a', 1), ('b', 2), ('c', 3)")));
            setup.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("setup"));
    }

    // The commands go first, then the connections, then the file, as an open file cannot be
    // removed on some platforms. A file left behind would make CREATE TABLE fail in the next
    // init().
    void cleanup()
    {
        m_stack.clear();
        CSqlActionsProcessor::instance()->removeConnections();
        QFile::remove(CAppPaths::databasesPath() + m_name);
    }

    void cellEditAlternates()
    {
        // Created before the command, so an announcement made during preparation would be counted
        // too.
        QSignalSpy announced(CSqlUpdateInformator::instance(), &CSqlUpdateInformator::tableChanged);
        auto* command = cellCommand(2, QStringLiteral("B"));
        QVERIFY(command->text().isEmpty());
        QCOMPARE(command->id(), -1);
        // Already known before the push, as undo needs the value from before the first redo.
        QCOMPARE(command->oldValue().toString(), QStringLiteral("b"));
        m_stack.push(command);
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(table(), QStringLiteral("1:a 2:B 3:c"));
            m_stack.undo();
            QCOMPARE(table(), QStringLiteral("1:a 2:b 3:c"));
            m_stack.redo();
        }
        // One for the push and two for each of the two rounds of undo and redo: 1 + 2 * 2 = 5.
        QCOMPARE(announced.count(), 5);
        QCOMPARE(announced.first(), (QVariantList{CSqlActionsProcessor::connectionName(m_name), "data"}));
    }

    // The cell is the record, whichever row a view shows it on.
    void cellEditFromAModel()
    {
        QSqlTableModel model(nullptr, db());
        model.setTable(QStringLiteral("data"));
        // Descending ids make the shown row differ from the table's own order, so a command that
        // took the row number for the record would change a instead of c.
        model.setSort(0, Qt::DescendingOrder);
        QVERIFY(model.select());
        auto* command = new CSqlDataCommand(m_name);
        command->setValue(model.index(0, 1), QStringLiteral("C")); // the first shown row is id 3
        QCOMPARE(command->rowId(), 3);
        QCOMPARE(command->field(), QStringLiteral("name"));
        m_stack.push(command);
        QCOMPARE(table(), QStringLiteral("1:a 2:b 3:C"));
    }

    // Puts a deletion on top of a cell edit, so that the edit can be undone only after the deleted
    // row is back. The ids must not shift: the edit belongs to id 3, whichever rows stand before
    // it.
    void deleteAndUndoKeepsTheId()
    {
        m_stack.push(cellCommand(3, QStringLiteral("C")));
        auto* remove = rowCommand(1);
        QCOMPARE(remove->text(), QStringLiteral("Delete row"));
        QCOMPARE(remove->rowId(), 2);
        m_stack.push(remove);
        QCOMPARE(table(), QStringLiteral("1:a 3:C"));
        m_stack.undo();
        QCOMPARE(table(), QStringLiteral("1:a 2:b 3:C"));
        QSqlQuery query(db());
        // The columns not shown by table() have to come back as well, including the one with a
        // quote in its name.
        QVERIFY(query.exec(QStringLiteral("SELECT \"n\", \"q\"\"uoted\" FROM \"data\" WHERE \"_id\" = 2")) && query.next());
        QCOMPARE(query.value(0).toInt(), 2);
        QCOMPARE(query.value(1).toString(), QStringLiteral("kept"));
        // The older cell command still hits its record.
        m_stack.undo();
        QCOMPARE(table(), QStringLiteral("1:a 2:b 3:c"));
        m_stack.redo();
        m_stack.redo();
        QCOMPARE(table(), QStringLiteral("1:a 3:C"));
    }

    void insertThenUndoDeletesOnlyTheNewRow()
    {
        auto* insert = rowCommand(-1);
        QCOMPARE(insert->text(), QStringLiteral("Insert row"));
        m_stack.push(insert);
        // Known only after the push, because the database chooses the id during the first redo.
        QCOMPARE(insert->rowId(), 4);
        QCOMPARE(table(), QStringLiteral("1:a 2:b 3:c 4:"));
        m_stack.push(cellCommand(4, QStringLiteral("d")));
        m_stack.undo();
        m_stack.undo();
        QCOMPARE(table(), QStringLiteral("1:a 2:b 3:c"));
        // The insertion has to bring the row back as id 4, although a plain new insertion would
        // get 5. Otherwise the cell command redone next would find no record 4 to write "d" to.
        m_stack.redo();
        m_stack.redo();
        QCOMPARE(table(), QStringLiteral("1:a 2:b 3:c 4:d"));
    }

    // A refused insertion (a NOT NULL column without default) leaves nothing to undo.
    void refusedInsertionIsVoid()
    {
        // The old table is renamed first to free the name, and its rows are then copied with their
        // ids. The new "name" column has no default, so DEFAULT VALUES would put NULL in it and is
        // refused.
        run(QStringLiteral("ALTER TABLE \"data\" RENAME TO \"old\""));
        run(QStringLiteral("CREATE TABLE \"data\" (\"_id\" INTEGER PRIMARY KEY AUTOINCREMENT, \"name\" TEXT NOT NULL)"));
        run(QStringLiteral("INSERT INTO \"data\" SELECT \"_id\", \"name\" FROM \"old\""));
        auto* insert = rowCommand(-1);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("Can't addRow INSERT INTO data DEFAULT VALUES")));
        m_stack.push(insert);
        // The refusal shows only when the insertion is tried, so the command turns void during the
        // push. The undo and redo that follow must not delete or add a row.
        QVERIFY(insert->isVoid());
        m_stack.undo();
        m_stack.redo();
        QCOMPARE(table(), QStringLiteral("1:a 2:b 3:c"));
    }

    // A write the database refuses is not announced and changes nothing.
    void refusedWriteIsNotAnnounced_data()
    {
        // The text goes into the CREATE TRIGGER statement as it is, and "cell" picks the command
        // that sets this trigger off.
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("cell");
        QTest::newRow("cell update") << "BEFORE UPDATE" << true;
        QTest::newRow("row deletion") << "BEFORE DELETE" << false;
    }

    void refusedWriteIsNotAnnounced()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, cell);
        // RAISE(ABORT) cancels the statement and reports its text as the error, which is how "read
        // only" gets into the expected warning.
        run(QStringLiteral("CREATE TRIGGER \"refuse\" %1 ON \"data\" BEGIN SELECT RAISE(ABORT, 'read only'); END")
                .arg(trigger));
        QSignalSpy announced(CSqlUpdateInformator::instance(), &CSqlUpdateInformator::tableChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("read only")));
        if (cell)
            m_stack.push(cellCommand(1, QStringLiteral("A")));
        else
            m_stack.push(rowCommand(0));
        QCOMPARE(announced.count(), 0);
        // Undoing a cell edit is another UPDATE and meets the trigger again, so a second warning
        // is due. For the refused deletion no further warning is expected, as the row is still
        // there.
        if (cell) // the old value is refused as well
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("read only")));
        m_stack.undo();
        QCOMPARE(announced.count(), 0);
        QCOMPARE(table(), QStringLiteral("1:a 2:b 3:c"));
    }

    // Hostile cell contents and field names are bound or quoted, never run.
    void hostileValuesStayData()
    {
        run(QStringLiteral("ALTER TABLE \"data\" ADD COLUMN \"we\"\"ird\" TEXT"));
        auto* command = new CSqlDataCommand(m_name);
        // The field name is passed raw, with a single quote mark inside, and the command has to
        // double it for SQL. Pasted into a statement, the value would close the string and drop
        // the table; reading it back unchanged shows that it was stored as text.
        command->setCell(1, QStringLiteral("we\"ird"), QStringLiteral("'); DROP TABLE data;--"));
        QVERIFY(!command->isVoid());
        m_stack.push(command);
        QSqlQuery query(db());
        QVERIFY(query.exec(QStringLiteral("SELECT \"we\"\"ird\" FROM \"data\" WHERE \"_id\" = 1")) && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("'); DROP TABLE data;--"));
    }

    // A table made again restarts its ids: older commands no longer know its records.
    void recreatedTableVoidsOlderCommands()
    {
        // After the table is made again, id 2 exists once more but belongs to y. Without the check
        // undo would write "b" over it; instead it warns, turns the command void and leaves "2:y".
        auto* command = cellCommand(2, QStringLiteral("B"));
        m_stack.push(command);
        CDatabaseConverter converter;
        QVERIFY(converter.reCreateDataTable(m_name, {QStringLiteral("name"), QStringLiteral("n")}));
        run(QStringLiteral("INSERT INTO \"data\" (\"name\") VALUES ('x'), ('y')"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("recreated")));
        m_stack.undo();
        QVERIFY(command->isVoid());
        QCOMPARE(table(), QStringLiteral("1:x 2:y"));
    }

    // Names that leave the databases folder, missing files and tables without row ids make
    // void commands that create no file.
    void unusableDatabases_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a name leaving the folder") << "../x";
        QTest::newRow("a missing file") << "missing.sqlite";
    }

    void unusableDatabases()
    {
        QFETCH(QString, name);
        // Lists the parent of the databases folder, where "../x" would end up if the name were
        // followed.
        const QStringList before = QDir(CAppPaths::databasesPath() + QStringLiteral("..")).entryList();
        // Two warnings are expected for each command, and the pattern accepts any text that is not
        // empty.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        auto* cell = new CSqlDataCommand(name);
        cell->setCell(1, QStringLiteral("name"), QStringLiteral("x"));
        QVERIFY(cell->isVoid());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        auto* row = new CSqlDataRowCommand(name);
        row->insertRow();
        QVERIFY(row->isVoid());
        // Void commands can still end up on a stack, so redo and undo have to do nothing with
        // them.
        m_stack.push(cell);
        m_stack.push(row);
        m_stack.undo();
        QCOMPARE(QDir(CAppPaths::databasesPath() + QStringLiteral("..")).entryList(), before);
        // Covers the missing file, which would appear inside the databases folder and not in the
        // listing of its parent.
        QVERIFY(!QFile::exists(CAppPaths::databasesPath() + name));
    }

    void tableWithoutRowIds()
    {
        // Swaps "data" for a table without an "_id" column, leaving no id by which the row at
        // position 0 could be deleted and later restored.
        run(QStringLiteral("CREATE TABLE \"plain\" (\"name\" TEXT)"));
        run(QStringLiteral("DROP TABLE \"data\""));
        run(QStringLiteral("ALTER TABLE \"plain\" RENAME TO \"data\""));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no row ids")));
        auto* row = rowCommand(0);
        QVERIFY(row->isVoid());
        // Never pushed, so no stack owns it and the test has to delete it.
        delete row;
    }
};

QTEST_MAIN(SqlDataCommandsTest)
#include "tst_sqldatacommands.moc"
