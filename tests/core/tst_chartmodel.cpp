/*
 * Tests CChartModel as a table of text cells, where column 0 names the series and each further
 * column belongs to one category, with the colours held in a list of their own. Data enters by
 * cell writes, by setColors or as JSON through fromText, and leaves again through toText. The
 * tests usually bring the model into a known state first and attach the model tester and signal
 * spies afterwards, so the counts cover just the action under test. A refused input has to leave
 * both the data and the signal counts as they were.
 */
#include "CChartModel.h"

#include <QAbstractItemModelTester>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

using Tester = QAbstractItemModelTester;

// Takes a snapshot of all cells by row and column, so that two models, or one model before and
// after a change, can be compared with a single QCOMPARE.
QList<QStringList> table(const CChartModel& model)
{
    QList<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells.append(model.data(row, column));
        rows.append(cells);
    }
    return rows;
}

} // namespace

using ChartChange = std::function<void(CChartModel&)>;
// The type travels through a test data column, which stores its values as QVariant, and that needs
// a registered metatype.
Q_DECLARE_METATYPE(ChartChange)

class ChartModelTest : public QObject
{
    Q_OBJECT

private slots:
    void newModelHoldsTheSampleSeries();
    void loadDefaultDataResets();
    void cellsAreReadAndWrittenAsText_data();
    void cellsAreReadAndWrittenAsText();
    void colorsAreKeptAndNotified();
    void textRoundTrip();
    void textFollowsEveryChange_data();
    void textFollowsEveryChange();
    void fromTextShapesTheTable_data();
    void fromTextShapesTheTable();
    void malformedTextChangesNothing_data();
    void malformedTextChangesNothing();
    void chartTypeValues();
};

void ChartModelTest::newModelHoldsTheSampleSeries()
{
    CChartModel model;
    // In fatal mode the tester ends the program as soon as the model breaks a rule of the item
    // model interface, such as a change that was not announced.
    Tester tester(&model, Tester::FailureReportingMode::Fatal);

    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(model.colors().size(), model.rowCount());
    // Column 0 holds the series names, so 5 columns leave 4 categories.
    QCOMPARE(model.categories().size(), model.columnCount() - 1);
    for (int row = 0; row < model.rowCount(); ++row) {
        QCOMPARE(model.data(row, 0), QString("Series %1").arg(row + 1));
        QVERIFY(QColor::isValidColor(model.colors().at(row)));
        for (int column = 1; column < model.columnCount(); ++column) {
            bool ok = false;
            // Values are stored as text, so the sample has to be checked for cells that parse as
            // numbers.
            model.data(row, column).toDouble(&ok);
            QVERIFY(ok);
        }
    }
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Series"));
    // Header section n shows category n - 1, because section 0 stands for the name column.
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), model.categories().at(0));
    QCOMPARE(model.data(model.index(1, 0)), QVariant("Series 2"));
    QVERIFY(model.flags(model.index(1, 2)) & Qt::ItemIsEditable);
    // A table has no children, so a cell used as a parent must report no rows.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
}

void ChartModelTest::loadDefaultDataResets()
{
    CChartModel model;
    const QList<QStringList> sample = table(model);
    const QStringList sampleColors = model.colors();
    // Shrinks the model to one row and another colour first; otherwise a loadDefaultData that did
    // nothing would pass.
    QVERIFY(model.fromText(R"({"rows":[["Only","1"]],"colors":["#000000"]})"));

    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy colors(&model, &CChartModel::colorsChanged);
    QSignalSpy categories(&model, &CChartModel::categoriesChanged);
    model.loadDefaultData();
    QCOMPARE(table(model), sample);
    QCOMPARE(model.colors(), sampleColors);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(colors.count(), 1);
    // The signal carries the complete new list, so a receiver need not read the property back.
    QCOMPARE(colors.at(0).at(0).toStringList(), sampleColors);
    QCOMPARE(categories.count(), 1);
}

void ChartModelTest::cellsAreReadAndWrittenAsText_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("accepted");

    // The sample has rows 0 to 2 and columns 0 to 4, so row 3 and column 5 are the first positions
    // outside it.
    QTest::newRow("series name") << 0 << 0 << true;
    QTest::newRow("value") << 2 << 4 << true;
    QTest::newRow("row -1") << -1 << 0 << false;
    QTest::newRow("row past the end") << 3 << 0 << false;
    QTest::newRow("column -1") << 0 << -1 << false;
    QTest::newRow("column past the end") << 0 << 5 << false;
}

void ChartModelTest::cellsAreReadAndWrittenAsText()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, accepted);

    CChartModel model;
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    const QList<QStringList> before = table(model);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QCOMPARE(model.setData(row, column, "Revenue"), accepted);
    QCOMPARE(changed.count(), accepted ? 1 : 0);
    if (!accepted) {
        QCOMPARE(table(model), before);
        // Reading outside the table gives an empty text, the counterpart of the refused write.
        QCOMPARE(model.data(row, column), QString());
        QVERIFY(!model.setData(model.index(row, column), "Revenue"));
        return;
    }
    QCOMPARE(model.data(row, column), QString("Revenue"));
    // The first argument of dataChanged is the top left cell of the changed area.
    const QModelIndex cell = changed.at(0).at(0).value<QModelIndex>();
    QCOMPARE(cell, model.index(row, column));

    // The same text again is no change; the standard interface writes the same cells.
    QVERIFY(model.setData(row, column, "Revenue"));
    // Writing an equal text succeeds but sends no signal, which keeps bound views from updating
    // for nothing.
    QCOMPARE(changed.count(), 1);
    // A number is converted on its way in: 12.5 is kept as the text "12.5".
    QVERIFY(model.setData(model.index(row, column), 12.5, Qt::EditRole));
    QCOMPARE(model.data(model.index(row, column), Qt::EditRole), QVariant("12.5"));
    // The display role writes just like the edit role, while other roles are refused.
    QVERIFY(model.setData(model.index(row, column), "x", Qt::DisplayRole));
    QVERIFY(!model.setData(model.index(row, column), "y", Qt::DecorationRole));
    // A list cannot be converted to one text, so the write fails and the cell keeps "x".
    QVERIFY(!model.setData(model.index(row, column), QVariantList{1, 2}));
    QCOMPARE(model.data(row, column), QString("x"));
    // Three writes changed the cell, "Revenue", "12.5" and "x"; the repeated and refused ones add
    // nothing.
    QCOMPARE(changed.count(), 3);
}

void ChartModelTest::colorsAreKeptAndNotified()
{
    CChartModel model;
    const QList<QStringList> before = table(model);
    QSignalSpy colors(&model, &CChartModel::colorsChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // The inspector replaces one entry of a copy of the list and hands it back.
    QStringList list = model.colors();
    // With eight digits the first pair is the alpha value, so the list must keep such names in
    // full and not cut them to six digits.
    list[1] = "#80ff0000";
    model.setColors(list);
    QCOMPARE(model.colors(), list);
    QCOMPARE(colors.count(), 1);
    QCOMPARE(colors.at(0).at(0).toStringList(), list);
    model.setColors(list);
    // Still 1: handing back an equal list is no change.
    QCOMPARE(colors.count(), 1);

    // A list shorter than the series is kept as it is.
    model.setColors({"#112233"});
    QCOMPARE(model.colors(), QStringList{"#112233"});
    QCOMPARE(colors.count(), 2);
    QCOMPARE(table(model), before);
    // Colours are not cells, so replacing them must not reset the table.
    QCOMPARE(reset.count(), 0);
    // Reads the list by property name, which is the way QML reaches it.
    QCOMPARE(model.property("colors").toStringList(), QStringList{"#112233"});
}

void ChartModelTest::textRoundTrip()
{
    CChartModel source;
    // Quotes and letters outside ASCII need correct escaping and encoding in the JSON text.
    source.setData(0, 0, "Ünïcode \"quoted\", comma");
    source.setData(1, 3, "");
    // The cell has to return as "-1.5e3"; passing it through a number on the way would turn it
    // into "-1500".
    source.setData(2, 4, "-1.5e3");
    // Two colours for three series: the short list must be saved without being filled up.
    source.setColors({"#ff0000", "#80112233"});
    const QString text = source.toText();

    CChartModel loaded;
    // Starts from a table of another shape, so what is compared below can only come from the
    // loaded text.
    QVERIFY(loaded.fromText(R"({"rows":[["a"]],"categories":[],"colors":[]})"));
    Tester tester(&loaded, Tester::FailureReportingMode::Fatal);
    QSignalSpy reset(&loaded, &QAbstractItemModel::modelReset);
    QSignalSpy colors(&loaded, &CChartModel::colorsChanged);
    QVERIFY(loaded.fromText(text));
    QCOMPARE(table(loaded), table(source));
    QCOMPARE(loaded.colors(), source.colors());
    QCOMPARE(loaded.categories(), source.categories());
    // Writing what was just read gives the identical text, so loading and saving alone does not
    // alter a document.
    QCOMPARE(loaded.toText(), text);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(colors.count(), 1);
}

void ChartModelTest::textFollowsEveryChange_data()
{
    QTest::addColumn<ChartChange>("change");
    // The lambda is wrapped explicitly because a value streamed into a test row must have exactly
    // the type of its column.
    QTest::newRow("a cell") << ChartChange([](CChartModel& m) { m.setData(1, 2, "42"); });
    QTest::newRow("a cell through the item model")
        << ChartChange([](CChartModel& m) { m.setData(m.index(2, 1), "7", Qt::EditRole); });
    QTest::newRow("the colours") << ChartChange([](CChartModel& m) { m.setColors({"#010203"}); });
    QTest::newRow("a text read") << ChartChange([](CChartModel& m) {
        m.fromText(R"({"rows":[["a","1"]],"categories":["c"],"colors":["#fff"]})");
    });
    // The edit is undone by the reload, so this is the one row whose final text equals the text
    // saved before it.
    QTest::newRow("the sample data again") << ChartChange([](CChartModel& m) {
        m.setData(0, 0, "x");
        m.loadDefaultData();
    });
}

// The saved form is kept between saves; whatever changes the data, the next save writes them.
void ChartModelTest::textFollowsEveryChange()
{
    QFETCH(ChartChange, change);
    CChartModel saved;
    // This first call leaves a kept text behind, which the change below must make obsolete.
    const QString before = saved.toText();
    change(saved);
    CChartModel fresh;
    change(fresh);
    // The second model was never saved before its change, so its text cannot be a stale one and
    // serves as the reference.
    QCOMPARE(saved.toText(), fresh.toText());
    // Both sides are true for a change that ends at the sample data and false for the others, so a
    // change without effect cannot slip through.
    QCOMPARE(saved.toText() == before, fresh.toText() == CChartModel().toText());
}

void ChartModelTest::fromTextShapesTheTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QStringList>("colors");

    QTest::newRow("empty table") << R"({"rows":[]})" << QList<QStringList>{} << QStringList{}
                                 << QStringList{};
    // The widest row sets the width: three cells mean a name and two categories, so "B" gets two
    // empty cells and both categories get empty titles.
    QTest::newRow("short rows are padded")
        << R"({"rows":[["A","1","2"],["B"]],"colors":["#010203"]})"
        << QList<QStringList>{{"A", "1", "2"}, {"B", "", ""}} << QStringList{"", ""}
        << QStringList{"#010203"};
    // Three categories and the name column make four columns, so a row with two cells is padded
    // with two empty ones.
    QTest::newRow("categories widen the table")
        << R"({"rows":[["A","1"]],"categories":["x","y","z"]})"
        << QList<QStringList>{{"A", "1", "", ""}} << QStringList{"x", "y", "z"} << QStringList{};
    QTest::newRow("numbers are read as text")
        << R"({"rows":[["A",2.5,3,-0.125]],"categories":[2024,"b","c"]})"
        << QList<QStringList>{{"A", "2.5", "3", "-0.125"}} << QStringList{"2024", "b", "c"}
        << QStringList{};
    QTest::newRow("unknown keys are ignored") << R"({"rows":[["A"]],"version":7})"
                                              << QList<QStringList>{{"A"}} << QStringList{}
                                              << QStringList{};
    // 100000000000000 is shorter as "1e+14", while -7 and 0 stay as they are. The rule applies to
    // categories as well as cells.
    QTest::newRow("whole numbers take their shortest form")
        << R"({"categories":[100000000000000,"b"],"colors":["#ff0000"],"rows":[["A",-7,0]]})"
        << QList<QStringList>{{"A", "-7", "0"}} << QStringList{"1e+14", "b"} << QStringList{"#ff0000"};
    // C++ resolves its own escapes first. The parser then sees an escaped quote, an escaped
    // backslash followed by the letter n, and a unicode escape for ü, so the cell holds a
    // backslash and an n, not a line break.
    QTest::newRow("spaces, escapes and unicode")
        << QString::fromUtf8(" {\n \"rows\" : [ [ \"a\\\"b\\\\n\\u00fc\" , \"ж ✓\" ] ] } ")
        << QList<QStringList>{{QString::fromUtf8("a\"b\\nü"), QString::fromUtf8("ж ✓")}} << QStringList{""}
        << QStringList{};
    // The escape 006f is the letter o, so keys have to be decoded before they are compared with
    // "rows".
    QTest::newRow("escaped keys") << R"({"r\u006fws":[["A"]]})" << QList<QStringList>{{"A"}} << QStringList{}
                                  << QStringList{};
}

void ChartModelTest::fromTextShapesTheTable()
{
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QStringList, categories);
    QFETCH(QStringList, colors);

    CChartModel model;
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    QVERIFY(model.fromText(text));
    QCOMPARE(table(model), rows);
    QCOMPARE(model.categories(), categories);
    QCOMPARE(model.colors(), colors);
    // Holds for an empty table too: without categories the name column alone remains.
    QCOMPARE(model.columnCount(), categories.size() + 1);
}

void ChartModelTest::malformedTextChangesNothing_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("not JSON") << "rows: 1, 2";
    QTest::newRow("truncated") << R"({"rows":[["A","1"]])";
    QTest::newRow("array root") << R"([["A","1"]])";
    // Only "rows" is required; other rows of test data show that colours and categories may be
    // left out.
    QTest::newRow("no rows") << R"({"colors":["#ffffff"]})";
    QTest::newRow("rows not a list") << R"({"rows":"A,1"})";
    QTest::newRow("row not a list") << R"({"rows":["A"]})";
    // A cell may be a string or a number; a bool, a list or null makes the whole text invalid.
    QTest::newRow("cell is a bool") << R"({"rows":[["A",true]]})";
    QTest::newRow("cell is a list") << R"({"rows":[["A",["1"]]]})";
    QTest::newRow("text after the data") << R"({"rows":[["A"]]}x)";
    // Numbers pass as cells and categories but not as colours.
    QTest::newRow("colour is a number") << R"({"rows":[["A"]],"colors":[5]})";
    QTest::newRow("trailing comma") << R"({"rows":[["A"],]})";
    QTest::newRow("cell is null") << R"({"rows":[["A",null]]})";
    QTest::newRow("colour is a number") << R"({"rows":[["A"]],"colors":[255]})";
    QTest::newRow("colours not a list") << R"({"rows":[["A"]],"colors":"#fff"})";
    QTest::newRow("categories not a list") << R"({"rows":[["A"]],"categories":{"a":1}})";
}

void ChartModelTest::malformedTextChangesNothing()
{
    QFETCH(QString, text);

    CChartModel model;
    // Moves the model away from the sample, so falling back to the default data on an error would
    // be noticed.
    model.setData(0, 0, "Kept");
    const QString before = model.toText();
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    // Watches the signal sent before a reset, not the one after it: the text has to be checked
    // completely before the model begins to change.
    QSignalSpy reset(&model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy colors(&model, &CChartModel::colorsChanged);

    QVERIFY(!model.fromText(text));
    QCOMPARE(model.toText(), before);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(colors.count(), 0);
}

void ChartModelTest::chartTypeValues()
{
    const QMetaEnum type = QMetaEnum::fromType<CChartModel::ChartType>();
    // A new chart type has to be added to this count and to the list below.
    QCOMPARE(type.keyCount(), 10);
    // Ties each name to its number, so inserting or reordering a type fails here even though the
    // code using the names would still build.
    const QList<QPair<CChartModel::ChartType, int>> values = {
        {CChartModel::LineChart, 0},          {CChartModel::ScatterChart, 1},
        {CChartModel::SplineChart, 2},        {CChartModel::PieChart, 3},
        {CChartModel::HorizontalBarChart, 4}, {CChartModel::VerticalBarChart, 5},
        {CChartModel::PercentBarChart, 6},    {CChartModel::VerticalPercentBarChart, 7},
        {CChartModel::StackedBarChart, 8},    {CChartModel::VerticalStackedBarChart, 9},
    };
    for (const auto& value : values) {
        QCOMPARE(int(value.first), value.second);
        // valueToKey returns null for a number that the enum does not register.
        QVERIFY(type.valueToKey(value.second));
    }
}

QTEST_GUILESS_MAIN(ChartModelTest)
#include "tst_chartmodel.moc"
