/*
 * Drives CChartFill from end to end: a table is stored in a chart block as JSON, read back through
 * a CChartSeriesModel and drawn into Qt Charts series, whose contents are then compared. Rows are
 * generated so that the first value equals the row number, which makes sums easy to predict. Sizes
 * are derived from kSliceLimit and kSeriesLimit, but a few expected numbers are written out and
 * hold only for the present limits. In each test the block is declared before the model that reads
 * it, so it is destroyed after it.
 */
#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CChartFill.h"
#include "CChartModel.h"
#include "CChartSeriesModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPercentBarSeries>
#include <QtCharts/QPieSeries>
#include <QtTest>

using namespace QtCharts;

// What a chart view is filled with from a chart's rows: a long table's pie keeps its largest
// slices and sums the others into "Other" (the whole stays the whole), bars and lines take the
// first rows, and a cell is read as a number the way the view always read it.
class ChartFillTest : public QObject
{
    Q_OBJECT

private:
    // A chart block storing `rows` ({name, value...} each) under the categories a, b.
    static void store(CBlock* block, const QList<QStringList>& rows)
    {
        QJsonArray table;
        for (const QStringList& row : rows)
            table.append(QJsonArray::fromStringList(row));
        const QJsonObject chart{{QStringLiteral("categories"), QJsonArray{QStringLiteral("a"), QStringLiteral("b")}},
                                {QStringLiteral("rows"), table}};
        // A failed check here leaves only this helper: the test is marked as failed, but its
        // caller goes on with whatever the block holds.
        QVERIFY(block->processor()->chartModel()->fromText(
            QString::fromUtf8(QJsonDocument(chart).toJson(QJsonDocument::Compact))));
    }
    // Row i is {"ri", "i", "0"}, so numbered(3) sums to 6 in category a and to 0 in category b.
    static QList<QStringList> numbered(int count)
    {
        QList<QStringList> rows;
        for (int i = 1; i <= count; ++i)
            rows << QStringList{QStringLiteral("r%1").arg(i), QString::number(i), QStringLiteral("0")};
        return rows;
    }

private slots:
    void cellsReadAsTheViewReadThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        const double gap = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("a plain number") << "12" << 12.0;
        QTest::newRow("a number with a unit after it") << "12.5 mm" << 12.5;
        QTest::newRow("a sign and an exponent") << " -1e3" << -1000.0;
        QTest::newRow("a leading point") << ".5" << 0.5;
        QTest::newRow("a word is a gap") << "none" << gap;
        QTest::newRow("an empty cell is a gap") << "" << gap;
        // 1e999 is beyond the range of a double, about 1.8e308, and must not reach an axis as
        // infinity.
        QTest::newRow("infinity is a gap") << "1e999" << gap;
    }
    void cellsReadAsTheViewReadThem()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const double read = CChartFill::number(text);
        // NaN compares unequal even to itself, so an expected gap is tested with isnan.
        if (std::isnan(value))
            QVERIFY2(std::isnan(read), qPrintable(QString::number(read)));
        else
            QCOMPARE(read, value);
    }

    void aPieKeepsItsLargestSlices_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<double>("other");
        QStringList all;
        for (int i = 1; i <= CChartFill::kSliceLimit; ++i)
            all << QStringLiteral("r%1").arg(i);
        // An expected value of -1 marks a pie without an "Other" slice; the test then skips the
        // check of the last slice.
        QTest::newRow("as many rows as slices draws each row") << CChartFill::kSliceLimit << all << -1.0;
        QStringList largest;
        // "Other" takes one of the slices, so one row fewer than the limit is kept. With a limit
        // of 24 the loop starts at 30 - 24 + 2 = 8 and lists r8 to r30, which is 23 labels. The
        // expected 28 depends on that limit too.
        for (int i = 30 - CChartFill::kSliceLimit + 2; i <= 30; ++i)
            largest << QStringLiteral("r%1").arg(i);
        // r1 .. r7 go to "Other": 1 + ... + 7.
        QTest::newRow("30 rows keep the 23 largest in their order and sum the others")
            << 30 << (largest << QStringLiteral("Other")) << 28.0;
    }
    void aPieKeepsItsLargestSlices()
    {
        QFETCH(int, rows);
        QFETCH(QStringList, labels);
        QFETCH(double, other);
        CBlock block(CBlock::DelegateCharts);
        store(&block, numbered(rows));
        CChartSeriesModel model;
        model.setBlock(&block);
        // The series model still offers all rows; cutting the table down is left to the fill.
        QCOMPARE(model.rowCount(), rows);
        QPieSeries pie;
        CChartFill fill;
        const QVariantList entries = fill.fillPie(&pie, &model);
        QStringList drawn;
        for (QPieSlice* slice : pie.slices())
            drawn << slice->label();
        QCOMPARE(drawn, labels);
        QCOMPARE(entries.size(), labels.size());
        // The sum of 1 to n is n(n + 1) / 2: 30 rows give 465, of which "Other" holds 28. A
        // dropped row would show up here.
        QCOMPARE(pie.sum(), rows * (rows + 1) / 2.0);
        if (other >= 0)
            QCOMPARE(pie.slices().constLast()->value(), other);
    }

    void barsAndLinesTakeTheFirstRows()
    {
        CBlock block(CBlock::DelegateCharts);
        QList<QStringList> rows = numbered(CChartFill::kSeriesLimit + 50);
        // The first row mixes a value with a unit and a word, so one row covers both a parsed
        // number and a gap.
        rows[0] = QStringList{QStringLiteral("first"), QStringLiteral("3 kg"), QStringLiteral("none")};
        store(&block, rows);
        CChartSeriesModel model;
        model.setBlock(&block);
        CChartFill fill;
        QCOMPARE(fill.drawnRows(&model), CChartFill::kSeriesLimit);
        QBarSeries bars;
        QCOMPARE(fill.fillBars(&bars, &model).size(), CChartFill::kSeriesLimit);
        QCOMPARE(bars.count(), CChartFill::kSeriesLimit);
        // Each row becomes a bar set labelled with the row's name, and its values are ordered by
        // category.
        QCOMPARE(bars.barSets().constFirst()->label(), QStringLiteral("first"));
        // A gap is a bar of nothing.
        QCOMPARE(bars.barSets().constFirst()->at(1), 0.0);
        QLineSeries line;
        fill.fillPoints(&line, &model, 0);
        // A point's x is the category's position and its y the value. The gap in category b adds
        // no point at all, whereas a bar set keeps a zero there to stay aligned with the
        // categories.
        QCOMPARE(line.pointsVector(), QVector<QPointF>{QPointF(0, 3)});
    }

    // 150 rows {ri, i, -1}: the value axis measures what the kind draws.
    void theValueAxisSpansWhatIsDrawn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        const int rows = CChartFill::kSeriesLimit + 50;
        const int drawn = CChartFill::kSeriesLimit;
        // The range comes from single cells here: the lowest is the -1 in category b, the highest
        // the 150 of the last row, although only 100 rows are drawn.
        QTest::newRow("lines span every row of the table, the undrawn too")
            << int(CChartModel::LineChart) << -1.0 << double(rows);
        QTest::newRow("bars side by side span every row of the table")
            << int(CChartModel::VerticalBarChart) << -1.0 << double(rows);
        // Positive and negative values stack apart: 100 drawn rows reach 1 + ... + 100 = 5050 in
        // category a and 100 times -1 = -100 in category b.
        QTest::newRow("stacked bars span the stacks of the drawn rows")
            << int(CChartModel::StackedBarChart) << -double(drawn) << drawn * (drawn + 1) / 2.0;
        QTest::newRow("percent bars span 0 to 100") << int(CChartModel::VerticalPercentBarChart) << 0.0 << 100.0;
    }
    void theValueAxisSpansWhatIsDrawn()
    {
        QFETCH(int, kind);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        CBlock block(CBlock::DelegateCharts);
        QList<QStringList> rows = numbered(CChartFill::kSeriesLimit + 50);
        for (QStringList& row : rows)
            row[2] = QStringLiteral("-1");
        store(&block, rows);
        CChartSeriesModel model;
        model.setBlock(&block);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(CChartFill().range(&model, kind), (QVariantList{lowest, highest}));
    }

    // A share is read of values of one sign: a negative value is no share of a percent bar.
    void aPercentBarCountsANegativeValueAsNone()
    {
        CBlock block(CBlock::DelegateCharts);
        store(&block, {{QStringLiteral("up"), QStringLiteral("4"), QStringLiteral("2")},
                       {QStringLiteral("down"), QStringLiteral("-3"), QStringLiteral("2")}});
        CChartSeriesModel model;
        model.setBlock(&block);
        QPercentBarSeries bars;
        CChartFill().fillBars(&bars, &model);
        // Set 1 is the row "down": its -3 becomes 0, while its 2 in the other category is left
        // alone.
        QCOMPARE(bars.barSets().at(1)->at(0), 0.0);
        QCOMPARE(bars.barSets().at(1)->at(1), 2.0);
    }
};

QTEST_MAIN(ChartFillTest)
#include "tst_chartfill.moc"
