/*
 * Exercises the project's SQLite databases, the models that list and display them, the saved Parse
 * queries and the requests to a Parse server, with one shared project behind the tests. A typical
 * test writes a small database file, registers it with CSqlActionsProcessor or gives it to a
 * block, then checks models, signals and the file itself through SQL. The project is reset and the
 * captured log cleared before each test function and each data row, so a test has to create the
 * files and registrations it relies on. The temporary folder and the loopback HTTP server last for
 * the whole run, and the _data functions fill them with source files and routes. Connections carry
 * the full path of their database file as name, which is how the tests find and count them.
 */
#include "CAppPaths.h"
#include "CBlock.h"
#include "CDataTableWriter.h"
#include "CDatabaseConverter.h"
#include "CDatabasesModel.h"
#include "CFieldNames.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CParse.h"
#include "CParseQueriesModel.h"
#include "CParseSettings.h"
#include "CProject.h"
#include "CSqlActionsProcessor.h"
#include "CSqlModel.h"
#include "CSqlUpdateInformator.h"
#include "JsonPendingOperation.h"
#include "LoopbackHttp.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Log texts seen since the last init(). Tests search them for Qt's complaint about connections
// still in use and for a leaked master key.
QStringList g_messages;
// Kept so that messages can be passed on and the handler put back at the end. These are globals
// because a Qt message handler is a plain function pointer and cannot reach the test object.
QtMessageHandler g_previousHandler = nullptr;

void collectMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    g_messages.append(text);
    // Passing the message on keeps it in the normal test output. The pointer is null until the
    // handler has been installed.
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

// Writes a database file "data" with the fields and rows into the databases folder.
QString makeDatabase(const QString& name, const QStringList& fields, const QList<QVariantList>& rows)
{
    // The name is joined without a separator, so databasesPath() has to end with one.
    const QString path = CAppPaths::databasesPath() + name;
    QString error;
    // A failed write is only logged and the path is returned all the same, so the failure shows up
    // later, in the checks of the calling test.
    if (!CDataTableWriter::writeFile(path, fields, {}, rows, &error))
        qWarning() << "fixture:" << error;
    return path;
}

// Counts through the processor's ordinary connection, independently of the models under test. A
// failing query gives -1, which keeps a missing table apart from an empty one, 0.
int countRows(const QString& name)
{
    QSqlQuery query(CSqlActionsProcessor::instance()->getDatabase(name));
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM data")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Picks the connections whose name starts with the databases folder. That covers both the ordinary
// connection, named by the path, and the read-only one, named by the path plus "?ro", so a
// database opened both ways counts twice.
QStringList connectionsOnDatabases()
{
    QStringList names;
    for (const QString& name : QSqlDatabase::connectionNames()) {
        if (name.startsWith(CAppPaths::databasesPath()))
            names.append(name);
    }
    return names;
}

// Fills in only the display name and the cached file, for example "Db x" and "x"; the tests set
// further fields themselves. The cached file is the key by which the model finds a record.
CDatabaseInfo record(const QString& cachedFile)
{
    CDatabaseInfo info;
    info.name = QStringLiteral("Db ") + cachedFile;
    info.cachedFile = cachedFile;
    return info;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and feeds each test from the
// slot of the same name ending in _data, if there is one. initTestCase, init and cleanupTestCase
// are recognised by name, so renaming them would silently stop them from acting as fixtures.
class DatabasesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void fieldNames_data();
    void fieldNames();
    void registerDatabase_data();
    void registerDatabase();
    void modelOperations();
    void sqlModelRowsAndRawRows_data();
    void sqlModelRowsAndRawRows();
    void connectionsAreRemovedAndReopened();
    void resetEmptiesTheProjectsLists();
    void blockQueriesOnlyRead_data();
    void blockQueriesOnlyRead();
    void blockModelFollowsChanges();
    void blockModelAnnouncesRowsWithTheirColumns();
    void blockListsSavedImages();
    void reCreateDataTable();
    void checkDatabaseHash();
    void parseQueriesModel();
    void parseQueriesSetData_data();
    void parseQueriesSetData();
    void parseSchema_data();
    void parseSchema();
    void updateDatabase_data();
    void updateDatabase();

private:
    // Created once in initTestCase and reused; init() resets it instead of building a new one.
    CProject* m_project = nullptr;
    // Belongs to the magazine and is only borrowed here. The pointer is taken once, so the tests
    // rely on reset() emptying this model and not replacing it.
    CDatabasesModel* m_model = nullptr;
    // Holds source files and the target that guarded queries must not create. It lies apart from
    // the databases folder and is removed together with the test object.
    QTemporaryDir m_dir;
    // Answers the routes inserted by the _data functions and records the requests it receives. It
    // is shared by data rows, so a test that looks at requests has to clear them first.
    LoopbackHttp m_server;
};

void DatabasesTest::initTestCase()
{
    // Has to come before the project exists: it redirects Qt's standard locations to test folders,
    // and a path asked for earlier would point at the user's real data.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // Built with true, the project becomes the one CProject::instance() returns. The private
    // project in resetEmptiesTheProjectsLists is built with false.
    m_project = new CProject(this, true);
    QCOMPARE(CProject::instance(), m_project);
    m_model = m_project->magazine()->databasesModel();
    QVERIFY(m_model);
    // Processor and magazine must share one model, because the tests register through the
    // processor and read the outcome through m_model.
    QCOMPARE(CSqlActionsProcessor::instance()->databasesModel(), m_model);
    QCOMPARE(m_project->magazine()->getPluggedObject(QStringLiteral("databasesModel")), m_model);
    QCOMPARE(m_project->magazine()->getPluggedObject(QStringLiteral("parseQueriesModel")),
             m_project->parseQueriesModel());
    // Installed last, so messages from the setup above are not collected.
    g_previousHandler = qInstallMessageHandler(collectMessages);
}

// If the setup stopped before the handler was installed, the pointer is still null, and Qt then
// goes back to its default handler.
void DatabasesTest::cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

void DatabasesTest::init()
{
    // The reset comes before the clearing, so that whatever it logs is not blamed on the next
    // test.
    m_project->reset();
    g_messages.clear();
}

void DatabasesTest::fieldNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("unique");

    QTest::newRow("kept") << QStringList{"a\"b", "x;y", "Ä"} << QStringList{"a\"b", "x;y", "Ä"};
    // Names are compared without regard to case, so "name" clashes with "Name" and gets a suffix.
    // The empty third name becomes "field3" after its position counted from 1, and "_id" is
    // changed because the row id column already uses it.
    QTest::newRow("case and row id") << QStringList{"Name", "name", "", "_id"}
                                     << QStringList{"Name", "name_1", "field3", "_id_1"};
    // A generated name counts as taken too: "A" clashes with "a" and becomes "A_1", which in turn
    // blocks "a_1", so the third field ends up as "a_1_1".
    QTest::newRow("suffix already taken") << QStringList{"a", "A", "a_1", "_ID"} << QStringList{"a", "A_1", "a_1_1", "_ID_1"};
    // The empty name at position 2 would become "field2", which exists, so the suffix rule applies
    // to generated names as well.
    QTest::newRow("generated name taken") << QStringList{"field2", ""} << QStringList{"field2", "field2_1"};
}

void DatabasesTest::fieldNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, unique);
    QCOMPARE(CFieldNames::unique(names), unique);
    // An SQL identifier in double quotes keeps a quote inside it by doubling it, which is why
    // field names may contain quotes at all.
    QCOMPARE(CFieldNames::quote(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
}

void DatabasesTest::registerDatabase_data()
{
    QTest::addColumn<QString>("sourcePath");
    QTest::addColumn<QString>("sourceUrl");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("summary");

    QTest::newRow("remote") << "" << "https://example.org/data.json" << false << "https://example.org/data.json";
    // This path exists and is a folder, which is what registration has to detect.
    QTest::newRow("folder") << m_dir.path() << "" << true << QStringLiteral("Folder: ") + m_dir.path();
    // The file is not created here: a path that is not an existing folder is listed as a local
    // file.
    QTest::newRow("local file") << m_dir.filePath(QStringLiteral("x.csv")) << "" << false << "Local file";
}

void DatabasesTest::registerDatabase()
{
    QFETCH(QString, sourcePath);
    QFETCH(QString, sourceUrl);
    QFETCH(bool, folder);
    QFETCH(QString, summary);

    // Takes row 0, so that the database under test can be seen to be appended at row 1.
    makeDatabase(QStringLiteral("first.sqlite"), {QStringLiteral("a")}, {{1}});
    makeDatabase(QStringLiteral("reg.sqlite"), {QStringLiteral("a")}, {{1}, {2}, {3}});
    CSqlActionsProcessor* processor = CSqlActionsProcessor::instance();
    CDatabaseInfo first = record(QStringLiteral("first.sqlite"));
    processor->registerDatabase(first, nullptr);

    CDatabaseInfo info = record(QStringLiteral("reg.sqlite"));
    info.sourcePath = sourcePath;
    info.sourceUrl = sourceUrl;
    info.local = true;
    info.translation = true;
    info.tables = QStringList{QStringLiteral("data")};
    // Created after the first registration, so it counts only rows inserted from here on.
    QSignalSpy inserted(m_model, &QAbstractItemModel::rowsInserted);
    processor->registerDatabase(info, m_project->magazine());
    // The test never sets this flag. Registration works it out from the source path and writes it
    // into the caller's record, so the record passed in must be a modifiable variable.
    QCOMPARE(info.sourceIsFolder, folder);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(m_model->rowCount(), 2);
    QCOMPARE(m_model->columnCount(), 17);
    QCOMPARE(m_model->databaseInfoIndex(QStringLiteral("reg.sqlite")), 1); // appended, never in the middle
    QCOMPARE(processor->databases().at(1), info);
    QCOMPARE(m_model->getDatabaseInfo(QStringLiteral("reg.sqlite")), info);

    // These custom roles describe the record and not the cell, so the answer must be the same in
    // each of the 17 columns. Role 260 gives the source path only for a folder and stays empty for
    // the local file, although that record has a path too.
    for (int column = 0; column < 17; ++column) {
        const QModelIndex index = m_model->index(1, column);
        QCOMPARE(index.data(258).toString(), QStringLiteral("reg.sqlite"));
        QCOMPARE(index.data(260).toString(), folder ? sourcePath : QString());
        QCOMPARE(index.data(261).toBool(), true);
        QCOMPARE(index.data(265).toBool(), false);
        QCOMPARE(index.data(266).toString(), sourceUrl);
        QCOMPARE(index.data(277).toBool(), true);
    }
    QCOMPARE(m_model->index(1, 0).data().toString(), info.name);
    QCOMPARE(m_model->index(1, 1).data().toString(), info.cachedFile);
    QCOMPARE(m_model->index(1, 3).data().toString(), summary);
    // The row count comes from the database file, which was written with three rows; the record
    // itself holds no such number.
    QCOMPARE(m_model->index(1, 9).data().toInt(), 3);
    // The letters are put together from the flags: L for local and T for translation here, and S
    // for download on startup in modelOperations, where the result is "LS".
    QCOMPARE(m_model->index(1, 13).data().toString(), QStringLiteral("LT"));
    // With 17 columns the last valid index is 16.
    QVERIFY(!m_model->index(0, 17).isValid());
    QVERIFY(processor->getDatabaseInfo(QStringLiteral("reg.sqlite")).contains(info.name));
    QVERIFY(processor->getDatabaseInfo(QStringLiteral("unknown.sqlite")).isEmpty());

    // Registering the same file again, or a name outside the folder, adds nothing.
    processor->registerDatabase(info, nullptr);
    // A name that climbs out of the databases folder is refused both when registering and when
    // asking for a connection, where the result is an invalid database object.
    CDatabaseInfo escaping = record(QStringLiteral("../outside.sqlite"));
    processor->registerDatabase(escaping, nullptr);
    QCOMPARE(m_model->rowCount(), 2);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(m_model->databaseInfoIndex(QStringLiteral("unknown.sqlite")), -1);
    QCOMPARE(m_model->getDatabaseInfo(QStringLiteral("unknown.sqlite")), CDatabaseInfo());
    QVERIFY(!processor->getDatabase(QStringLiteral("../outside.sqlite")).isValid());
    QVERIFY(QSqlDatabase::contains(CAppPaths::databasesPath() + QStringLiteral("reg.sqlite")));
}

void DatabasesTest::modelOperations()
{
    // Gives the model some content first, so that the call under test replaces a filled list. The
    // spies are created afterwards and do not see this call.
    m_model->setDatabases({record(QStringLiteral("a")), record(QStringLiteral("b"))});
    QSignalSpy reset(m_model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(m_model, &QAbstractItemModel::rowsRemoved);
    const QList<CDatabaseInfo> three{record(QStringLiteral("x")), record(QStringLiteral("y")), record(QStringLiteral("z"))};
    m_model->setDatabases(three);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(m_model->databases(), three);

    // Setters announce a change only when the value changes.
    QVERIFY(m_model->setName(1, QStringLiteral("renamed")));
    QVERIFY(m_model->setName(1, QStringLiteral("renamed")));
    QVERIFY(m_model->setLocal(1, true));
    QVERIFY(m_model->setDownloadOnStartup(1, true));
    QVERIFY(m_model->setTranslation(1, false));
    // Of the five successful calls three change something: the first rename, local and startup.
    // Repeating the name and setting translation to the false it already has return true but stay
    // silent.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(m_model->index(1, 13).data().toString(), QStringLiteral("LS"));
    // Three records occupy rows 0 to 2, so row 3 is refused; false means a bad row and not an
    // unchanged value.
    QVERIFY(!m_model->setName(3, QStringLiteral("none")));

    // The view may edit column 0, but the model stores nothing: renames are commands.
    QVERIFY(m_model->flags(m_model->index(1, 0)).testFlag(Qt::ItemIsEditable));
    QVERIFY(!m_model->flags(m_model->index(1, 1)).testFlag(Qt::ItemIsEditable));
    QVERIFY(!m_model->setData(m_model->index(1, 0), QStringLiteral("typed"), Qt::EditRole));
    QCOMPARE(m_model->index(1, 0).data().toString(), QStringLiteral("renamed"));

    // Copied before the removal, since the record is needed again to put it back at its old place.
    const CDatabaseInfo middle = m_model->databases().at(1);
    QVERIFY(m_model->removeRows(1, 1));
    QCOMPARE(removed.count(), 1);
    // Only rows 0 and 1 are left after the removal.
    QVERIFY(!m_model->removeRows(2, 1));
    QVERIFY(m_model->insertItem(1, middle));
    // The record was renamed, yet it is still found as "y": lookup goes by the cached file and not
    // by the display name.
    QCOMPARE(m_model->databaseInfoIndex(QStringLiteral("y")), 1);
    // A cached file may occur only once in the model, so inserting the same record again fails, as
    // does registering a record without a cached file below.
    QVERIFY(!m_model->insertItem(0, middle));
    QVERIFY(!m_model->registerDatabase(CDatabaseInfo()));
}

void DatabasesTest::sqlModelRowsAndRawRows_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<int>("firstField");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("lastRow");

    // The text that looks like SQL has to arrive unchanged as a value, which holds only if values
    // are never pasted into the statement. Keys may come in any order, and the field c, which is
    // not given, stays null and reads as an empty string.
    QTest::newRow("json object") << "{\"b\": \"x'); DROP TABLE data; --\", \"a\": 7}" << 0 << true
                                 << QStringList{"7", "x'); DROP TABLE data; --", ""};
    // Keys match field names without regard to case, and true is stored as 1.
    QTest::newRow("json field case") << "{\"C\": true}" << 0 << true << QStringList{"", "", "1"};
    // The same call accepts semicolons here and commas in the next row, so the delimiter is found
    // from the line itself. A delimiter inside quotes stays part of the value.
    QTest::newRow("csv line") << "8;\"semi;colon\";z" << 0 << true << QStringList{"8", "semi;colon", "z"};
    // Starting at field 1 skips a: "p" goes to b and "q" to c. The row id is not counted among the
    // fields.
    QTest::newRow("csv from the second field") << "p,q" << 1 << true << QStringList{"", "p", "q"};
    QTest::newRow("unknown field") << "{\"nope\": 1}" << 0 << false << QStringList();
    // Four values do not fit the three fields, and the whole row is refused instead of being cut
    // short.
    QTest::newRow("too many values") << "1,2,3,4" << 0 << false << QStringList();
    // Text that begins like an object but is broken JSON must not fall back to being read as a CSV
    // line.
    QTest::newRow("not an object") << "{\"a\": " << 0 << false << QStringList();
}

void DatabasesTest::sqlModelRowsAndRawRows()
{
    QFETCH(QString, raw);
    QFETCH(int, firstField);
    QFETCH(bool, accepted);
    QFETCH(QStringList, lastRow);

    makeDatabase(QStringLiteral("rows.sqlite"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                 {{1, QStringLiteral("one"), QVariant()}, {2, QStringLiteral("two"), QVariant()}});
    CSqlModel model;
    // The file was never registered; the model opens it by name alone.
    model.setDatabase(QStringLiteral("rows.sqlite"));
    // The writer was given three fields, and the row id column "_id" comes in front of them. This
    // shifts a to column 1.
    QCOMPARE(model.columnNames(), (QStringList{"_id", "a", "b", "c"}));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.rowId(1), model.index(1, 0).data().toString());
    QCOMPARE(model.rowId(1), QStringLiteral("2"));
    // A row outside the table gives an empty id.
    QVERIFY(model.rowId(5).isEmpty());
    QVERIFY(model.setHeaderData(1, Qt::Horizontal, QStringLiteral("1: a"), Qt::EditRole));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("1: a"));

    QSignalSpy tableChanged(CSqlUpdateInformator::instance(), &CSqlUpdateInformator::tableChanged);
    // Row -1 means append. A refused line must leave the table alone and announce nothing, which
    // the following checks cover for both outcomes.
    QCOMPARE(model.addRowFromRaw(raw, firstField, -1, true), accepted);
    QCOMPARE(model.rowCount(), accepted ? 3 : 2);
    QCOMPARE(tableChanged.count(), accepted ? 1 : 0);
    if (accepted) {
        QCOMPARE(tableChanged.first().first().toString(), CAppPaths::databasesPath() + QStringLiteral("rows.sqlite"));
        // The two original rows are 0 and 1, so the new one is 2. Values are read from 1 because
        // field 0 is the row id.
        const QSqlRecord last = model.record(2);
        QCOMPARE((QStringList{last.value(1).toString(), last.value(2).toString(), last.value(3).toString()}), lastRow);
        // A row number replaces that row instead.
        QVERIFY(model.addRowFromRaw(QStringLiteral("{\"a\": 99}"), 0, 0, true));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.record(0).value(QStringLiteral("a")).toString(), QStringLiteral("99"));
    }
    // Asks the database directly, so a row that existed only in the model would be noticed.
    QCOMPARE(countRows(QStringLiteral("rows.sqlite")), accepted ? 3 : 2);
}

// Follows a database through a full cycle: opened by two models, disconnected, deleted, written
// again and reopened. It shows that neither the models nor the processor hold on to the old file.
void DatabasesTest::connectionsAreRemovedAndReopened()
{
    const QString name = QStringLiteral("cycle.sqlite");
    const QString path = makeDatabase(name, {QStringLiteral("a")}, {{1}});
    {
        // The file arrives in WAL mode.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        raw.setDatabaseName(path);
        QVERIFY(raw.open());
        QSqlQuery wal(raw);
        QVERIFY(wal.exec(QStringLiteral("PRAGMA journal_mode=WAL")));
        raw.close();
    }
    // Must stay outside the block above: Qt reports a connection as still in use while a
    // QSqlDatabase or QSqlQuery object refers to it.
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));

    CSqlActionsProcessor* processor = CSqlActionsProcessor::instance();
    CDatabaseInfo info = record(name);
    processor->registerDatabase(info, nullptr);
    {
        QSqlQuery mode(processor->getDatabase(name));
        QVERIFY(mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next());
        // Opening through the processor has switched the file back from WAL to a rollback journal.
        // WAL is stored in the file itself, so without that step the mode would persist.
        QCOMPARE(mode.value(0).toString(), QStringLiteral("delete"));
    }
    // Two kinds of users are alive when the connections go: this model, set up by setDatabase, and
    // the block's model, which reads through the separate read-only connection.
    CSqlModel table;
    table.setDatabase(name);
    auto* page = new CPage(QStringLiteral("p"));
    m_project->magazine()->insertChild(page, -1);
    auto* block = new CBlock(CBlock::DelegateTable, page);
    block->setDatabase(name);
    QCOMPARE(block->sqlModel()->rowCount(), 1);
    QCOMPARE(table.rowCount(), 1);
    QVERIFY(QSqlDatabase::contains(CAppPaths::databasesPath() + name + QStringLiteral("?ro")));

    // What the cache clean-up does: connections go, the file is deleted, the same project
    // is unpacked again and its database registered again.
    processor->removeConnections();
    QCOMPARE(connectionsOnDatabases(), QStringList());
    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(block->sqlModel()->rowCount(), 0);
    // The models have to let go of their queries before the connections are removed. If one did
    // not, Qt would log this warning, and the empty row counts alone would not reveal it.
    for (const QString& message : qAsConst(g_messages))
        QVERIFY2(!message.contains(QLatin1String("still in use")), qPrintable(message));
    // Some platforms refuse to delete a file that is still open, so this depends on the
    // connections being gone.
    QVERIFY(QFile::remove(path));
    makeDatabase(name, {QStringLiteral("a")}, {{1}});
    processor->registerDatabase(info, nullptr);

    {
        QSqlQuery insert(processor->getDatabase(name));
        // A connection left over from the deleted file would fail here or write to the wrong file.
        QVERIFY2(insert.exec(QStringLiteral("INSERT INTO data DEFAULT VALUES")), qPrintable(insert.lastError().text()));
    }
    QCOMPARE(countRows(name), 2);
    // Brings the block's model back after the removal had emptied it. It then shows the one row of
    // the new file plus the inserted one.
    processor->registerProjectDatabases();
    QCOMPARE(block->sqlModel()->rowCount(), 2);
}

void DatabasesTest::resetEmptiesTheProjectsLists()
{
    makeDatabase(QStringLiteral("reset.sqlite"), {QStringLiteral("a")}, {{1}});
    CDatabaseInfo info = record(QStringLiteral("reset.sqlite"));
    CSqlActionsProcessor::instance()->registerDatabase(info, nullptr);
    // Opens the second, read-only connection, so the reset has both kinds to close.
    CSqlActionsProcessor::instance()->getReadOnlyDatabase(QStringLiteral("reset.sqlite"));
    m_project->parseQueriesModel()->addItem(CParseQuery{QStringLiteral("q"), QStringLiteral("C"), {}, QStringLiteral("1"), false});
    QCOMPARE(connectionsOnDatabases().size(), 2);

    // A private project (an import) leaves the open project's connections alone.
    CProject other(nullptr, false);
    // Connections are shared by the whole process, so a project that is not the open one must not
    // close them when it is reset.
    other.reset();
    QCOMPARE(connectionsOnDatabases().size(), 2);

    QSignalSpy databasesReset(m_model, &QAbstractItemModel::modelReset);
    m_project->reset();
    // The list is emptied with a single model reset, not row by row.
    QCOMPARE(databasesReset.count(), 1);
    QCOMPARE(m_model->rowCount(), 0);
    QCOMPARE(m_project->parseQueriesModel()->rowCount(), 0);
    QCOMPARE(connectionsOnDatabases(), QStringList());
}

void DatabasesTest::blockQueriesOnlyRead_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("rows");

    // Lies outside the databases folder. VACUUM INTO or ATTACH would create this file if it were
    // allowed to run.
    const QString target = m_dir.filePath(QStringLiteral("written.sqlite"));
    QTest::newRow("vacuum into") << QStringLiteral("VACUUM INTO '%1'").arg(target) << 0;
    QTest::newRow("attach") << QStringLiteral("ATTACH DATABASE '%1' AS other").arg(target) << 0;
    QTest::newRow("delete") << "DELETE FROM data" << 0;
    QTest::newRow("drop") << "DROP TABLE data" << 0;
    QTest::newRow("insert") << "INSERT INTO data DEFAULT VALUES" << 0;
    // Refused as a whole: the harmless first statement does not run either, so the model stays
    // empty.
    QTest::newRow("two statements") << "SELECT * FROM data; DELETE FROM data" << 0;
    // This value is stored in the database file, so the test reads it back at the end and expects
    // 0.
    QTest::newRow("pragma write") << "PRAGMA user_version = 7" << 0;
    // SQLite looks up temporary tables first. Such a table named data would hide the real one from
    // other blocks on the same connection, even though the file stays unchanged.
    QTest::newRow("temporary table") << "CREATE TEMP TABLE data (x)" << 0;
    QTest::newRow("not sql") << "hello" << 0;
    QTest::newRow("select") << "SELECT a FROM data WHERE a > 1" << 2;
    // Without a query the block shows the whole table, here three rows; the select above matches
    // only 2 and 3.
    QTest::newRow("empty query") << "" << 3;
}

void DatabasesTest::blockQueriesOnlyRead()
{
    QFETCH(QString, sql);
    QFETCH(int, rows);

    const QString name = QStringLiteral("guarded.sqlite");
    makeDatabase(name, {QStringLiteral("a")}, {{1}, {2}, {3}});
    CDatabaseInfo info = record(name);
    CSqlActionsProcessor::instance()->registerDatabase(info, nullptr);
    auto* page = new CPage(QStringLiteral("p"));
    m_project->magazine()->insertChild(page, -1);
    auto* block = new CBlock(CBlock::DelegateTable, page);
    block->setDatabase(name);
    block->setSqlQuery(sql);

    CSqlModel* model = block->sqlModel();
    QCOMPARE(model->rowCount(), rows);
    // A refused query leaves no columns, unlike a valid select that merely finds no rows.
    if (rows == 0)
        QCOMPARE(model->columnCount(), 0);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("written.sqlite"))));
    QCOMPARE(countRows(name), 3);
    // Nothing the query did shows in what other blocks read on the same connection.
    CSqlModel other;
    // A second model on the block's read-only connection, with no query of its own, would show a
    // shadowing table or a changed state left behind by the first.
    other.setBlockQuery(name, QString());
    QCOMPARE(other.rowCount(), 3);
    QSqlQuery version(CSqlActionsProcessor::instance()->getDatabase(name));
    QVERIFY(version.exec(QStringLiteral("PRAGMA user_version")) && version.next());
    QCOMPARE(version.value(0).toInt(), 0);
}

void DatabasesTest::blockModelFollowsChanges()
{
    makeDatabase(QStringLiteral("one.sqlite"), {QStringLiteral("a")}, {{1}});
    makeDatabase(QStringLiteral("two.sqlite"), {QStringLiteral("a"), QStringLiteral("b")}, {{1, 2}, {3, 4}});
    auto* page = new CPage(QStringLiteral("p"));
    m_project->magazine()->insertChild(page, -1);
    auto* block = new CBlock(CBlock::DelegateTable, page);
    CSqlModel* model = block->sqlModel();
    QCOMPARE(model->rowCount(), 0);
    // The block hands out the same model each time, so a view can keep its pointer while database
    // and query change.
    QCOMPARE(block->sqlModel(), model);

    block->setDatabase(QStringLiteral("one.sqlite"));
    QCOMPARE(model->rowCount(), 1);
    block->setDatabase(QStringLiteral("two.sqlite"));
    QCOMPARE(model->columnNames(), (QStringList{"_id", "a", "b"}));
    block->setSqlQuery(QStringLiteral("SELECT b FROM data"));
    // The query replaces the table view, so its result has only the selected column and not the
    // row id.
    QCOMPARE(model->columnNames(), QStringList{"b"});
    QCOMPARE(model->rowCount(), 2);

    // A write elsewhere is announced by the full path of the database.
    {
        QSqlQuery insert(CSqlActionsProcessor::instance()->getDatabase(QStringLiteral("two.sqlite")));
        // Written directly and therefore not announced: the model keeps its 2 rows until the
        // informator reports the right file.
        QVERIFY(insert.exec(QStringLiteral("INSERT INTO data DEFAULT VALUES")));
    }
    CSqlUpdateInformator::instance()->setTableChanged(CAppPaths::databasesPath() + QStringLiteral("one.sqlite"),
                                                      QStringLiteral("data"));
    // The first announcement named the other database and must be ignored, although the table name
    // is the same.
    QCOMPARE(model->rowCount(), 2);
    CSqlUpdateInformator::instance()->setTableChanged(CAppPaths::databasesPath() + QStringLiteral("two.sqlite"),
                                                      QStringLiteral("data"));
    QCOMPARE(model->rowCount(), 3);

    block->setDatabase(QString());
    QCOMPARE(model->rowCount(), 0);
    block->setDatabase(QStringLiteral("../../escape.sqlite"));
    QCOMPARE(model->rowCount(), 0);
}

// A view reads the role names when the model announces its reset: a block given a database
// announces one reset that already carries the database's columns, then the new names once.
void DatabasesTest::blockModelAnnouncesRowsWithTheirColumns()
{
    makeDatabase(QStringLiteral("people.sqlite"), {QStringLiteral("name"), QStringLiteral("age")},
                 {{QStringLiteral("Ada"), 36}, {QStringLiteral("Bob"), 41}});
    auto* page = new CPage(QStringLiteral("p"));
    m_project->magazine()->insertChild(page, -1);
    auto* block = new CBlock(CBlock::DelegateTable, page);
    CSqlModel* model = block->sqlModel();
    // Before a database is set the model has no columns, so the names seen during the reset can
    // only come from this database.
    QCOMPARE(model->columnNames(), QStringList());
    QStringList rolesAtReset;
    int rowsAtReset = -1;
    int resets = 0;
    // The state is recorded inside the slot, because that is the moment a view reads it. Checking
    // after setDatabase would also pass if the columns arrived after the reset.
    connect(model, &QAbstractItemModel::modelReset, this, [&] {
        ++resets;
        rowsAtReset = model->rowCount();
        rolesAtReset.clear();
        for (const QByteArray& role : model->roleNames())
            rolesAtReset << QString::fromUtf8(role);
    });
    QSignalSpy columns(model, &CSqlModel::columnNamesChanged);

    block->setDatabase(QStringLiteral("people.sqlite"));
    QCOMPARE(resets, 1);
    QCOMPARE(rowsAtReset, 2);
    QVERIFY2(rolesAtReset.contains(QStringLiteral("name")) && rolesAtReset.contains(QStringLiteral("age")),
             qPrintable(rolesAtReset.join(QLatin1Char(','))));
    QCOMPARE(columns.count(), 1);
    QCOMPARE(model->property("columnNames").toStringList(), (QStringList{"_id", "name", "age"}));

    // The same columns again: rows are announced, the names are not.
    CSqlUpdateInformator::instance()->setTableChanged(CAppPaths::databasesPath() + QStringLiteral("people.sqlite"),
                                                      QStringLiteral("data"));
    QCOMPARE(resets, 2);
    QCOMPARE(columns.count(), 1);

    block->setDatabase(QString());
    QCOMPARE(model->rowCount(), 0);
    // Losing the columns is a change as well, so the names are announced a second time.
    QCOMPARE(columns.count(), 2);
    QCOMPARE(model->columnNames(), QStringList());
}

void DatabasesTest::blockListsSavedImages()
{
    makeDatabase(QStringLiteral("images.sqlite"), {QStringLiteral("image")}, {{QStringLiteral("a.jpg")}});
    CDatabaseInfo info = record(QStringLiteral("images.sqlite"));
    // One path per line. The line break at the end would produce an empty entry, which must not
    // reach the file list.
    info.savedImages = QStringLiteral("a.jpg\nsub/b.png\n");
    CSqlActionsProcessor::instance()->registerDatabase(info, nullptr);
    auto* page = new CPage(QStringLiteral("p"));
    m_project->magazine()->insertChild(page, -1);
    auto* block = new CBlock(CBlock::DelegateTable, page);
    // The images belong to the database record, so the block lists them only once it uses that
    // database.
    QVERIFY(!block->filesRecursive().contains(QStringLiteral("a.jpg")));
    block->setDatabase(QStringLiteral("images.sqlite"));
    const QStringList files = block->filesRecursive();
    QVERIFY(files.contains(QStringLiteral("images.sqlite")));
    QVERIFY(files.contains(QStringLiteral("a.jpg")));
    QVERIFY(files.contains(QStringLiteral("sub/b.png")));
    QVERIFY(!files.contains(QString()));
    // The magazine gathers the files of the blocks on its pages, so an image known only to a
    // database still turns up in the complete list.
    QVERIFY(m_project->magazine()->filesRecursive().contains(QStringLiteral("sub/b.png")));
}

void DatabasesTest::reCreateDataTable()
{
    makeDatabase(QStringLiteral("fields.sqlite"), {QStringLiteral("old")}, {{1}, {2}});
    QSignalSpy tableChanged(CSqlUpdateInformator::instance(), &CSqlUpdateInformator::tableChanged);
    CDatabaseConverter converter;
    // The requested names pass through the same uniqueness rules as in fieldNames: "name" becomes
    // "name_1" and the empty third name "field3". The quote and the dot survive because names are
    // quoted in the SQL.
    QVERIFY(converter.reCreateDataTable(QStringLiteral("fields.sqlite"),
                                        {QStringLiteral("Name"), QStringLiteral("name"), QString(), QStringLiteral("x\"y"),
                                         QStringLiteral("t.c")},
                                        {QStringLiteral("f1"), QStringLiteral("f2")}));
    QCOMPARE(tableChanged.count(), 1);
    QCOMPARE(tableChanged.first().at(0).toString(), CAppPaths::databasesPath() + QStringLiteral("fields.sqlite"));
    QCOMPARE(tableChanged.first().at(1).toString(), QStringLiteral("data"));
    CSqlModel model;
    model.setDatabase(QStringLiteral("fields.sqlite"));
    QCOMPARE(model.columnNames(), (QStringList{"_id", "Name", "name_1", "field3", "x\"y", "t.c"}));
    QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("t.c"));
    // The table is built anew, so the two old rows are gone, not carried over.
    QCOMPARE(model.rowCount(), 0);
    {
        QSqlQuery insert(CSqlActionsProcessor::instance()->getDatabase(QStringLiteral("fields.sqlite")));
        QVERIFY(insert.exec(QStringLiteral("INSERT INTO data DEFAULT VALUES")));
    }
    // SQLite normally creates a file when it opens a path that does not exist, so a missing
    // database has to be refused before opening. The next check makes sure no file was left
    // behind.
    QVERIFY(!converter.reCreateDataTable(QStringLiteral("missing.sqlite"), {QStringLiteral("a")}));
    QVERIFY(!QFile::exists(CAppPaths::databasesPath() + QStringLiteral("missing.sqlite")));
}

void DatabasesTest::checkDatabaseHash()
{
    const QString path = makeDatabase(QStringLiteral("hash.sqlite"), {QStringLiteral("a")}, {{1}});
    CDatabaseInfo info = record(QStringLiteral("hash.sqlite"));
    CSqlActionsProcessor* processor = CSqlActionsProcessor::instance();
    processor->registerDatabase(info, nullptr);
    // A given hash is stored as it is, without comparing it with the file.
    processor->checkDatabaseHash(QStringLiteral("hash.sqlite"), QStringLiteral("abc"));
    QCOMPARE(m_model->getDatabaseInfo(QStringLiteral("hash.sqlite")).hash, QStringLiteral("abc"));
    // With an empty hash the processor computes one itself: the MD5 of the whole file as
    // hexadecimal text. The test reads the same bytes to compare.
    processor->checkDatabaseHash(QStringLiteral("hash.sqlite"), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(m_model->getDatabaseInfo(QStringLiteral("hash.sqlite")).hash,
             QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex()));
    processor->checkDatabaseHash(QStringLiteral("unknown.sqlite"), QStringLiteral("x")); // nothing to mark
}

void DatabasesTest::parseQueriesModel()
{
    CParseQueriesModel* model = m_project->parseQueriesModel();
    QCOMPARE(model, m_project->magazine()->parseQueriesModel());
    QCOMPARE(model->columnCount(), 5);
    const CParseQuery a{QStringLiteral("a"), QStringLiteral("Post"), QJsonObject{{"limit", 5}}, QStringLiteral("id-a"), true};
    const CParseQuery b{QStringLiteral("b"), QStringLiteral("User"), QJsonObject(), QStringLiteral("id-b"), false};
    const CParseQuery c{QStringLiteral("c"), QStringLiteral("Item"), QJsonObject(), QStringLiteral("id-c"), false};
    model->addItem(a);
    model->addItem(c);
    // Inserted between the two existing queries, so the order also shows that the position is
    // respected.
    model->insertItem(b, 1);
    QCOMPARE(model->queries(), (QList<CParseQuery>{a, b, c}));
    QCOMPARE(model->queryAt(1), b);
    // A row or an id that does not exist gives a default query instead of failing, so callers can
    // compare with CParseQuery().
    QCOMPARE(model->queryAt(7), CParseQuery());
    QCOMPARE(model->query(QByteArray("id-c")), c);
    QCOMPARE(model->query(QByteArray("nope")), CParseQuery());
    // The query object is shown as compact JSON without spaces.
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("{\"limit\":5}"));
    QCOMPARE(model->index(0, 4).data().toBool(), true);

    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    // The query c is already in row 2: the model accepts the same id twice.
    QVERIFY(model->setItem(c, 0));
    QCOMPARE(model->queryAt(0), c);
    QVERIFY(!model->setItem(c, 3));
    // Only the accepted replacement is announced; the one for row 3 changes nothing.
    QCOMPARE(changed.count(), 1);
    QVERIFY(model->removeRows(0, 1));
    QCOMPARE(model->queries(), (QList<CParseQuery>{b, c}));
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    model->setQueries({a});
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model->queries(), QList<CParseQuery>{a});
}

void DatabasesTest::parseQueriesSetData_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("name") << 0 << QVariant(QStringLiteral("renamed")) << true;
    QTest::newRow("class") << 1 << QVariant(QStringLiteral("Other")) << true;
    // Written as compact JSON, because the test expects to read back exactly the text it set.
    QTest::newRow("query") << 2 << QVariant(QStringLiteral("{\"skip\":2}")) << true;
    // Valid JSON is not enough: the column takes only an object, and an array or broken text
    // leaves the old query in place.
    QTest::newRow("query not an object") << 2 << QVariant(QStringLiteral("[1]")) << false;
    QTest::newRow("query broken") << 2 << QVariant(QStringLiteral("{")) << false;
    QTest::newRow("id") << 3 << QVariant(QStringLiteral("id-new")) << true;
    QTest::newRow("use cache") << 4 << QVariant(true) << true;
}

void DatabasesTest::parseQueriesSetData()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);

    CParseQueriesModel* model = m_project->parseQueriesModel();
    const CParseQuery original{QStringLiteral("q"), QStringLiteral("Post"), QJsonObject{{"limit", 1}}, QStringLiteral("id"), false};
    model->addItem(original);
    const QModelIndex index = model->index(0, column);
    // Read through the edit role, so that it can be written back unchanged as an undo step would
    // do.
    const QVariant before = index.data(Qt::EditRole);
    QCOMPARE(model->setData(index, value, Qt::EditRole), accepted);
    QCOMPARE(index.data(Qt::EditRole), accepted ? value : before);
    // Writing the old value back gives the old query (the undo of a changed datum).
    QVERIFY(model->setData(index, before, Qt::EditRole));
    QCOMPARE(model->queryAt(0), original);
}

void DatabasesTest::parseSchema_data()
{
    QTest::addColumn<QString>("appUrl");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("contacted");
    QTest::addColumn<QString>("error");

    // The routes end in /schemas, which the client adds to the configured address.
    m_server.routes.insert("/parse/schemas", LoopbackRoute{200, "{\"results\":[{\"className\":\"Post\"}]}", {}});
    m_server.routes.insert("/denied/schemas", LoopbackRoute{401, "{\"error\":\"unauthorized\"}", {}});
    // Points at another port, where this server does not listen. The client has to stop at the
    // redirect, since following it would carry the key to another address.
    m_server.routes.insert("/moved/schemas", LoopbackRoute{302, "", "http://127.0.0.1:1/parse/schemas"});
    m_server.routes.insert("/array/schemas", LoopbackRoute{200, "[1,2]", {}});

    // The slash at the end must not be doubled: "/parse/" and "/parse" both lead to
    // "/parse/schemas".
    QTest::newRow("loopback http") << m_server.url("/parse/") << true << true << "";
    QTest::newRow("localhost name") << QStringLiteral("http://localhost:%1/parse").arg(m_server.serverPort()) << true << true << "";
    QTest::newRow("server error") << m_server.url("/denied") << false << true << "unauthorized";
    QTest::newRow("redirect not followed") << m_server.url("/moved") << false << true << "redirect";
    QTest::newRow("not an object") << m_server.url("/array") << false << true << "JSON";
    QTest::newRow("no address") << "" << false << false << "no Parse server";
    // Plain http is accepted for the loopback rows above, but another host needs https. This is
    // decided before anything is sent, so the server sees no request.
    QTest::newRow("plain http elsewhere") << "http://parse.example.org/parse" << false << false << "https";
    QTest::newRow("other scheme") << "ftp://127.0.0.1/parse" << false << false << "not usable";
}

void DatabasesTest::parseSchema()
{
    QFETCH(QString, appUrl);
    QFETCH(bool, valid);
    QFETCH(bool, contacted);
    QFETCH(QString, error);

    // CParse takes no arguments, so the address and keys must be in the project's settings before
    // the request starts.
    CParseSettings* settings = m_project->magazine()->parseSettings();
    settings->setAppUrl(appUrl);
    settings->setAppId(QStringLiteral("app-1"));
    settings->setMasterKey(QStringLiteral("master-secret"));
    // The server outlives the data rows, so requests of an earlier row would spoil the check
    // whether it was contacted.
    m_server.requests.clear();

    CParse parse;
    PendingOperation* operation = parse.getScema();
    QVERIFY(qobject_cast<JsonPendingOperation*>(operation));
    // Attached after the call has returned, so the signal must come later even when the address is
    // refused without network access. If it were sent inside getScema, the wait below would run
    // out.
    QSignalSpy finished(operation, &PendingOperation::finished);
    QPointer<PendingOperation> guard(operation);
    bool isValid = false;
    QString message;
    QJsonDocument result;
    // Everything needed is copied while the signal is being delivered, so the checks below do not
    // touch the operation after it has finished.
    connect(operation, &PendingOperation::finished, this, [&](PendingOperation* op) {
        isValid = op->isValid();
        message = op->errorMessage();
        result = static_cast<JsonPendingOperation*>(op)->result();
    });
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QCOMPARE(isValid, valid);
    QCOMPARE(!m_server.requests.isEmpty(), contacted);
    if (valid) {
        QCOMPARE(result.object().value(QStringLiteral("results")).toArray().first().toObject().value(QStringLiteral("className")).toString(),
                 QStringLiteral("Post"));
        const LoopbackRequest& request = m_server.requests.first();
        QCOMPARE(request.path, QByteArray("/parse/schemas"));
        // The header names are looked up in lower case.
        QCOMPARE(request.headers.value("x-parse-application-id"), QByteArray("app-1"));
        QCOMPARE(request.headers.value("x-parse-master-key"), QByteArray("master-secret"));
    } else {
        QVERIFY2(message.contains(error, Qt::CaseInsensitive), qPrintable(message));
    }
    // A failed request is not tried again.
    QVERIFY(m_server.requests.size() <= 1);
    // The key may go into the request header but must not show up in a log message, in failing
    // cases as well.
    for (const QString& logged : qAsConst(g_messages))
        QVERIFY(!logged.contains(QLatin1String("master-secret")));
}

void DatabasesTest::updateDatabase_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("updated");

    // The same CSV text is served over HTTP and written to a local file, so both sources must give
    // the same table.
    m_server.routes.insert("/v2.csv", LoopbackRoute{200, "x;y;z\n1;2;3\n4;5;6\n", {}});
    const QString local = m_dir.filePath(QStringLiteral("v2.csv"));
    QFile file(local);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x;y;z\n1;2;3\n4;5;6\n");
    file.close();

    QTest::newRow("http") << m_server.url("/v2.csv") << true;
    QTest::newRow("file url") << QUrl::fromLocalFile(local).toString() << true;
    // No route exists for this path, so the request itself fails.
    QTest::newRow("not found") << m_server.url("/gone.csv") << false;
    QTest::newRow("no source") << QString() << false;
    QTest::newRow("unusable") << QStringLiteral("ftp://127.0.0.1/v2.csv") << false;
}

void DatabasesTest::updateDatabase()
{
    QFETCH(QString, url);
    QFETCH(bool, updated);

    const QString name = QStringLiteral("remote.sqlite");
    makeDatabase(name, {QStringLiteral("a")}, {{QStringLiteral("old")}});
    CDatabaseInfo info = record(name);
    // The import reads its settings from the registered record: semicolon as delimiter, names
    // taken from the first line and x treated as a number.
    info.sourceUrl = url;
    info.csvDelimiter = QStringLiteral(";");
    info.fieldNamesOnFirstLine = true;
    info.numericFields = QStringLiteral("x");
    info.decimalSeparator = QStringLiteral(".");
    CSqlActionsProcessor::instance()->registerDatabase(info, nullptr);
    auto* page = new CPage(QStringLiteral("p"));
    m_project->magazine()->insertChild(page, -1);
    auto* block = new CBlock(CBlock::DelegateTable, page);
    block->setDatabase(name);
    // The block shows the old data before the update, so the later row count proves that its model
    // was refreshed.
    QCOMPARE(block->sqlModel()->rowCount(), 1);

    // The return value already tells the outcome, so the call does not come back before the
    // download and import are done.
    QCOMPARE(m_project->updateDatabase(name), updated);
    CSqlModel model;
    model.setDatabase(name);
    if (updated) {
        // The first line became the field names, which leaves two data rows. Row 1 is the line
        // "4;5;6", hence the value 4 for x.
        QCOMPARE(model.columnNames(), (QStringList{"_id", "x", "y", "z"}));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.record(1).value(QStringLiteral("x")).toInt(), 4);
        QCOMPARE(block->sqlModel()->rowCount(), 2);
    } else {
        // After a failed update the old table must still be whole: new data may replace it only
        // once the source has been read.
        QCOMPARE(model.columnNames(), (QStringList{"_id", "a"}));
        QCOMPARE(model.record(0).value(QStringLiteral("a")).toString(), QStringLiteral("old"));
        QVERIFY(!m_project->lastError().isEmpty());
    }
    QVERIFY(!m_project->updateDatabase(QStringLiteral("unknown.sqlite")));
}

// Supplies main() with an application object and runs the slots. The moc file is included
// afterwards because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(DatabasesTest)
#include "tst_databases.moc"
