/*
 * Pins the contents and order of the three catalogue tables, properties, events and actions,
 * against expected section lists written out here. Each list gives a section's key, row count and
 * first name; the tests query CIntrospection, reduce the rows to key and name, and match them with
 * these lists. Queries are written as "type:subType:subObject" and select whole sections, which
 * come back in catalogue order. Further tests cover lookups by name, range bounds, argument shapes
 * and the two builders that collect the rows. A change to the catalogue usually needs the section
 * list, the totals and the query rows changed together.
 */
#include "CIntrospection.h"
#include "IntrospectionMethodInfoBuilder.h"
#include "IntrospectionPropertyInfoBuilder.h"

#include <QtTest>

// The catalogue tables: sections and their rows, the sections each query selects, lookups by
// name, range bounds and the shape of action rows.
namespace {

using Spec = CScriptObjectSpec;

// The values serve as indexes into kTableNames and the arrays of expected totals, and as loop
// bounds, so they have to stay 0, 1 and 2 in this order.
enum Table { Properties = 0, Events = 1, Actions = 2 };
const char* const kTableNames[] = {"properties", "events", "actions"};

// A section as the catalogue lists it: number, key (type 6 is the group-or-block section),
// row count and the name of its first row.
struct Section
{
    // Counts from 1 and equals the position in the list plus one; section() relies on this to find
    // an entry without searching.
    int number;
    int type;
    // The block kind for a section that belongs to one kind, and -1 for a section that is not
    // bound to a kind.
    int subType;
    int subObject;
    // The expected count. It also serves as the step from one section to the next when
    // querySections walks through a result.
    int rows;
    // Catches rows that slipped across a section border, which the counts alone would miss if one
    // section lost a row and its neighbour gained one.
    const char* firstName;
};

// The order is the order in which rows are returned. The numbers do not follow the block kinds
// throughout: kind 17 is section 18, but kind 18 is section 27, after kind 26. The sections of
// single block kinds come first here, ahead of the shared ones.
const Section kPropertySections[] = {
    {1, 3, 0, 4, 10, "text"}, {2, 3, 1, 4, 24, "currentImage"}, {3, 3, 2, 4, 12, "audioFile"},
    {4, 3, 3, 4, 10, "webUrl"}, {5, 3, 4, 4, 5, "webVideoUrl"}, {6, 3, 5, 4, 42, "mapUrl"},
    {7, 3, 6, 4, 10, "currentVideo"}, {8, 3, 7, 4, 9, "fillMode"}, {9, 3, 8, 4, 5, "fillMode"},
    {10, 3, 9, 4, 4, "imagesList"}, {11, 3, 10, 4, 15, "backgroundImage"}, {12, 3, 11, 4, 28, "modelFilename"},
    {13, 3, 12, 4, 13, "chartType"}, {14, 3, 13, 4, 120, "currentRowId"}, {15, 3, 14, 4, 32, "controlType"},
    {16, 3, 15, 4, 33, "selectedDate"}, {17, 3, 16, 4, 9, "recordUrl"}, {18, 3, 17, 4, 7, "componentName"},
    {19, 3, 19, 4, 24, "httpUrl"}, {20, 3, 20, 4, 11, "string"}, {21, 3, 21, 4, 9, "doubleNumber"},
    {22, 3, 22, 4, 2, "booleanValue"}, {23, 3, 23, 4, 35, "initDateType"}, {24, 3, 24, 4, 9, "arrayString"},
    {25, 3, 25, 4, 3, "timerInterval"}, {26, 3, 26, 4, 10, "purchaseIdentifier"}, {27, 3, 18, 4, 8, "pdfFile"},
    {28, 5, -1, 2, 64, "pageItemOpacity"}, {29, 1, -1, 2, 5, "pageBackgroundColor"}, {30, 2, -1, 2, 6, "blockGroupShowScrollBar"},
    {31, 5, -1, 1, 4, "id"}, {32, 0, -1, 1, 152, "currentPageTitle"}, {33, 1, -1, 1, 6, "loaded"},
    {34, 6, -1, 1, 67, "x"}, {35, 2, -1, 1, 25, "childIsSelected"}, {36, 3, -1, 1, 22, "delegateType"},
    {37, 5, -1, 3, 26, "family"}, {38, 0, -1, 5, 42, "splashScreen"}, {39, 0, -1, 6, 6, "appUrl"},
};
// Here the shared sections 1 to 6 come before those of single block kinds, the reverse of the
// properties, and this decides which row a lookup by name meets first. Kinds 9, 11 and 12 have no
// section of their own.
const Section kEventSections[] = {
    {1, 5, -1, 1, 3, "eventChanged"}, {2, 0, -1, 1, 45, "eventEnteredPage"}, {3, 1, -1, 1, 15, "eventEntered"},
    {4, 6, -1, 1, 26, "eventToggleExpand"}, {5, 3, -1, 1, 9, "eventDatabaseUpdated"}, {6, 2, -1, 1, 9, "eventScroll"},
    {7, 3, 0, 4, 4, "eventTextChanged"}, {8, 3, 1, 4, 4, "eventListedForward"}, {9, 3, 2, 4, 3, "eventPlay"},
    {10, 3, 3, 4, 5, "eventJavaScriptRunned"}, {11, 3, 4, 4, 4, "eventPlay"}, {12, 3, 5, 4, 11, "eventUrlChanged"},
    {13, 3, 6, 4, 6, "eventPlay"}, {14, 3, 7, 4, 4, "eventPlay"}, {15, 3, 8, 4, 1, "eventCaptured"},
    {16, 3, 10, 4, 1, "eventItemClicked"}, {17, 3, 13, 4, 12, "eventItemIndex"}, {18, 3, 14, 4, 13, "eventTextChanged"},
    {19, 3, 15, 4, 2, "eventDateChanged"}, {20, 3, 16, 4, 5, "eventRecordStarted"}, {21, 3, 17, 4, 7, "eventInit"},
    {22, 3, 19, 4, 8, "eventHttpEnd"}, {23, 3, 20, 4, 6, "eventStringChanged"}, {24, 3, 21, 4, 1, "eventNumberChanged"},
    {25, 3, 22, 4, 3, "eventBooleanChanged"}, {26, 3, 23, 4, 2, "eventDateChanged"}, {27, 3, 24, 4, 7, "eventArrayChanged"},
    {28, 3, 25, 4, 3, "eventTimerTrigger"}, {29, 3, 26, 4, 4, "eventRegistered"}, {30, 3, 18, 4, 3, "eventPdfLoaded"},
    {31, 0, -1, 6, 2, "eventLoggedInChanged"},
};
// Shared sections come first, as with the events. Kinds 9 and 12 have no section of their own, so
// blocks of these kinds get only the shared rows.
const Section kActionSections[] = {
    {1, 0, -1, 1, 49, "actionShowObjectByNum"}, {2, 1, -1, 1, 12, "actionEntered"}, {3, 6, -1, 1, 40, "actionSetPosition"},
    {4, 2, -1, 1, 13, "actionScrollToWidget"}, {5, 3, -1, 1, 23, "actionShowControls"}, {6, 3, 0, 4, 7, "actionClearText"},
    {7, 3, 1, 4, 8, "actionListForward"}, {8, 3, 2, 4, 3, "actionPlay"}, {9, 3, 3, 4, 7, "actionRunJavaScript"},
    {10, 3, 4, 4, 6, "actionPlay"}, {11, 3, 5, 4, 16, "actionGotoCoordinates"}, {12, 3, 6, 4, 9, "actionPlay"},
    {13, 3, 7, 4, 5, "actionPlay"}, {14, 3, 8, 4, 4, "actionCapture"}, {15, 3, 10, 4, 2, "actionClickItem"},
    {16, 3, 11, 4, 6, "actionSetXRotation"}, {17, 3, 13, 4, 19, "actionSetRow"}, {18, 3, 14, 4, 13, "actionSetText"},
    {19, 3, 15, 4, 6, "actionSelectDate"}, {20, 3, 16, 4, 3, "actionRecordStart"}, {21, 3, 17, 4, 15, "actionSetValueByKey"},
    {22, 3, 19, 4, 10, "actionHttpSetUrl"}, {23, 3, 20, 4, 17, "actionSetString"}, {24, 3, 21, 4, 17, "actionSetNumber"},
    {25, 3, 22, 4, 5, "actionSetBoolean"}, {26, 3, 23, 4, 23, "actionSetLocale"}, {27, 3, 24, 4, 12, "actionSetArray"},
    {28, 3, 25, 4, 3, "actionStartTimer"}, {29, 3, 26, 4, 2, "actionPurchase"}, {30, 3, 18, 4, 9, "actionOpenFile"},
    {31, 0, -1, 6, 4, "actionLogin"},
};

// Builds the key by way of its text form, so (3, 13, 0) is parsed from "3:13:0" and both overloads
// depend on the same parser.
Spec spec(int type, int subType, int subObject)
{
    bool ok = false;
    const Spec result = Spec::fromString(QStringLiteral("%1:%2:%3").arg(type).arg(subType).arg(subObject), &ok);
    Q_ASSERT(ok);
    return result;
}

Spec spec(const QString& text)
{
    bool ok = false;
    const Spec result = Spec::fromString(text, &ok);
    Q_ASSERT(ok);
    return result;
}

// The part that property rows and method rows have in common, which lets one test body check all
// three tables.
struct RowKey
{
    Spec spec;
    QString name;
};

QVector<RowKey> rowsOf(int table, const Spec& query)
{
    QVector<RowKey> result;
    if (table == Properties) {
        for (const CIntrospectionProperty& row : CIntrospection::getPropertiesInfo(query))
            result.append({row.spec, row.name});
    } else {
        // Events and actions are both CScriptMethod rows and differ only in the call that fetches
        // them.
        const QVector<CScriptMethod> rows =
            table == Events ? CIntrospection::getEventsInfo(query) : CIntrospection::getActionsInfo(query);
        for (const CScriptMethod& row : rows)
            result.append({row.spec(), row.name()});
    }
    return result;
}

// Returns the expected list and writes its length to count, which must not be null. Values other
// than Properties and Events get the action list.
const Section* sectionsOf(int table, int* count)
{
    switch (table) {
    case Properties:
        *count = int(sizeof(kPropertySections) / sizeof(Section));
        return kPropertySections;
    case Events:
        *count = int(sizeof(kEventSections) / sizeof(Section));
        return kEventSections;
    default:
        *count = int(sizeof(kActionSections) / sizeof(Section));
        return kActionSections;
    }
}

const Section& section(int table, int number)
{
    int count = 0;
    const Section* sections = sectionsOf(table, &count);
    // Checks both the range and that the list is numbered without gaps, since an entry left out
    // would shift the ones after it to wrong numbers.
    Q_ASSERT(number >= 1 && number <= count && sections[number - 1].number == number);
    return sections[number - 1];
}

bool isAnimated(const CScriptMethod& row)
{
    return row.withAnimation;
}

} // namespace

// Tests in pairs with a _data function run once for each row of it; the others walk over whole
// tables or try single cases.
class tst_CatalogueRows : public QObject
{
    Q_OBJECT

private slots:
    void tableTotals();
    void sectionCounts_data();
    void sectionCounts();
    void querySections_data();
    void querySections();
    void lookups_data();
    void lookups();
    void answersAreIndependentCopies();
    void propertyBounds_data();
    void propertyBounds();
    void actionRanges();
    void actionShapesAndFlags();
    void eventRowsHaveNoArguments();
    void buildersKeepRunningState();
};

void tst_CatalogueRows::tableTotals()
{
    // First checks the expected lists against fixed totals, without asking the catalogue, so that
    // a slip in a list shows up here and not as a puzzling failure in another test.
    for (int table = Properties; table <= Actions; ++table) {
        int count = 0;
        const Section* sections = sectionsOf(table, &count);
        int rows = 0;
        for (int i = 0; i < count; ++i)
            rows += sections[i].rows;
        // Indexed by the table number: 924 properties, 228 events and 368 actions.
        const int expected[] = {924, 228, 368};
        const int expectedSections[] = {39, 31, 31};
        QCOMPARE(count, expectedSections[table]);
        QCOMPARE(rows, expected[table]);
    }
    // The any-object query reaches every section but the properties of section 31, which only
    // pages and blocks get.
    QCOMPARE(CIntrospection::getPropertiesInfo(spec(5, -1, 0)).size(), 924 - 4);
    QCOMPARE(CIntrospection::getEventsInfo(spec(5, -1, 0)).size(), 228);
    QCOMPARE(CIntrospection::getActionsInfo(spec(5, -1, 0)).size(), 368);
    // The descriptors cover the whole action table, as many as the any-object query returns.
    QCOMPARE(CIntrospection::getActionDescriptors().size(), 368);
}

void tst_CatalogueRows::sectionCounts_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("number");
    for (int table = Properties; table <= Actions; ++table) {
        int count = 0;
        const Section* sections = sectionsOf(table, &count);
        for (int i = 0; i < count; ++i)
            QTest::addRow("%s %d", kTableNames[table], sections[i].number) << table << sections[i].number;
    }
}

// Every section key is unique within its table, so the rows of a query that reaches the
// section and carry its key are the section's rows.
void tst_CatalogueRows::sectionCounts()
{
    QFETCH(int, table);
    QFETCH(int, number);
    const Section& s = section(table, number);
    // Section 31 is asked for with the page query "1:-1:0", the others with the any-object query
    // "5:-1:0". The table has to be checked too, because events and actions have a section 31 of
    // their own that the any-object query does reach.
    const bool pageOrBlockOnly = table == Properties && number == 31;
    const QVector<RowKey> rows = rowsOf(table, pageOrBlockOnly ? spec(1, -1, 0) : spec(5, -1, 0));
    // The key can be taken from the list unchanged because these queries leave type 6 on the
    // group-or-block rows. A block query would turn it into 3, and section 34 would then share the
    // key 3:-1:1 with section 36.
    const Spec key = spec(s.type, s.subType, s.subObject);
    int first = -1;
    int count = 0;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).spec != key)
            continue;
        if (first < 0)
            first = i;
        // With the first match at row 40 and three counted, the next has to be at 43; a foreign
        // row in between would make it 44 and fail.
        QCOMPARE(i, first + count); // the section's rows stand together
        ++count;
    }
    // Has to pass before the next line may use first: the expected counts are all at least 1, so
    // equal counts mean that a row was found and first is no longer -1.
    QCOMPARE(count, s.rows);
    QCOMPARE(rows.at(first).name, QString::fromLatin1(s.firstName));
}

void tst_CatalogueRows::querySections_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("sections");
    QTest::addColumn<int>("rows");

    // The numbers of the sections for single block kinds, each followed by a space so that more
    // numbers can be appended directly. Where the list stands alone it is trimmed.
    QString widgets;
    for (int n = 1; n <= 27; ++n)
        widgets += QString::number(n) + QLatin1Char(' ');
    QString eventWidgets;
    for (int n = 7; n <= 30; ++n)
        eventWidgets += QString::number(n) + QLatin1Char(' ');
    QString actionWidgets;
    for (int n = 6; n <= 30; ++n)
        actionWidgets += QString::number(n) + QLatin1Char(' ');

    // The row count is the sum over the listed sections, here 64 + 152 + 26 + 42 + 6 = 290. It is
    // written out separately so that a wrong section list and a wrong total do not hide each
    // other.
    QTest::newRow("properties project") << int(Properties) << "0:-1:0" << "28 32 37 38 39" << 290;
    QTest::newRow("properties page") << int(Properties) << "1:-1:0" << "28 29 31 33 37" << 105;
    QTest::newRow("properties group") << int(Properties) << "2:-1:0" << "28 30 34 35 37" << 188;
    // A block query with sub-object 0 joins the section of its kind, 14 for kind 13, with the
    // shared ones: 120 + 64 + 4 + 67 + 22 + 26 = 303.
    QTest::newRow("properties table block") << int(Properties) << "3:13:0" << "14 28 31 34 36 37" << 303;
    QTest::newRow("properties video block") << int(Properties) << "3:6:0" << "7 28 31 34 36 37" << 193;
    QTest::newRow("properties pdf viewer block") << int(Properties) << "3:18:0" << "27 28 31 34 36 37" << 191;
    // Naming sub-object 4 leaves out the shared sections, and only the 42 rows of kind 5 remain.
    QTest::newRow("properties delegate of a map") << int(Properties) << "3:5:4" << "6" << 42;
    QTest::newRow("properties any block") << int(Properties) << "3:-1:0" << widgets + "28 31 34 36 37" << 682;
    QTest::newRow("properties any 0") << int(Properties) << "5:-1:0" << widgets + "28 29 30 32 33 34 35 36 37 38 39"
                                      << 920;
    // Section 31 has sub-object 1 too, yet it is left out here as well, since the any-object query
    // does not reach it: 152 + 6 + 67 + 25 + 22 = 272.
    QTest::newRow("properties any 1") << int(Properties) << "5:-1:1" << "32 33 34 35 36" << 272;
    QTest::newRow("properties any 2") << int(Properties) << "5:-1:2" << "28 29 30" << 75;
    QTest::newRow("properties any 3") << int(Properties) << "5:-1:3" << "37" << 26;
    QTest::newRow("properties any 4") << int(Properties) << "5:-1:4" << widgets.trimmed() << 499;
    QTest::newRow("properties any 5") << int(Properties) << "5:-1:5" << "38" << 42;
    QTest::newRow("properties any 6") << int(Properties) << "5:-1:6" << "39" << 6;

    QTest::newRow("events project") << int(Events) << "0:-1:0" << "1 2 31" << 50;
    QTest::newRow("events page") << int(Events) << "1:-1:0" << "1 3" << 18;
    QTest::newRow("events group") << int(Events) << "2:-1:0" << "1 4 6" << 38;
    QTest::newRow("events web block") << int(Events) << "3:3:0" << "1 4 5 10" << 43;
    QTest::newRow("events table block") << int(Events) << "3:13:0" << "1 4 5 17" << 50;
    QTest::newRow("events controls block") << int(Events) << "3:14:0" << "1 4 5 18" << 51;
    QTest::newRow("events pdf viewer block") << int(Events) << "3:18:0" << "1 4 5 30" << 41;
    // A kind without an event section still gets the shared rows, 3 + 26 + 9 = 38. The same holds
    // for kinds 11 and 12 below.
    QTest::newRow("events kind 9") << int(Events) << "3:9:0" << "1 4 5" << 38;
    QTest::newRow("events kind 11") << int(Events) << "3:11:0" << "1 4 5" << 38;
    QTest::newRow("events kind 12") << int(Events) << "3:12:0" << "1 4 5" << 38;
    QTest::newRow("events any 0") << int(Events) << "5:-1:0" << "1 2 3 4 5 6 " + eventWidgets + "31" << 228;
    QTest::newRow("events any 1") << int(Events) << "5:-1:1" << "1 2 3 4 5 6" << 107;
    // An empty list expects an empty result: the loop over the sections does not run, and both
    // size checks compare with 0.
    QTest::newRow("events any 2") << int(Events) << "5:-1:2" << "" << 0;
    QTest::newRow("events any 3") << int(Events) << "5:-1:3" << "" << 0;
    QTest::newRow("events any 4") << int(Events) << "5:-1:4" << eventWidgets.trimmed() << 119;
    QTest::newRow("events any 5") << int(Events) << "5:-1:5" << "" << 0;
    QTest::newRow("events any 6") << int(Events) << "5:-1:6" << "31" << 2;

    QTest::newRow("actions project") << int(Actions) << "0:-1:0" << "1 31" << 53;
    QTest::newRow("actions page") << int(Actions) << "1:-1:0" << "2" << 12;
    QTest::newRow("actions group") << int(Actions) << "2:-1:0" << "3 4" << 53;
    QTest::newRow("actions text block") << int(Actions) << "3:0:0" << "3 5 6" << 70;
    QTest::newRow("actions date block") << int(Actions) << "3:23:0" << "3 5 26" << 86;
    QTest::newRow("actions pdf viewer block") << int(Actions) << "3:18:0" << "3 5 30" << 72;
    QTest::newRow("actions component block") << int(Actions) << "3:17:0" << "3 5 21" << 78;
    QTest::newRow("actions kind 9") << int(Actions) << "3:9:0" << "3 5" << 63;
    QTest::newRow("actions kind 12") << int(Actions) << "3:12:0" << "3 5" << 63;
    // Sub-object 1 without a kind gives the same 40 + 23 = 63 rows as kinds 9 and 12 above,
    // because those add no section to the shared ones.
    QTest::newRow("actions block itself") << int(Actions) << "3:-1:1" << "3 5" << 63;
    QTest::newRow("actions any 0") << int(Actions) << "5:-1:0" << "1 2 3 4 5 " + actionWidgets + "31" << 368;
    QTest::newRow("actions any 1") << int(Actions) << "5:-1:1" << "1 2 3 4 5" << 137;
    QTest::newRow("actions any 2") << int(Actions) << "5:-1:2" << "" << 0;
    QTest::newRow("actions any 3") << int(Actions) << "5:-1:3" << "" << 0;
    QTest::newRow("actions any 4") << int(Actions) << "5:-1:4" << actionWidgets.trimmed() << 227;
    QTest::newRow("actions any 5") << int(Actions) << "5:-1:5" << "" << 0;
    QTest::newRow("actions any 6") << int(Actions) << "5:-1:6" << "31" << 4;
}

// The result is the selected sections' rows in catalogue order; the group-or-block section
// carries the queried type (2 or 3), and type 6 under the any-object query.
void tst_CatalogueRows::querySections()
{
    QFETCH(int, table);
    QFETCH(QString, query);
    QFETCH(QString, sections);
    QFETCH(int, rows);
    const Spec q = spec(query);
    const QVector<RowKey> result = rowsOf(table, q);
    QCOMPARE(result.size(), rows);
    // Where the next section has to start. For "properties project" it moves through 0, 64, 216,
    // 242 and 284 and ends at 290.
    int offset = 0;
    for (const QString& number : sections.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const Section& s = section(table, number.toInt());
        // For "3:13:0" the rows of section 34 are expected as 3:-1:1, the same key that section 36
        // has. Only the position and the first name, "x" or "delegateType", tell the two apart, so
        // the result is checked by offset and not by searching for keys.
        const int type = s.type == 6 && (q.type() == 2 || q.type() == 3) ? int(q.type()) : s.type;
        const Spec key = spec(type, s.subType, s.subObject);
        // Keeps the reads below inside the result when a data row lists more sections than its row
        // count allows.
        QVERIFY2(offset + s.rows <= result.size(), qPrintable(number));
        QCOMPARE(result.at(offset).name, QString::fromLatin1(s.firstName));
        for (int i = offset; i < offset + s.rows; ++i)
            QCOMPARE(result.at(i).spec, key);
        offset += s.rows;
    }
    // Rows left over after the last listed section fail here, so the list has to be complete as
    // well as correct.
    QCOMPARE(offset, result.size());
}

void tst_CatalogueRows::lookups_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spec");   // of the row found; empty for the empty row
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("detail"); // value type, tooltip, or argument types

    // Several objects may have a property of the same name; the first row in catalogue order wins,
    // and the project's section 32 comes before the group-or-block section 34.
    QTest::newRow("property: any object, project width first")
        << int(Properties) << "5:-1:0" << "width" << "0:-1:1" << "width" << "int";
    QTest::newRow("property: any object, x of group or block")
        << int(Properties) << "5:-1:0" << "x" << "6:-1:1" << "x" << "double";
    // The title row is in section 31, which this query does not reach; the page query in the next
    // row finds it there.
    QTest::newRow("property: any object has no title") << int(Properties) << "5:-1:0" << "title" << "" << "" << "";
    QTest::newRow("property: page title") << int(Properties) << "1:-1:0" << "title" << "5:-1:1" << "title"
                                          << "QString";
    QTest::newRow("property: project has no id") << int(Properties) << "0:-1:0" << "id" << "" << "" << "";
    QTest::newRow("property: group has no title") << int(Properties) << "2:-1:0" << "title" << "" << "" << "";
    // The name exists twice for a video block. With sub-object 0 the widget's section comes first
    // and its int row is found; with sub-object 1, in the next case, that section is left out and
    // the QString row of the block is found.
    QTest::newRow("property: video block position of the widget")
        << int(Properties) << "3:6:0" << "position" << "3:6:4" << "Position" << "int";
    QTest::newRow("property: video block position of the item")
        << int(Properties) << "3:6:1" << "position" << "3:-1:1" << "position" << "QString";
    QTest::newRow("property: case-sensitive") << int(Properties) << "5:-1:0" << "X" << "" << "" << "";
    QTest::newRow("property: unknown") << int(Properties) << "5:-1:0" << "noSuchProperty" << "" << "" << "";

    // With events the order works the other way: the shared section 4 comes before section 10 of
    // the web block, so the general row hides the widget's own unless sub-object 4 is asked for,
    // as in the next case.
    QTest::newRow("event: web block loaded, group-or-block row first")
        << int(Events) << "3:3:0" << "eventLoaded" << "3:-1:1" << "Loaded" << "Event when item loaded";
    QTest::newRow("event: web view's own row") << int(Events) << "3:3:4" << "eventLoaded" << "3:3:4" << "Page loaded"
                                               << "Event when page is loaded";
    QTest::newRow("event: diorama click") << int(Events) << "3:10:0" << "eventItemClicked" << "3:-1:1" << "Click"
                                          << "Event when mouse/touch is clicked";
    QTest::newRow("event: page maximized item") << int(Events) << "1:-1:0" << "eventExpandItem" << "1:-1:1"
                                                << "Maximized item" << "Event when page item is maximized";
    QTest::newRow("event: project parse error") << int(Events) << "0:-1:0" << "eventError" << "0:-1:6"
                                                << "Parse error occurred" << "";
    QTest::newRow("event: unknown") << int(Events) << "5:-1:0" << "eventNoSuchThing" << "" << "" << "";

    // Actions follow the order of the events: the shared row with no arguments of its own is found
    // first, and the component's row with two more arguments needs sub-object 4.
    QTest::newRow("action: component add row of every block")
        << int(Actions) << "3:17:0" << "actionAddRow" << "3:-1:1" << "Add empty row" << "QString|QString|QString";
    QTest::newRow("action: component's own add row")
        << int(Actions) << "3:17:4" << "actionAddRow" << "3:17:4" << "Add row"
        << "QString|QString|QString|QString|QString";
    QTest::newRow("action: group set opacity") << int(Actions) << "2:-1:0" << "actionSetOpacity" << "2:-1:1"
                                               << "Set opacity" << "double|QString|QString|QString";
    // The action exists for groups and blocks, but a page query reaches only section 2, so the
    // empty row is expected.
    QTest::newRow("action: page cannot set opacity") << int(Actions) << "1:-1:0" << "actionSetOpacity" << "" << ""
                                                     << "";
    QTest::newRow("action: unknown") << int(Actions) << "5:-1:0" << "actionNoSuchThing" << "" << "" << "";
}

void tst_CatalogueRows::lookups()
{
    QFETCH(int, table);
    QFETCH(QString, query);
    QFETCH(QString, name);
    QFETCH(QString, spec);
    QFETCH(QString, title);
    QFETCH(QString, detail);
    // The local string named spec hides the function of that name, hence the leading colons.
    const Spec q = ::spec(query);
    // A failed lookup is recognised by a default-constructed key together with an empty name.
    const Spec expectedSpec = spec.isEmpty() ? Spec() : ::spec(spec);
    if (table == Properties) {
        const CIntrospectionProperty row = CIntrospection::getPropertyInfo(q, name);
        QCOMPARE(row.name, spec.isEmpty() ? QString() : name);
        QCOMPARE(row.spec, expectedSpec);
        QCOMPARE(row.title, title);
        QCOMPARE(row.valueType, detail);
        if (spec.isEmpty()) {
            // A row that was not found must not carry a range or flags over from a row looked at
            // during the search.
            QVERIFY(!row.minimum.isValid() && !row.maximum.isValid());
            QVERIFY(!row.visible && !row.textArea);
            // Asking again has to give an equal empty row, so callers can compare such results.
            QVERIFY(row == CIntrospection::getPropertyInfo(q, name));
        }
        return;
    }
    const CScriptMethod row =
        table == Events ? CIntrospection::getEventInfo(q, name) : CIntrospection::getActionInfo(q, name);
    QCOMPARE(row.name(), spec.isEmpty() ? QString() : name);
    QCOMPARE(row.spec(), expectedSpec);
    QCOMPARE(row.title(), title);
    // Events have no arguments, so their detail column holds the tooltip; for actions it holds the
    // argument types joined by "|", the condition arguments included.
    if (table == Events)
        QCOMPARE(row.tooltip(), detail);
    else
        QCOMPARE(row.argumentTypes().join(QLatin1Char('|')), detail);
    if (spec.isEmpty())
        QVERIFY(row == CScriptMethod());
}

void tst_CatalogueRows::answersAreIndependentCopies()
{
    QVector<CIntrospectionProperty> first = CIntrospection::getPropertiesInfo(spec(3, 0, 0));
    // Shares its data with first until the next line writes to first, which detaches it; the
    // unchanged rows stay here for comparison.
    const QVector<CIntrospectionProperty> pristine = first;
    // Edits a title, a key and the number of rows, so that a list handed out by reference to
    // common data would show up in the second answer.
    first[0].title = QStringLiteral("changed");
    first[0].spec.setType(CEnums::ObjectTypePage);
    first.removeLast();
    const QVector<CIntrospectionProperty> second = CIntrospection::getPropertiesInfo(spec(3, 0, 0));
    QCOMPARE(second.size(), pristine.size());
    QCOMPARE(second.first().title, pristine.first().title);
    QCOMPARE(second.first().spec, pristine.first().spec);

    QVector<CScriptMethod> actions = CIntrospection::getActionsInfo(spec(2, -1, 0));
    // The same check for method rows, whose title is changed through a setter.
    actions[0].setTitle(QStringLiteral("changed"));
    QVERIFY(CIntrospection::getActionsInfo(spec(2, -1, 0)).first().title() != QLatin1String("changed"));
}

void tst_CatalogueRows::propertyBounds_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("minimum");
    QTest::addColumn<QVariant>("maximum");

    // The two bounds of a row may differ in type: a double from below and an int from above.
    QTest::newRow("double minimum, int maximum") << "3:13:4" << "tablePathWidth" << QVariant(0.1) << QVariant(1);
    // The value type does not decide the type of the bounds; this row is expected to carry ints.
    QTest::newRow("double row from 0 to 1") << "3:0:4" << "columnMargin" << QVariant(0) << QVariant(1);
    QTest::newRow("project width") << "0:-1:1" << "width" << QVariant(0) << QVariant(20000);
    QTest::newRow("negative bound") << "2:-1:1" << "x" << QVariant(-99) << QVariant(99);
    // No range means two invalid QVariants, not zeros, so "unbounded" stays distinct from "0 to
    // 0".
    QTest::newRow("no range") << "3:0:4" << "text" << QVariant() << QVariant();
}

void tst_CatalogueRows::propertyBounds()
{
    QFETCH(QString, query);
    QFETCH(QString, name);
    QFETCH(QVariant, minimum);
    QFETCH(QVariant, maximum);
    const CIntrospectionProperty row = CIntrospection::getPropertyInfo(spec(query), name);
    QCOMPARE(row.name, name);
    // The type of each bound is part of the row: compare it, not only the value.
    QCOMPARE(row.minimum.userType(), minimum.userType());
    QCOMPARE(row.maximum.userType(), maximum.userType());
    // These two would not be enough alone, because QVariant compares numbers by value: QVariant(1)
    // equals QVariant(1.0).
    QCOMPARE(row.minimum, minimum);
    QCOMPARE(row.maximum, maximum);
}

void tst_CatalogueRows::actionRanges()
{
    // A "double" argument carries int bounds.
    const CScriptMethod opacity = CIntrospection::getActionInfo(spec(3, -1, 1), QStringLiteral("actionSetOpacity"));
    // One range for four arguments: the three condition arguments at the end get none.
    QCOMPARE(opacity.argumentRanges().size(), 1);
    QCOMPARE(opacity.argumentRanges().first().first.userType(), int(QMetaType::Int));
    QCOMPARE(opacity.argumentRanges().first(), qMakePair(QVariant(0), QVariant(1)));

    // Open bounds are invalid QVariants and keep their places.
    const CScriptMethod scroll = CIntrospection::getActionInfo(spec(5, -1, 0), QStringLiteral("actionScrollToWidget"));
    QCOMPARE(scroll.argumentTypes().mid(0, 2), QStringList({"int", "bool"}));
    // The bool argument has no limits but still fills its place, so the index of a range stays the
    // index of its argument.
    QCOMPARE(scroll.argumentRanges().size(), 2);
    QCOMPARE(scroll.argumentRanges().at(0), qMakePair(QVariant(0), QVariant(999999)));
    QVERIFY(!scroll.argumentRanges().at(1).first.isValid());
    QVERIFY(!scroll.argumentRanges().at(1).second.isValid());

    const CScriptMethod parallax = CIntrospection::getActionInfo(spec(5, -1, 0), QStringLiteral("actionParallax"));
    QCOMPARE(parallax.argumentRanges().size(), 3);
    // A range may be open on one side only: at least -1, with no upper limit.
    QCOMPARE(parallax.argumentRanges().at(2).first, QVariant(-1));
    QVERIFY(!parallax.argumentRanges().at(2).second.isValid());

    // Every bound in the table is an int or open.
    int pairs = 0;
    for (const CScriptMethod& row : CIntrospection::getActionsInfo(spec(5, -1, 0))) {
        for (const CScriptMethod::Range& range : row.argumentRanges()) {
            // Counts pairs that are open on both sides as well, since they are entries in the list
            // like the others.
            ++pairs;
            for (const QVariant& bound : {range.first, range.second})
                QVERIFY(!bound.isValid() || bound.userType() == QMetaType::Int);
        }
    }
    QCOMPARE(pairs, 44);
}

void tst_CatalogueRows::actionShapesAndFlags()
{
    // The three arguments that end every action row. An action's own arguments come before them,
    // so code reading a row has to count from the end to find the condition.
    const QStringList condition = {"_cond1", "_ifop", "_cond2"};
    const QStringList conditionTypes = {"QString", "QString", "QString"};
    int animated = 0;
    int textArea = 0;
    int emptyTooltips = 0;
    const QVector<CScriptMethod> rows = CIntrospection::getActionsInfo(spec(5, -1, 0));
    for (const CScriptMethod& row : rows) {
        const QStringList types = row.argumentTypes();
        const QStringList titles = row.argumentTitles();
        // Types and titles are two parallel lists matched by index, so unequal lengths would give
        // arguments the wrong titles.
        QVERIFY2(types.size() == titles.size(), qPrintable(row.name()));
        // Three condition arguments and up to three of the action's own. This check comes before
        // the calls to mid below, whose start index would be negative for a shorter list.
        QVERIFY2(types.size() >= 3 && types.size() <= 6, qPrintable(row.name()));
        QCOMPARE(titles.mid(titles.size() - 3), condition);
        QCOMPARE(types.mid(types.size() - 3), conditionTypes);
        // Either no ranges at all or one for each of the action's own arguments: a row with five
        // types has two ranges or none.
        QVERIFY2(row.argumentRanges().isEmpty() || row.argumentRanges().size() == types.size() - 3,
                 qPrintable(row.name()));
        // The two flags exclude each other within a row.
        QVERIFY2(!(row.withAnimation && row.textArea), qPrintable(row.name()));
        animated += isAnimated(row) ? 1 : 0;
        textArea += row.textArea ? 1 : 0;
        emptyTooltips += row.tooltip().isEmpty() ? 1 : 0;
    }
    // Fixed totals over all 368 rows: a flag that spilled into the next rows, or a tooltip lost
    // from one, changes a count even where no single row is checked.
    QCOMPARE(animated, 29);
    QCOMPARE(textArea, 3);
    QCOMPARE(emptyTooltips, 202);

    // Flags belong to their rows, not to the rows after them.
    QVERIFY(CIntrospection::getActionInfo(spec(3, 3, 4), QStringLiteral("actionRunJavaScript")).textArea);
    QVERIFY(CIntrospection::getActionInfo(spec(3, -1, 1), QStringLiteral("actionSetOpacity")).withAnimation);
    QVERIFY(!CIntrospection::getActionInfo(spec(0, -1, 1), QStringLiteral("actionShowObjectByNum")).withAnimation);

    // Tooltips are kept as written, entities included.
    const QString commit = CIntrospection::getActionInfo(spec(3, -1, 1), QStringLiteral("actionCommitData")).tooltip();
    QVERIFY(commit.contains(QLatin1String("{&#34;field1&#34;")));
}

void tst_CatalogueRows::eventRowsHaveNoArguments()
{
    int emptyTooltips = 0;
    QSet<QString> names;
    for (const CScriptMethod& row : CIntrospection::getEventsInfo(spec(5, -1, 0))) {
        // Events share the row type with actions, but leave its argument lists and flags unused.
        QVERIFY(row.argumentTypes().isEmpty() && row.argumentTitles().isEmpty() && row.argumentRanges().isEmpty());
        QVERIFY(!row.withAnimation && !row.textArea);
        QVERIFY(row.name().startsWith(QLatin1String("event")));
        emptyTooltips += row.tooltip().isEmpty() ? 1 : 0;
        names.insert(row.name());
    }
    QCOMPARE(emptyTooltips, 29);
    // 228 rows carry 181 different names, so 47 rows repeat one: eventPlay, for instance, opens
    // sections 9, 11, 13 and 14. A name alone therefore does not identify an event; the key is
    // needed too.
    QCOMPARE(names.size(), 181);
}

// Drives the builders by hand. The query is fixed in the constructor, openSection decides whether
// the section matches it, and the add calls append to the given vector only while it does.
void tst_CatalogueRows::buildersKeepRunningState()
{
    QVector<CIntrospectionProperty> rows;
    IntrospectionPropertyInfoBuilder properties(spec(2, -1, 0), &rows);
    // A section for blocks does not match the group query "2:-1:0".
    properties.openSection(CEnums::ObjectTypeBlock, -1, CEnums::SubObjectSelf);
    QVERIFY(!properties.matches);
    // Set while the section does not match, and still expected in the row added later: opening a
    // section must not clear the group, even after skipped sections.
    properties.current.group = QStringLiteral("Property/Block");
    // The return value tells whether a row was added, so a caller can avoid acting on a skipped
    // one.
    QVERIFY(!properties.addProperty("skipped", "Skipped", "int", "", true, {}));
    QVERIFY(properties.current.name.isEmpty()); // untouched while the section does not match
    properties.openSection(CEnums::ObjectTypeGroup, -1, CEnums::SubObjectSelf);
    QVERIFY(properties.matches);
    // Flags are set on current before the add call and go into the row that it appends.
    properties.current.textArea = true;
    QVERIFY(properties.addProperty("a", "A", "QString", "help", false, qMakePair(QVariant(1), QVariant(2.5))));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].group, QStringLiteral("Property/Block")); // the group set before stays
    QVERIFY(rows[0].textArea);
    // The row gets the key of the opened section, sub-object 1, and not that of the query,
    // sub-object 0.
    QCOMPARE(rows[0].spec, spec(2, -1, 1));
    QCOMPARE(rows[0].maximum, QVariant(2.5));

    QVector<CScriptMethod> methods;
    IntrospectionMethodInfoBuilder actions(spec(3, 4, 0), &methods);
    // Same type and sub-object as the section below but another block kind, 5 against the queried
    // 4; the kind alone has to rule it out.
    actions.openSection(CEnums::ObjectTypeBlock, 5, CEnums::SubObjectDelegate);
    QVERIFY(!actions.matches);
    actions.openSection(CEnums::ObjectTypeBlock, 4, CEnums::SubObjectDelegate);
    QVERIFY(actions.matches);
    actions.current.withAnimation = true;
    // Has the shape of a catalogue row: one argument of its own, the three condition arguments,
    // and a single range that starts at 0 and is open above.
    QVERIFY(actions.addMethod("actionX", "X", "tip", {"int", "QString", "QString", "QString"},
                              {"n", "_cond1", "_ifop", "_cond2"}, {qMakePair(QVariant(0), QVariant())}));
    QCOMPARE(methods.size(), 1);
    QVERIFY(methods[0].withAnimation);
    // The query was "3:4:0", but the row carries the section's sub-object 4, as the table tests
    // expect of the catalogue.
    QCOMPARE(methods[0].spec(), spec(3, 4, 4));
    QCOMPARE(methods[0].tooltip(), QStringLiteral("tip"));
}

QTEST_MAIN(tst_CatalogueRows)
#include "tst_cataloguerows.moc"
