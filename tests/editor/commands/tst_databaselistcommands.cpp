/*
 * Drives the undo commands for databases and Parse queries through a QUndoStack and compares the
 * model contents after push, undo and redo. A fresh project with three databases and two queries
 * is built before each test function or data row, and the commands work on the same models that
 * the checks read. Pushing a command runs its redo, so the first comparison after a push already
 * sees the change. The stack is a member that outlives a single run, so it is emptied in between.
 */
#include "CDatabaseModelCommand.h"
#include "CDatabasesModel.h"
#include "CMagazine.h"
#include "CParseQueriesModel.h"
#include "CParseQueriesModelCommand.h"
#include "CProject.h"
#include "CSqlActionsProcessor.h"

#include <QLoggingCategory>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// The project's list of databases (one.db, two.db, three.db) and of Parse queries (q0, q1).
// A list reads in the checks as its names in row order.
class DatabaseListCommandsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CProject> m_project;
    QUndoStack m_stack;

    CDatabasesModel* databases() const { return m_project->magazine()->databasesModel(); }
    CParseQueriesModel* queries() const { return m_project->parseQueriesModel(); }

    QString names() const
    {
        QStringList shown;
        for (const CDatabaseInfo& info : databases()->databases())
            shown.append(info.name);
        return shown.join(QLatin1Char(' '));
    }

    // The file name is derived from the name, so "new" yields "new.db", the key by which
    // creation() looks the database up. The single table entry is there to be lost:
    // deleteAndUndo() and creation() check that a record held by a command has no tables.
    static CDatabaseInfo record(const QString& name)
    {
        CDatabaseInfo info;
        info.name = name;
        info.cachedFile = name + QStringLiteral(".db");
        info.tables = QStringList{QStringLiteral("data")};
        return info;
    }

    static CParseQuery query(const QString& name)
    {
        CParseQuery made;
        made.name = name;
        made.className = QStringLiteral("Item");
        return made;
    }

private slots:
    void initTestCase()
    {
        // The lines this test expects are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("quillora.editor.commands.debug=true"));
    }

    void init()
    {
        m_project = std::make_unique<CProject>(nullptr, true);
        CSqlActionsProcessor::instance();
        // Registration order fixes the rows the tests address: "one" is row 0, "two" row 1,
        // "three" row 2. A failed QVERIFY here ends init(), and Qt Test then skips the test
        // function.
        for (const char* name : {"one", "two", "three"})
            QVERIFY(databases()->registerDatabase(record(QString::fromLatin1(name))));
        queries()->addItem(query(QStringLiteral("q0")));
        queries()->addItem(query(QStringLiteral("q1")));
    }

    // Clearing the stack first deletes the commands while the project still exists. It does not
    // undo them, and it leaves the next run an empty stack, so no command can merge with one from
    // an earlier test.
    void cleanup()
    {
        m_stack.clear();
        m_project.reset();
    }

    void deleteAndUndo_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("after");
        QTest::newRow("first") << 0 << "two three";
        QTest::newRow("middle") << 1 << "one three";
        QTest::newRow("last") << 2 << "one two";
    }

    void deleteAndUndo()
    {
        QFETCH(int, row);
        QFETCH(QString, after);
        // Copied before the push, since the row is gone from the model afterwards.
        const CDatabaseInfo before = databases()->databases().at(row);
        auto* command = CDatabaseModelCommand::remove(row);
        QCOMPARE(command->text(), QStringLiteral("Delete database"));
        QCOMPARE(command->id(), 4);
        m_stack.push(command);
        QCOMPARE(names(), after);
        m_stack.undo();
        QCOMPARE(names(), QStringLiteral("one two three"));
        // The deleted record returns to its old row, yet with an empty table list, so the expected
        // copy drops its tables before the comparison.
        CDatabaseInfo expected = before;
        expected.tables.clear();
        QCOMPARE(databases()->databases().at(row), expected);
    }

    // Renames and flags alternate with undo and redo.
    void changesAlternate_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("text");
        QTest::newRow("rename") << int(CDatabaseModelCommand::Rename) << "Set name database";
        QTest::newRow("local") << int(CDatabaseModelCommand::Local) << "Set database is local";
        QTest::newRow("download") << int(CDatabaseModelCommand::DownloadOnStartup) << "Set database download on startup";
        QTest::newRow("translation") << int(CDatabaseModelCommand::Translation) << "Set database is translation";
    }

    void changesAlternate()
    {
        QFETCH(int, operation);
        QFETCH(QString, text);
        // Name, then the local, download and translation flags as digits: row 1 starts as "two
        // 000", and setting the download flag gives "two 010". One string thus also reveals a
        // change to a field other than the one under test.
        const auto read = [this] {
            const CDatabaseInfo info = databases()->databases().at(1);
            return QStringLiteral("%1 %2%3%4").arg(info.name).arg(int(info.local)).arg(int(info.downloadOnStartup)).arg(int(info.translation));
        };
        CDatabaseModelCommand* command = nullptr;
        QString changed;
        switch (operation) {
        case CDatabaseModelCommand::Rename:
            command = CDatabaseModelCommand::setName(1, QStringLiteral("renamed"));
            changed = QStringLiteral("renamed 000");
            break;
        case CDatabaseModelCommand::Local:
            command = CDatabaseModelCommand::setLocal(1, true);
            changed = QStringLiteral("two 100");
            break;
        case CDatabaseModelCommand::DownloadOnStartup:
            command = CDatabaseModelCommand::setDownloadOnStartup(1, true);
            changed = QStringLiteral("two 010");
            break;
        default:
            command = CDatabaseModelCommand::setTranslation(1, true);
            changed = QStringLiteral("two 001");
            break;
        }
        QCOMPARE(command->text(), text);
        m_stack.push(command);
        // The round starts in the done state and ends by redoing, so the second round checks that
        // undo and redo still hold the right values after having run once.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(read(), changed);
            m_stack.undo();
            QCOMPARE(read(), QStringLiteral("two 000"));
            m_stack.redo();
        }
    }

    // A creation's first redo leaves the importer's registration alone; undo removes the row the
    // database was found at, row 0 included, and redo registers it again.
    void creation_data()
    {
        QTest::addColumn<int>("at");
        QTest::newRow("at row 0") << 0;
        QTest::newRow("at the end") << 3;
    }

    void creation()
    {
        QFETCH(int, at);
        // Registers the database ahead of the command: at row 0 the list becomes "new one two
        // three", at row 3 "one two three new".
        QVERIFY(databases()->insertItem(at, record(QStringLiteral("new"))));
        const QString registered = names();
        auto* command = CDatabaseModelCommand::createNew(QStringLiteral("new.db"));
        QCOMPARE(command->text(), QStringLiteral("Create new database"));
        m_stack.push(command);
        QCOMPARE(names(), registered);
        m_stack.undo();
        QCOMPARE(names(), QStringLiteral("one two three"));
        QCOMPARE(command->savedRecord().cachedFile, QStringLiteral("new.db"));
        QVERIFY(command->savedRecord().tables.isEmpty());
        // Redo appends, so the database lands at row 3 even if it was first at row 0. The undo
        // that follows has to work with the new row: going by the old row 0 it would remove "one"
        // and leave "two three new".
        m_stack.redo();
        QCOMPARE(databases()->databaseInfoIndex(QStringLiteral("new.db")), 3);
        m_stack.undo();
        QCOMPARE(names(), QStringLiteral("one two three"));
    }

    void outOfRangeRowsDoNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("past the end") << 3;
        QTest::newRow("negative") << -1;
    }

    void outOfRangeRowsDoNothing()
    {
        QFETCH(int, row);
        // ignoreMessage() has to come before the message, and the test fails if an expected
        // message never appears. Two commands need two such debug lines, which is why
        // initTestCase() enables the category.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("No database at row")));
        m_stack.push(CDatabaseModelCommand::remove(row));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("No database at row")));
        m_stack.push(CDatabaseModelCommand::setName(row, QStringLiteral("x")));
        m_stack.undo();
        m_stack.undo();
        QCOMPARE(names(), QStringLiteral("one two three"));
    }

    void parseSetDatum()
    {
        auto* command = new CParseQueriesModelCommand;
        // QUndoStack never tries to merge a command whose id is -1, so a command with this id
        // stays its own undo step.
        QCOMPARE(command->id(), -1);
        command->setData(1, CParseQueriesModel::ColumnName, QStringLiteral("renamed"));
        m_stack.push(command);
        QCOMPARE(queries()->queryAt(1).name, QStringLiteral("renamed"));
        m_stack.undo();
        QCOMPARE(queries()->queryAt(1).name, QStringLiteral("q1"));
        m_stack.redo();
        QCOMPARE(queries()->queryAt(1).name, QStringLiteral("renamed"));
    }

    void parseListChanges_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("add") << int(CParseQueriesModelCommand::Add) << -1 << QStringList{"q0", "q1", "new"};
        QTest::newRow("replace") << int(CParseQueriesModelCommand::SetQuery) << 0 << QStringList{"new", "q1"};
        QTest::newRow("remove") << int(CParseQueriesModelCommand::Remove) << 0 << QStringList{"q1"};
        // With two queries the valid rows are 0 and 1, so row 2 is the first one out of range; the
        // list then stays as it was through push, undo and redo.
        QTest::newRow("remove past the end") << int(CParseQueriesModelCommand::Remove) << 2 << QStringList{"q0", "q1"};
        QTest::newRow("replace past the end") << int(CParseQueriesModelCommand::SetQuery) << 5 << QStringList{"q0", "q1"};
    }

    void parseListChanges()
    {
        QFETCH(int, operation);
        QFETCH(int, row);
        QFETCH(QStringList, after);
        const auto shown = [this] {
            QStringList list;
            for (const CParseQuery& held : queries()->queries())
                list.append(held.name);
            return list;
        };
        auto* command = new CParseQueriesModelCommand;
        if (operation == CParseQueriesModelCommand::Add)
            command->addItem(query(QStringLiteral("new")));
        else if (operation == CParseQueriesModelCommand::SetQuery)
            command->setItem(row, query(QStringLiteral("new")));
        else
            command->removeRow(row);
        m_stack.push(command);
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(shown(), after);
            m_stack.undo();
            // The extra parentheses keep the braced list one macro argument; the preprocessor
            // would otherwise split it at the comma.
            QCOMPARE(shown(), (QStringList{"q0", "q1"}));
            m_stack.redo();
        }
    }
};

QTEST_MAIN(DatabaseListCommandsTest)
#include "tst_databaselistcommands.moc"
