// The database actions of every block and the table widget's actions, run by the script
// engine on a real SQLite database: rows written, filtered, sorted and removed, and script
// texts that stay values whatever they hold.
#include "CAppPaths.h"
#include "CDataTableWriter.h"
#include "CDatabasesModel.h"
#include "CScriptAdaptor.h"
#include "CSqlActionsProcessor.h"
#include "CSqlModel.h"
#include "CSqlUpdateInformator.h"
#include "LoopbackHttp.h"
#include "ScriptActionsFixture.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using namespace ScriptActionsFixture;

namespace {

// Runs script actions on a table block and compares three things: the rows in the SQLite file, the
// events the block sends, and the reasons the fixture collects for refused actions. tableText
// reads the file past the block's model, while shownNames reads the model, so a filter can be told
// apart from a write. resetTable brings people.sqlite back to kStart before each test function and
// data row, which is why rows can name ids 1 to 3 and expect 4 for the next one. One test leaves
// that table and reads another database from a loopback HTTP server.
const QString kPeople = QStringLiteral("people.sqlite");

// The table as "id name city" rows joined by ';' (NULL as an empty text).
QString tableText(const QString& database)
{
    // Uses the action processor's own connection to the file, so the filter and sorting of a
    // block's model have no part in the result.
    QSqlQuery query(CSqlActionsProcessor::instance()->getDatabase(database));
    // A query that fails gives a text of its own, because an existing table without rows gives an
    // empty one. The row that removes all rows relies on the difference.
    if (!query.exec(QStringLiteral("SELECT _id, name, city FROM data ORDER BY _id")))
        return QStringLiteral("(no table)");
    QStringList rows;
    // The three values go into one arg call, which fills the places in a single pass. With chained
    // calls a value holding "%2" would itself be filled in.
    while (query.next())
        rows << QStringLiteral("%1 %2 %3").arg(query.value(0).toString(), query.value(1).toString(), query.value(2).toString());
    return rows.join(QLatin1Char(';'));
}

// The names the block's rows show, in order.
QString shownNames(CBlock* block)
{
    // Read in the order of the model, so both the rows left out by a filter and the sorting show
    // in the result.
    CSqlModel* rows = block->sqlModel();
    QStringList names;
    for (int row = 0; row < rows->rowCount(); ++row)
        names << rows->record(row).value(QStringLiteral("name")).toString();
    return names.join(QLatin1Char(','));
}

// What resetTable writes and most expected texts are built from. An action that must change
// nothing is expected to leave exactly this.
const QString kStart = QStringLiteral("1 Ann Oslo;2 Bob Rome;3 Cid Oslo");

} // namespace

// The table block and its file are shared by the tests, so a test can leave them in any state as
// long as resetTable can undo it. The loopback server serves only databaseChoiceAndSource.
class ScriptActionsDataTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void databaseRows_data();
    void databaseRows();
    void queryInThreeSteps();
    void databaseChoiceAndSource();
    void tableFilters_data();
    void tableFilters();
    void tableSelectionAndRows();

private:
    // Not a slot, so that QtTest does not run it as a test of its own.
    void resetTable();

    Project m_fixture;
    CBlock* m_table = nullptr;
    LoopbackHttp m_server;
};

void ScriptActionsDataTest::initTestCase()
{
    // Standard locations turn to the test ones only from here on, so this comes before the fixture
    // starts and before the databases directory is deleted below.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_fixture.start());
    // Files left by an earlier run would otherwise still be there. The directory has to be made
    // again before the two databases are written.
    QDir(CAppPaths::databasesPath()).removeRecursively();
    QVERIFY(QDir().mkpath(CAppPaths::databasesPath()));
    // Made with its two fields and no rows; the rows come from resetTable. The path and the name
    // are joined without a separator, so databasesPath() has to end in one.
    QVERIFY(CDataTableWriter::writeFile(CAppPaths::databasesPath() + kPeople, {QStringLiteral("name"), QStringLiteral("city")},
                                        {}, {}));
    QVERIFY(CDataTableWriter::writeFile(CAppPaths::databasesPath() + QStringLiteral("other.sqlite"), {QStringLiteral("name")},
                                        {}, {{QStringLiteral("Zed")}}));
    m_table = m_fixture.addBlock(CBlock::DelegateTable, QStringLiteral("Table"));
    m_table->setDatabase(kPeople);
    // actionSetTableValue is given no field name. Its rows expect the change in city, the field
    // chosen here.
    m_table->setProperty("dbFieldName", QStringLiteral("city"));
}

void ScriptActionsDataTest::resetTable()
{
    QSqlQuery query(CSqlActionsProcessor::instance()->getDatabase(kPeople));
    QVERIFY(query.exec(QStringLiteral("DELETE FROM data")));
    // SQLite keeps the highest id an AUTOINCREMENT table has given even when its rows are gone.
    // Forgetting it makes the insert below start at 1 again; otherwise the ids would grow from row
    // to row and match no expected text.
    query.exec(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = 'data'"));
    QVERIFY(query.exec(QStringLiteral("INSERT INTO data (name, city) VALUES ('Ann', 'Oslo'), ('Bob', 'Rome'), ('Cid', 'Oslo')")));
    // Ends the statement, so that it holds nothing open on the database while the models read it
    // again.
    query.finish();
    // The rows were written by plain SQL and not by an action, so the change has to be announced
    // by hand for the block's model to follow.
    CSqlUpdateInformator::instance()->setTableChanged(CSqlActionsProcessor::connectionName(kPeople), QStringLiteral("data"));
    m_table->sqlModel()->clearFilter();
    // A failure here returns only from this function, but it is recorded, and QtTest does not run
    // the test after an init that failed.
    QCOMPARE(tableText(kPeople), kStart);
}

// QtTest calls this before each data row as well, not just once for each test function.
void ScriptActionsDataTest::init()
{
    if (m_table)
        resetTable();
    // Comes after the reset, so the list a test reads holds just what its own actions were refused
    // for.
    m_fixture.reasons.clear();
}

// The table column is the text expected from tableText afterwards, events the names the block must
// send, and reasons how many refusals must be reported. A refused row expects kStart, so a partly
// done write would show.
void ScriptActionsDataTest::databaseRows_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("reasons");

    const QStringList added{"eventDatabaseData", "eventDatabaseQueryStatus", "eventDatabaseQuerySuccess",
                            "eventDatabaseRowAdded", "eventDatabaseRowsCount"};
    const QStringList changed{"eventDatabaseData", "eventDatabaseQueryStatus", "eventDatabaseQuerySuccess"};
    // The status event comes with a failed write as well as with a good one; the error or success
    // event beside it tells which.
    const QStringList failed{"eventDatabaseQueryError", "eventDatabaseQueryStatus"};
    const QStringList removed{"eventDatabaseData", "eventDatabaseRowRemoved", "eventDatabaseRowsCount"};

    // The expected ";4  " is the id, a space, an empty name, a space and an empty city: both
    // fields are NULL.
    QTest::newRow("add an empty row") << "actionAddRow" << QVariantList{} << kStart + ";4  " << added << 0;
    // A row id of -1 stands for a new row. Only name is given, so the text ends in the space
    // before the empty city.
    QTest::newRow("set a field of a new row") << "actionSetValueByName" << QVariantList{-1, "name", "Dee"}
                                              << kStart + ";4 Dee " << added << 0;
    QTest::newRow("set a field of a row") << "actionSetValueByName" << QVariantList{2, "city", "Paris"}
                                          << "1 Ann Oslo;2 Bob Paris;3 Cid Oslo" << changed << 0;
    QTest::newRow("field names ignore case") << "actionSetValueByName" << QVariantList{1, "NAME", "Ana"}
                                             << "1 Ana Oslo;2 Bob Rome;3 Cid Oslo" << changed << 0;
    // A field name cannot be bound as a value in SQL, so it must match one of the table's fields.
    // Text that is not such a name is refused before anything is written.
    QTest::newRow("a field that is SQL is refused") << "actionSetValueByName" << QVariantList{1, "x\" ; --", "v"}
                                                    << kStart << failed << 1;
    // The quotes alone are enough for a refusal, although the field inside them exists.
    QTest::newRow("a quoted field name is refused") << "actionSetValueByName" << QVariantList{1, "\"name\"", "v"}
                                                    << kStart << failed << 1;
    QTest::newRow("the row id is not a field") << "actionSetValueByName" << QVariantList{1, "_id", "9"} << kStart
                                               << failed << 1;
    // The value holds a quote and a whole statement, and the expected city is that very text,
    // unchanged.
    QTest::newRow("a value that is SQL stays a value")
        << "actionSetValueByName" << QVariantList{1, "city", "x'); DROP TABLE data; --"}
        << "1 Ann x'); DROP TABLE data; --;2 Bob Rome;3 Cid Oslo" << changed << 0;
    // An id that is not in the table is a failure and does not become a new row.
    QTest::newRow("a missing row") << "actionSetValueByName" << QVariantList{99, "city", "x"} << kStart << failed << 1;
    // Row 0 stands for the row an action added last, as queryInThreeSteps shows. None of the three
    // rows of resetTable was added by an action, so there is nothing to write to.
    QTest::newRow("row 0 before any row was added") << "actionSetValueByName" << QVariantList{0, "city", "x"}
                                                    << kStart << failed << 1;
    QTest::newRow("several fields from JSON") << "actionCommitData" << QVariantList{3, "{\"name\":\"Cy\",\"CITY\":\"Bergen\"}"}
                                              << "1 Ann Oslo;2 Bob Rome;3 Cy Bergen" << changed << 0;
    QTest::newRow("JSON with an empty or zero row id adds") << "actionCommitData" << QVariantList{"", "{\"name\":\"Eve\"}"}
                                                    << kStart + ";4 Eve " << added << 0;
    // The known field name is not written either: one unknown field refuses the whole object.
    QTest::newRow("JSON with an unknown field") << "actionCommitData" << QVariantList{1, "{\"name\":\"A\",\"age\":3}"}
                                                << kStart << failed << 1;
    QTest::newRow("not JSON") << "actionCommitData" << QVariantList{1, "name=A"} << kStart << failed << 1;
    QTest::newRow("remove a row by id") << "actionRemoveRow" << QVariantList{"2"} << "1 Ann Oslo;3 Cid Oslo" << removed << 0;
    QTest::newRow("remove a missing row") << "actionRemoveRow" << QVariantList{"9"} << kStart << QStringList() << 1;
    // The id has to be taken as one value. Read as a condition, 1 OR 1=1 would be true for each
    // row and empty the table.
    QTest::newRow("remove a row id that is SQL") << "actionRemoveRow" << QVariantList{"1 OR 1=1"} << kStart
                                                 << QStringList() << 1;
    // Index 0 is the first row shown, which has the id 1; ids and indexes differ by one in this
    // table.
    QTest::newRow("remove a row by index") << "actionRemoveRowByIndex" << QVariantList{0} << "2 Bob Rome;3 Cid Oslo"
                                           << removed << 0;
    // Three rows have the indexes 0 to 2, so 3 is the first one past the end.
    QTest::newRow("remove by an index past the end") << "actionRemoveRowByIndex" << QVariantList{3} << kStart
                                                     << QStringList() << 1;
    QTest::newRow("remove all rows") << "actionRemoveAllRows" << QVariantList{} << QString() << removed << 0;
    QTest::newRow("add a raw JSON row") << "actionAddRowRaw" << QVariantList{"{\"name\":\"Eve\",\"city\":\"Lima\"}"}
                                        << kStart + ";4 Eve Lima"
                                        << QStringList{"eventDatabaseData", "eventDatabaseQuerySuccess",
                                                       "eventDatabaseRowAdded", "eventDatabaseRowsCount"}
                                        << 0;
    // Without field names the values go to the fields in their order after the id: Eve to name,
    // Lima to city.
    QTest::newRow("add a raw delimited row") << "actionAddRowRaw" << QVariantList{"Eve;Lima"} << kStart + ";4 Eve Lima"
                                             << QStringList{"eventDatabaseData", "eventDatabaseQuerySuccess",
                                                            "eventDatabaseRowAdded", "eventDatabaseRowsCount"}
                                             << 0;
    // Three values for two fields. None of them is written, not even the two that would fit.
    QTest::newRow("a raw row with too many values") << "actionAddRowRaw" << QVariantList{"a;b;c"} << kStart << failed << 1;
    // The first argument is a row index: 1 is Bob, whose id is 2. With false at the end a field
    // the data does not name keeps its value.
    QTest::newRow("update a row from raw data") << "actionUpdateRowRaw" << QVariantList{1, "{\"city\":\"Turin\"}", false}
                                                << "1 Ann Oslo;2 Bob Turin;3 Cid Oslo"
                                                << QStringList{"eventDatabaseData", "eventDatabaseQuerySuccess"} << 0;
    // The same data with true: the name is not given, so it is emptied, and two spaces stand
    // between the id and the city.
    QTest::newRow("replace a row from raw data") << "actionUpdateRowRaw" << QVariantList{1, "{\"city\":\"Turin\"}", true}
                                                 << "1 Ann Oslo;2  Turin;3 Cid Oslo"
                                                 << QStringList{"eventDatabaseData", "eventDatabaseQuerySuccess"} << 0;
    // Lines are rows and the semicolon parts the fields. The old rows go, but the numbering
    // continues, so the new ones get 4 and 5 and not 1 and 2.
    QTest::newRow("recreate from raw data") << "actionRecreateDatabaseRaw" << QVariantList{"Xi;Ya\nZo;Wu"}
                                            << "4 Xi Ya;5 Zo Wu"
                                            << QStringList{"eventDatabaseData", "eventDatabaseRowsCount"} << 0;
    // Takes a row id, a row index and a value. The id 2 is given, so Bob changes although index 0
    // would be Ann.
    QTest::newRow("table value by row id") << "actionSetTableValue" << QVariantList{2, 0, "Nice"}
                                           << "1 Ann Oslo;2 Bob Nice;3 Cid Oslo" << changed << 0;
    // With the id 0 the index decides: index 2 is Cid, whose id is 3.
    QTest::newRow("table value by row index") << "actionSetTableValue" << QVariantList{0, 2, "Nice"}
                                              << "1 Ann Oslo;2 Bob Rome;3 Cid Nice" << changed << 0;
    QTest::newRow("firebase path") << "actionSetFirebasePath" << QVariantList{"https://x.test/a"} << kStart
                                   << QStringList() << 1;
}

void ScriptActionsDataTest::databaseRows()
{
    QFETCH(QString, action);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, table);
    QFETCH(QStringList, events);
    QFETCH(int, reasons);
    EventRecorder recorder(m_table->scriptAdaptor());
    // run must return true for the refused rows too. A refusal shows in the reasons and the
    // events, not in this result.
    QVERIFY(m_fixture.run(m_table, action, arguments, true));
    QCOMPARE(tableText(kPeople), table);
    // Sorted so that a row of the data table may name its events in any order; the order in which
    // they were sent is not part of the check.
    events.sort();
    QCOMPARE(recorder.take(), events);
    QCOMPARE(m_fixture.reasons.size(), reasons);
    // The block's own rows and counters follow the table.
    QSqlQuery query(CSqlActionsProcessor::instance()->getDatabase(kPeople));
    QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM data")) && query.next());
    const int count = query.value(0).toInt();
    // No filter is set here, so the model must show as many rows as the file holds. A model that
    // missed the change would still have the old count.
    QCOMPARE(m_table->sqlModel()->rowCount(), count);
    // The counter property is compared only where its event is expected, in the rows that add or
    // remove something.
    if (events.contains(QStringLiteral("eventDatabaseRowsCount")))
        QCOMPARE(m_table->property("dbRowCount").toInt(), count);
}

// A query is begun for a row, gathers fields and is written as one at its end. The test covers a
// new row, the row added last, and a query that is refused.
void ScriptActionsDataTest::queryInThreeSteps()
{
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionQueryBegin"), {-1}, true));
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionQueryField"), {"name", "Fay"}, true));
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionQueryField"), {"city", "Kyiv"}, true));
    // Two fields have been given by now, and the table must still be untouched.
    QCOMPARE(tableText(kPeople), kStart);
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionQueryEnd"), {}, true));
    QCOMPARE(tableText(kPeople), kStart + QStringLiteral(";4 Fay Kyiv"));
    // The id of the new row is published by the block, and row 0 below refers to this same row.
    QCOMPARE(m_table->property("dbRowId").toString(), QStringLiteral("4"));

    // Row 0 is the row added last.
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionQueryBegin"), {0}, true));
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionQueryField"), {"city", "Lviv"}, true));
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionQueryEnd"), {}, true));
    QCOMPARE(tableText(kPeople), kStart + QStringLiteral(";4 Fay Lviv"));

    // One bad field spoils the whole query; a second end has nothing to run.
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionQueryBegin"), {1}, true));
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionQueryField"), {"city", "Graz"}, true));
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionQueryField"), {"city = 'x', name", "Graz"}, true));
    // The bad field was given two calls earlier, but the refusal is reported here under the name
    // actionQueryEnd. The good city value, Graz, is dropped with it. The query is gone afterwards,
    // so the next end finds none.
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionQueryEnd"), {}, true));
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionQueryEnd"), {}, true));
    QCOMPARE(tableText(kPeople), kStart + QStringLiteral(";4 Fay Lviv"));
    QCOMPARE(m_fixture.reasons, (QStringList{"actionQueryEnd: the table has no such field", "actionQueryEnd: no query was begun"}));
}

void ScriptActionsDataTest::databaseChoiceAndSource()
{
    CBlock* block = m_fixture.addBlock(CBlock::DelegateCharts, QStringLiteral("Chart"));
    block->setDatabase(kPeople);
    EventRecorder recorder(block->scriptAdaptor());
    // A path that climbs out of the directory, an absolute path, a file that does not exist and an
    // empty name. Each leaves the old database in place and adds one reason, and none sends an
    // event.
    for (const QString& name : {QStringLiteral("../people.sqlite"), QStringLiteral("/etc/hosts"), QStringLiteral("missing.sqlite"),
                                QString()}) {
        QVERIFY(m_fixture.run(block, QStringLiteral("actionSetDatabase"), {name}, true));
        QCOMPARE(block->database(), kPeople);
    }
    QCOMPARE(m_fixture.reasons.size(), 4);
    QCOMPARE(recorder.take(), QStringList());
    QVERIFY(m_fixture.run(block, QStringLiteral("actionSetDatabase"), {"other.sqlite"}, true));
    QCOMPARE(block->database(), QStringLiteral("other.sqlite"));
    QCOMPARE(recorder.take(), QStringList{"eventDatabaseChanged"});
    // The single row is Zed, written by initTestCase.
    QCOMPARE(block->sqlModel()->rowCount(), 1);

    // Read again from the author's source, then from one a script gives.
    m_server.routes.insert("/v1.csv", LoopbackRoute{200, "name;city\nGus;Riga\nHal;Oulu\n", {}});
    m_server.routes.insert("/v2.csv", LoopbackRoute{200, "name;city\nIda;Bern\n", {}});
    CDatabaseInfo info;
    info.name = QStringLiteral("Remote");
    // Ties the record to the file the block shows; the lookup at the end of the test finds it by
    // this name.
    info.cachedFile = QStringLiteral("other.sqlite");
    info.sourceUrl = m_server.url(QStringLiteral("/v1.csv"));
    info.csvDelimiter = QStringLiteral(";");
    // The first line of the served text gives the field names, so /v1.csv brings two rows, Gus and
    // Hal, and not three.
    info.fieldNamesOnFirstLine = true;
    CSqlActionsProcessor::instance()->registerDatabase(info, nullptr);
    m_fixture.reasons.clear();
    QVERIFY(m_fixture.run(block, QStringLiteral("actionUpdateDatabase"), {}, true));
    // Replaces Zed instead of adding to it: two rows, not three.
    QCOMPARE(block->sqlModel()->rowCount(), 2);
    QCOMPARE(recorder.take(), (QStringList{"eventDatabaseData", "eventDatabaseUpdated"}));
    QVERIFY(m_fixture.run(block, QStringLiteral("actionUpdateDatabase"), {}, true));
    QCOMPARE(m_fixture.reasons, QStringList{"actionUpdateDatabase: already read from its source"});
    // Reads the source again although it was read before, which the plain update has just refused
    // to do.
    QVERIFY(m_fixture.run(block, QStringLiteral("actionUpdateDatabaseForce"), {}, true));
    QCOMPARE(recorder.take(), (QStringList{"eventDatabaseData", "eventDatabaseUpdated"}));
    const int requests = m_server.requests.size();
    // The first update and the forced one. The refused update in between must not have reached the
    // server.
    QCOMPARE(requests, 2);

    m_fixture.reasons.clear();
    // Other schemes and a text that is no address. They must be refused before a request is made,
    // so the server's count is compared as well as the reasons.
    for (const QString& url : {QStringLiteral("ftp://127.0.0.1/v2.csv"), QStringLiteral("javascript:alert(1)"),
                               QStringLiteral("file:///etc/passwd"), QStringLiteral("not an address")}) {
        QVERIFY(m_fixture.run(block, QStringLiteral("actionSetDatabaseUrl"), {url}, true));
    }
    QCOMPARE(m_fixture.reasons.size(), 4);
    QCOMPARE(m_server.requests.size(), requests);
    // The loopback server's http address is accepted, and the block then shows the one row of
    // /v2.csv.
    QVERIFY(m_fixture.run(block, QStringLiteral("actionSetDatabaseUrl"), {m_server.url(QStringLiteral("/v2.csv"))}, true));
    QCOMPARE(block->sqlModel()->rowCount(), 1);
    QCOMPARE(block->sqlModel()->record(0).value(QStringLiteral("name")).toString(), QStringLiteral("Ida"));
    // The author's record keeps the author's address.
    QCOMPARE(CSqlActionsProcessor::instance()->databasesModel()->getDatabaseInfo(QStringLiteral("other.sqlite")).sourceUrl,
             m_server.url(QStringLiteral("/v1.csv")));
}

// The shown column lists the names the block's model gives after the action, in order. A refused
// filter leaves all three names and adds one reason.
void ScriptActionsDataTest::tableFilters_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("reasons");

    QTest::newRow("filter") << "actionFilter" << QVariantList{"city", "Oslo"} << "Ann,Cid" << 0;
    // The whole text is compared with city, which matches no row. The filter itself is valid, so
    // no reason is expected; as SQL it would have shown all three rows.
    QTest::newRow("filter value that is SQL") << "actionFilter" << QVariantList{"city", "Oslo' OR '1'='1"} << "" << 0;
    QTest::newRow("filter unknown field") << "actionFilter" << QVariantList{"town", "Oslo"} << "Ann,Bob,Cid" << 1;
    QTest::newRow("custom !=") << "actionFilterCustom" << QVariantList{"!=", "city", "Oslo"} << "Bob" << 0;
    QTest::newRow("custom <>") << "actionFilterCustom" << QVariantList{"<>", "city", "Rome"} << "Ann,Cid" << 0;
    // Spaces around the operator and small letters are accepted, and the next row has several
    // spaces inside one.
    QTest::newRow("custom like in any case") << "actionFilterCustom" << QVariantList{" like ", "name", "%b%"} << "Bob" << 0;
    QTest::newRow("custom not like") << "actionFilterCustom" << QVariantList{"NOT   LIKE", "name", "A%"} << "Bob,Cid" << 0;
    QTest::newRow("custom >=") << "actionFilterCustom" << QVariantList{">=", "name", "B"} << "Bob,Cid" << 0;
    QTest::newRow("custom operator that is SQL") << "actionFilterCustom" << QVariantList{"; DROP TABLE data; --", "city", "x"}
                                                 << "Ann,Bob,Cid" << 1;
    // It begins with a real operator, so checking only its start would let the added condition
    // through. The whole text has to be a known operator.
    QTest::newRow("custom operator with a condition") << "actionFilterCustom" << QVariantList{"= city OR 1 =", "city", "x"}
                                                      << "Ann,Bob,Cid" << 1;
    QTest::newRow("custom field that is SQL") << "actionFilterCustom" << QVariantList{"=", "city\" OR \"1", "x"}
                                              << "Ann,Bob,Cid" << 1;
    // Here the script gives the condition itself, so its SQL is meant to be run: Rome finds Bob
    // and the name finds Ann.
    QTest::newRow("where clause") << "actionFilterSql" << QVariantList{"city = 'Rome' OR name = 'Ann'"} << "Ann,Bob" << 0;
    QTest::newRow("where clause that writes") << "actionFilterSql" << QVariantList{"1); DROP TABLE data; --"}
                                              << "Ann,Bob,Cid" << 1;
    // Not valid as a condition, so the filter is not applied and the rows stay visible.
    QTest::newRow("where clause that is no condition") << "actionFilterSql" << QVariantList{"nonsense ="} << "Ann,Bob,Cid" << 1;
    // The second argument asks for ascending order, so false turns the names around.
    QTest::newRow("sort descending") << "actionSort" << QVariantList{"name", false} << "Cid,Bob,Ann" << 0;
    // Oslo comes before Rome. Ann and Cid share Oslo and are expected in the order of their ids.
    QTest::newRow("sort ascending by city") << "actionSort" << QVariantList{"city", true} << "Ann,Cid,Bob" << 0;
    QTest::newRow("sort by unknown field") << "actionSort" << QVariantList{"name DESC, (SELECT 1)", false} << "Ann,Bob,Cid" << 1;
}

void ScriptActionsDataTest::tableFilters()
{
    QFETCH(QString, action);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, shown);
    QFETCH(int, reasons);
    QVERIFY(m_fixture.run(m_table, action, arguments));
    QCOMPARE(shownNames(m_table), shown);
    QCOMPARE(m_fixture.reasons.size(), reasons);
    // Filters and sorting change what is shown and never the file, including the rows whose text
    // tries to drop the table.
    QCOMPARE(tableText(kPeople), kStart);
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionClearFilter"), {}));
    // Clearing the filter ends the sorting too: after the descending row the names are back in the
    // order of their ids.
    QCOMPARE(shownNames(m_table), QStringLiteral("Ann,Bob,Cid"));
}

// Works through one table in a fixed order: later steps count on the selection and the rows the
// earlier ones leave.
void ScriptActionsDataTest::tableSelectionAndRows()
{
    QObject* content = m_table->delegate();
    EventRecorder recorder(contentAdaptor(m_table));
    // Takes a row index: 1 is the second row, which has the id 2.
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionSetRow"), {1}));
    QCOMPARE(content->property("currentIndex").toInt(), 1);
    QCOMPARE(content->property("currentRowId").toString(), QStringLiteral("2"));
    QCOMPARE(recorder.take(), (QStringList{"eventItemIndex", "eventItemValue"}));
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionNextIndex"), {}));
    // The first call moved from index 1 to the last row, 2. This one has nowhere to go, so it adds
    // a reason and the index stays.
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionNextIndex"), {}));
    QCOMPARE(content->property("currentIndex").toInt(), 2);
    // Takes an id and not an index: the id 1 is the row at index 0, so the step back that follows
    // is refused.
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionSetRowId"), {"1"}));
    QCOMPARE(content->property("currentIndex").toInt(), 0);
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionPrevIndex"), {}));
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionSetRow"), {7}));
    QCOMPARE(m_fixture.reasons, (QStringList{"actionNextIndex: no next row", "actionPrevIndex: no previous row",
                                             "actionSetRow: the table has no such row"}));
    // Drops the events of the moves above, so the next check sees those of the conversions alone.
    recorder.take();

    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionRowToString"), {2, " | "}));
    QCOMPARE(content->property("rowString").toString(), QStringLiteral("3 | Cid | Oslo"));
    // With -1 the current row is taken, here index 0, which is Ann. The keys come in alphabetical
    // order, not in that of the table.
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionRowToJson"), {-1}));
    QCOMPARE(content->property("rowJson").toString(), QStringLiteral("{\"_id\":1,\"city\":\"Oslo\",\"name\":\"Ann\"}"));
    // Column 0 is the row id, so 1 is name.
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionColumnToString"), {1, ","}));
    QCOMPARE(content->property("columnString").toString(), QStringLiteral("Ann,Bob,Cid"));
    QCOMPARE(recorder.take(), QStringList{"eventConvertEnd"});

    // Removal: the selected row, then only what a filter shows.
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionRemoveCurrent"), {}));
    QCOMPARE(tableText(kPeople), QStringLiteral("2 Bob Rome;3 Cid Oslo"));
    QCOMPARE(content->property("hasSelection").toBool(), false);
    QCOMPARE(recorder.take(), QStringList{"eventClearSelection"});
    m_fixture.reasons.clear();
    // Without a filter each row counts as shown, and removing them would empty the table. The
    // action is refused instead and both rows stay.
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionRemoveFilteredRows"), {}));
    QCOMPARE(tableText(kPeople), QStringLiteral("2 Bob Rome;3 Cid Oslo"));
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionFilter"), {"city", "Oslo"}));
    // The filter shows only Cid, so Bob, whom it hides, must survive.
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionRemoveFilteredRows"), {}));
    QCOMPARE(tableText(kPeople), QStringLiteral("2 Bob Rome"));
    QCOMPARE(m_fixture.reasons, QStringList{"actionRemoveFilteredRows: no filter is set"});

    // View actions on a page nobody shows.
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionClearFilter"), {}));
    m_fixture.reasons.clear();
    // No view shows the page, so there is nothing to scroll, and the action gives a reason instead
    // of waiting for one.
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionScrollToIndex"), {0}));
    QCOMPARE(m_fixture.reasons, QStringList{"actionScrollToIndex: not shown"});
    // Unlike scrolling this needs no view: the count is kept by the block's content and must be 2
    // after one call.
    QVERIFY(m_fixture.run(m_table, QStringLiteral("actionAddInstance"), {}));
    QCOMPARE(content->property("tableInstanceCount").toInt(), 2);
}

QTEST_MAIN(ScriptActionsDataTest)
#include "tst_scriptactions_data.moc"
