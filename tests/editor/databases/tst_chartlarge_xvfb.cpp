#include "ChartViewFixture.h"
#include "CBasePropertyCommand.h"
#include "CChartModel.h"
#include "CChartFill.h"
#include "CChartsDelegate.h"
#include "CBlock.h"
#include "CDelegatePropertyCommand.h"
#include "CEditorDataProcessor.h"
#include "CPageItemProperties.h"
#include "CUndoCommand.h"
#include "ImportWizardFixture.h"
#include "ProcessCost.h"
#include "TestHelpers.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using namespace ImportWizard;

namespace {

// Every kind of chart, named as a row of a test reads.
const struct
{
    const char* name;
    CChartModel::ChartType kind;
} kKinds[] = {
    {"a pie", CChartModel::PieChart},
    {"lines", CChartModel::LineChart},
    {"points", CChartModel::ScatterChart},
    {"splines", CChartModel::SplineChart},
    {"horizontal bars", CChartModel::HorizontalBarChart},
    {"vertical bars", CChartModel::VerticalBarChart},
    {"percent bars", CChartModel::PercentBarChart},
    {"vertical percent bars", CChartModel::VerticalPercentBarChart},
    {"stacked bars", CChartModel::StackedBarChart},
    {"vertical stacked bars", CChartModel::VerticalStackedBarChart},
};

} // namespace

// A chart made from the widget bar and given its table through the import wizard, as an author
// does it, drawn in the editor's live view on a display: a long table is drawn in every kind as
// fast as the rows it draws, says what it draws, measures it on a fitting axis, and keeps its
// labels and legend readable inside the block.
class ChartLargeXvfbTest : public QObject, protected ChartViewFixture
{
    Q_OBJECT

private:
    bool m_longTable = false;
    bool m_weather = false;
    QString m_wholeQuery;

    // The category labels that show, as the view draws them.
    QList<QQuickItem*> categoryLabels() const
    {
        QList<QQuickItem*> labels;
        collect(content(), QStringLiteral("chartCategoryLabel"), &labels);
        return labels;
    }
    QRectF blockArea() const
    {
        QQuickItem* chart = content();
        return chart ? chart->mapRectToScene(QRectF(0, 0, chart->width(), chart->height())) : QRectF();
    }
    static QRectF area(QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    // The block's query, as the inspector's SQL field sets it.
    void execQuery(const QString& query)
    {
        auto* step = new CUndoCommand(QStringLiteral("Query"));
        (new CBasePropertyCommand(QStringList{m_chartPath}, step))->setProperty(CBlockProperties::SqlQueryRow, query);
        m_editor->execCommand(step);
    }
    CBlock* chartBlock() const { return qobject_cast<CBlock*>(m_editor->project()->baseByPath(m_chartPath)); }
    // The table through the import wizard, connected to the chart.
    void import(const QString& name, const QByteArray& csv)
    {
        CFormImportDatabase dialog(m_editor.get());
        dialog.setBlock(qobject_cast<CBlock*>(m_editor->project()->baseByPath(m_chartPath)));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        openLocal(dialog, Csv, writeFile(m_dir.filePath(name), csv));
        QTRY_COMPARE(child<QStackedWidget>(dialog, "stackedWidget")->currentWidget()->objectName(),
                     QStringLiteral("pageCsvSettings"));
        child<QPushButton>(dialog, "buttonNext")->click();
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 120000);
        QVERIFY(waitIdle());
    }
    // A day a row from 2015-01-01: the lowest and highest temperature and the rain.
    static QByteArray weather(int days)
    {
        QByteArray csv("day;tmin;tmax;rain\n");
        const QDate first(2015, 1, 1);
        for (int day = 0; day < days; ++day) {
            csv += QStringLiteral("%1;%2;%3;%4\n")
                       .arg(first.addDays(day).toString(Qt::ISODate))
                       .arg(day % 17 - 5)
                       .arg(day % 23 + 3)
                       .arg(day % 7 * 1.5)
                       .toUtf8();
        }
        return csv;
    }
    // Four years of daily weather as a station reports it, a date-time a row: the rain, the
    // highest and lowest temperature, the wind and a word for the day. The extremes (-7.1 and
    // 55.9) fall past the first 100 days.
    static QByteArray dailyWeather()
    {
        QByteArray csv("date;precipitation;temp_max;temp_min;wind;weather\n");
        const QDate first(2012, 1, 1);
        const char* words[] = {"drizzle", "rain", "sun", "snow", "fog"};
        for (int day = 0; day < kDays; ++day) {
            const double season = std::sin((day % 365) * 2 * M_PI / 365 - M_PI / 2);
            double rain = (day * 37 % 101) / 10.0;
            double low = 6 + 8 * season + (day * 13 % 7) - 3;
            const double high = low + 8 + (day * 11 % 9);
            if (day == 700)
                rain = 55.9;
            if (day == 400)
                low = -7.1;
            csv += QStringLiteral("%1 00:00:00;%2;%3;%4;%5;%6\n")
                       .arg(first.addDays(day).toString(Qt::ISODate))
                       .arg(rain, 0, 'f', 1)
                       .arg(high, 0, 'f', 1)
                       .arg(low, 0, 'f', 1)
                       .arg(1 + (day * 7 % 60) / 10.0, 0, 'f', 1)
                       .arg(QLatin1String(words[day % 5]))
                       .toUtf8();
        }
        return csv;
    }
    static constexpr int kDays = 1461;
    // Waits for a frame drawn after the chart's series count reads `count`.
    bool drawn(int count)
    {
        if (!QTest::qWaitFor([&] { return chartView() && chartView()->property("count").toInt() == count; }, 120000))
            return false;
        chartView()->update();
        return TestHelpers::nextFrame(m_view);
    }
    QImage shot(const QString& name) const
    {
        QQuickItem* item = content();
        if (!item)
            return QImage();
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QImage image = m_view->grabWindow().copy(area.toAlignedRect());
        image.save(TestHelpers::artefacts() + QLatin1Char('/') + name);
        return image;
    }
    // Every legend entry stands inside the block and leaves the plot at least half of it; a
    // block too small for a line of entries shows none.
    void legendStaysInside()
    {
        QQuickItem* chart = content();
        QVERIFY(chart);
        const QRectF block = chart->mapRectToScene(QRectF(0, 0, chart->width(), chart->height()));
        const QList<QQuickItem*> names = legendNames();
        if (names.isEmpty()) {
            QVERIFY(!TestHelpers::findItem(chart, QStringLiteral("chartLegend"))->isVisible());
            return;
        }
        for (QQuickItem* name : names) {
            const QRectF area = name->mapRectToScene(QRectF(0, 0, name->width(), name->height()));
            QVERIFY2(block.adjusted(-1, -1, 1, 1).contains(area), qPrintable(name->property("text").toString()));
        }
        // The entry that counts the series left out reads whole.
        const QString last = names.constLast()->property("text").toString();
        if (last.startsWith(QLatin1String("and ")))
            QVERIFY2(!names.constLast()->property("cut").toBool(), qPrintable(last));
        QQuickItem* view = chartView();
        QVERIFY(view->height() >= chart->height() / 2);
    }

private slots:
    void initTestCase();
    void cleanupTestCase() { stopEditor(); }
    void categoryLabelsShowWhole_data();
    void categoryLabelsShowWhole();
    void pieOfAYearByDayKeepsItsLegendInside();
    void aYearByDayReadsInEveryKind_data();
    void aYearByDayReadsInEveryKind();
    void tenThousandRowsDrawAsFastAsTheRowsDrawn_data();
    void tenThousandRowsDrawAsFastAsTheRowsDrawn();
};

void ChartLargeXvfbTest::initTestCase()
{
    makeChart(440, 320);
    QTRY_VERIFY(content() != nullptr);
}

void ChartLargeXvfbTest::categoryLabelsShowWhole_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("fewest");
    const int line = CChartModel::LineChart;
    const int bars = CChartModel::VerticalBarChart;
    QTest::newRow("a 440 px line chart labels every month") << line << 440 << 12;
    QTest::newRow("a 200 px line chart labels some months, none cut") << line << 200 << 3;
    QTest::newRow("a 440 px bar chart labels every month") << bars << 440 << 12;
}

// One row of twelve months drawn as a line or as bars: the labels that show are whole, never "...".
void ChartLargeXvfbTest::categoryLabelsShowWhole()
{
    QFETCH(int, kind);
    QFETCH(int, width);
    QFETCH(int, fewest);
    if (legendNames().size() != 1 || legendNames().constFirst()->property("text") != QLatin1String("rain")) {
        QByteArray csv("name");
        for (int month = 1; month <= 12; ++month)
            csv += QStringLiteral(";m%1").arg(month, 2, 10, QLatin1Char('0')).toUtf8();
        csv += "\nrain";
        for (int month = 1; month <= 12; ++month)
            csv += QByteArray(";") + QByteArray::number(10 + month * 3);
        csv += '\n';
        import(QStringLiteral("months.csv"), csv);
    }
    execSetting(CChartsDelegate::ChartTypeRow, kind);
    execSize(width, 320);
    QVERIFY(drawn(1));
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << QStringLiteral("m%1").arg(month, 2, 10, QLatin1Char('0'));
    // The labels settle with the plot's width; until then a frame may show others.
    QStringList labels;
    const QRectF block = blockArea();
    const bool settled = QTest::qWaitFor([&] {
        labels.clear();
        bool whole = true;
        for (QQuickItem* label : categoryLabels()) {
            labels << label->property("text").toString();
            whole = whole && !label->property("cut").toBool() && block.adjusted(-1, -1, 1, 1).contains(area(label));
        }
        return whole && labels.size() >= fewest && std::all_of(labels.cbegin(), labels.cend(), [&](const QString& label) {
                   return months.contains(label);
               });
    }, 10000);
    shot(QStringLiteral("chartlarge-months-%1-%2.png").arg(kind).arg(width));
    QVERIFY2(settled, qPrintable(labels.join(QLatin1String(", "))));
}

// A pie of 1,461 days: the largest slices and "Other", a legend that stays in its block.
void ChartLargeXvfbTest::pieOfAYearByDayKeepsItsLegendInside()
{
    import(QStringLiteral("weather.csv"), weather(1461));
    execSize(440, 320);
    execSetting(CChartsDelegate::ChartTypeRow, int(CChartModel::PieChart));
    QVERIFY(drawn(1));
    QTRY_VERIFY(!legendNames().isEmpty());
    const QList<QQuickItem*> names = legendNames();
    QVERIFY2(names.last()->property("text").toString() == QLatin1String("Other")
                 || names.last()->property("text").toString().startsWith(QLatin1String("and ")),
             qPrintable(names.last()->property("text").toString()));
    legendStaysInside();
    shot(QStringLiteral("chartlarge-pie-1461.png"));
}

void ChartLargeXvfbTest::aYearByDayReadsInEveryKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    for (const QSize& size : {QSize(440, 320), QSize(200, 150)}) {
        for (const auto& row : kKinds) {
            QTest::newRow(qPrintable(QStringLiteral("%1 of 1,461 days on %2 x %3")
                                         .arg(QLatin1String(row.name))
                                         .arg(size.width())
                                         .arg(size.height())))
                << int(row.kind) << size;
        }
    }
}

// Four years of daily weather in each kind, on a middling and a small block: bars and lines say
// that they draw the first 100 rows, on a value axis that spans the whole table (or 0 to 100 %
// for percent bars, the stacks for stacked bars); the category labels show whole inside the block
// where they fit; the legend leaves the plot most of the block and its entries tell the days
// apart.
void ChartLargeXvfbTest::aYearByDayReadsInEveryKind()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    if (!m_weather) {
        import(QStringLiteral("daily-weather.csv"), dailyWeather());
        m_weather = true;
        m_longTable = false;
    }
    execSize(size.width(), size.height());
    execSetting(CChartsDelegate::ChartTypeRow, kind);
    const bool lines = kind <= int(CChartModel::SplineChart);
    QTRY_COMPARE(content()->property("drawnType").toInt(), kind);
    QVERIFY(drawn(lines ? CChartFill::kSeriesLimit : 1));
    QTRY_COMPARE(content()->property("tableRows").toInt(), kDays);
    QTRY_VERIFY(qAbs(content()->width() - size.width()) < 2);
    // Seen without the selection's frame over the block's edge.
    m_editor->setSelectedPath(QStringLiteral("3"));
    QVERIFY(TestHelpers::nextFrame(m_view));
    const QString name = QStringLiteral("chartlarge-weather-%1-%2x%3.png").arg(kind).arg(size.width()).arg(size.height());
    shot(name);
    const QRectF block = blockArea();

    // What is drawn of the table.
    auto* note = TestHelpers::findItem(content(), QStringLiteral("chartRowsNote"));
    QVERIFY(note);
    if (kind == int(CChartModel::PieChart)) {
        QVERIFY(!note->isVisible());
    } else {
        QVERIFY2(note->isVisible(), qPrintable(name));
        const QString first = QStringLiteral("first %1 of %2 rows")
                                  .arg(QLocale().toString(CChartFill::kSeriesLimit))
                                  .arg(QLocale().toString(kDays));
        const QString noteText = note->property("text").toString();
        QVERIFY2(noteText.startsWith(first), qPrintable(noteText));
        QVERIFY2(block.adjusted(-1, -1, 1, 1).contains(area(note)), qPrintable(name));
        QVERIFY2(!note->property("truncated").toBool() && note->property("contentWidth").toReal() <= note->width() + 1,
                 qPrintable(name));

        // The value axis measures what the kind draws.
        auto* axis = content()->property("valueAxis").value<QObject*>();
        QVERIFY(axis);
        const double min = axis->property("min").toDouble();
        const double max = axis->property("max").toDouble();
        const bool shares = kind == int(CChartModel::PercentBarChart) || kind == int(CChartModel::VerticalPercentBarChart);
        const bool stacks = kind == int(CChartModel::StackedBarChart) || kind == int(CChartModel::VerticalStackedBarChart);
        if (shares) {
            QCOMPARE(min, 0.0);
            QCOMPARE(max, 100.0);
            QVERIFY(axis->property("labelFormat").toString().contains(QLatin1String("%%")));
        } else if (stacks) {
            // The first 100 days stack their rain, temperatures and wind far past any one value.
            QVERIFY2(max > 1000, qPrintable(QString::number(max)));
        } else {
            QVERIFY2(min <= -7.1 && max >= 55.9, qPrintable(QStringLiteral("%1 .. %2").arg(min).arg(max)));
            // The axis says of what, or the note does where the axis has no room for it.
            const bool titled = axis->property("titleVisible").toBool()
                                && axis->property("titleText").toString().contains(QLocale().toString(kDays));
            QVERIFY2(titled || noteText == first + QStringLiteral(", scale of all"), qPrintable(noteText));
            if (size.width() >= 440)
                QVERIFY(titled);
        }

        // The categories show whole where they fit, and never past the block.
        const QStringList categories{"precipitation", "temp_max", "temp_min", "wind", "weather"};
        const QList<QQuickItem*> labels = categoryLabels();
        QVERIFY2(!labels.isEmpty(), qPrintable(name));
        QStringList shown;
        for (QQuickItem* label : labels) {
            const QString text = label->property("text").toString();
            shown << text;
            QVERIFY2(block.adjusted(-1, -1, 1, 1).contains(area(label)), qPrintable(text));
            QVERIFY2(QString(text).remove(QChar(0x2026)).size() >= 4, qPrintable(text));
            QVERIFY2(!shown.mid(0, shown.size() - 1).contains(text), qPrintable(text));
        }
        if (size.width() >= 440)
            QCOMPARE(shown, categories);
    }

    // The legend leaves the plot three quarters of the block, and what it lists tells the days
    // apart: whole names, or names that keep what differs.
    auto* legend = TestHelpers::findItem(content(), QStringLiteral("chartLegend"));
    QVERIFY(legend);
    if (legend->isVisible())
        QVERIFY2(legend->height() <= size.height() * 0.25 + 1, qPrintable(QString::number(legend->height())));
    QStringList texts;
    for (QQuickItem* entry : legendNames()) {
        const QString text = entry->property("text").toString();
        QVERIFY2(block.adjusted(-1, -1, 1, 1).contains(area(entry)), qPrintable(text));
        QVERIFY2(QString(text).remove(QChar(0x2026)).size() >= 3, qPrintable(text));
        QVERIFY2(!texts.contains(text), qPrintable(text));
        texts << text;
    }
    if (size.width() >= 440)
        QVERIFY2(texts.size() >= 8, qPrintable(texts.join(", ")));
}

void ChartLargeXvfbTest::tenThousandRowsDrawAsFastAsTheRowsDrawn_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("series");
    for (const auto& row : kKinds) {
        const bool lines = row.kind <= CChartModel::SplineChart;
        QTest::newRow(qPrintable(QStringLiteral("%1 of 10,000 rows draws about as fast as one of 100").arg(row.name)))
            << int(row.kind) << (lines ? CChartFill::kSeriesLimit : 1);
    }
}

// Each kind over a table of 10,000 rows against the same kind over its first 100 rows (as many as
// bars and lines draw), both reached by the block's query as an author writes it, on the
// process's own processor clock: what the chart draws stays within a small factor of the floor
// whatever the table's length, and the legend stays in the block. Each kind is drawn from its own
// floor, so a kind that fails fails alone.
void ChartLargeXvfbTest::tenThousandRowsDrawAsFastAsTheRowsDrawn()
{
    QFETCH(int, kind);
    QFETCH(int, series);
    if (!m_longTable) {
        import(QStringLiteral("long.csv"), weather(10000));
        m_longTable = true;
        m_weather = false;
        // What a block without a query of its own reads: the imported table whole.
        m_wholeQuery = chartBlock()->sqlQuery().isEmpty() ? QStringLiteral("SELECT * FROM data") : chartBlock()->sqlQuery();
    }
    execSize(440, 320);
    const QString floorQuery = m_wholeQuery + QStringLiteral(" LIMIT %1").arg(CChartFill::kSeriesLimit);
    execQuery(floorQuery);
    QTRY_COMPARE_WITH_TIMEOUT(content()->property("tableRows").toInt(), CChartFill::kSeriesLimit, 60000);
    execSetting(CChartsDelegate::ChartTypeRow, kind);
    QVERIFY(drawn(series));
    // The cheaper of three of each: a garbage collection or a repaint of the editor may fall into one.
    double whole = std::numeric_limits<double>::max();
    double floor = std::numeric_limits<double>::max();
    for (int round = 0; round < 3; ++round) {
        for (const bool wholeTable : {true, false}) {
            const double start = ProcessCost::cpuMs();
            execQuery(wholeTable ? m_wholeQuery : floorQuery);
            const int rows = wholeTable ? 10000 : CChartFill::kSeriesLimit;
            QVERIFY(QTest::qWaitFor([&] { return content()->property("tableRows").toInt() == rows; }, 120000));
            QVERIFY(drawn(series));
            (wholeTable ? whole : floor) = std::min(wholeTable ? whole : floor, ProcessCost::cpuMs() - start);
        }
    }
    execQuery(m_wholeQuery);
    QVERIFY(QTest::qWaitFor([&] { return content()->property("tableRows").toInt() == 10000; }, 120000));
    QVERIFY(drawn(series));
    legendStaysInside();
    shot(QStringLiteral("chartlarge-10000-%1.png").arg(kind));
    const double ratio = whole / std::max(1.0, floor);
    QVERIFY2(ratio < 5, qPrintable(QStringLiteral("10,000 rows %1 ms, 100 rows %2 ms: %3 times")
                                       .arg(whole, 0, 'f', 0)
                                       .arg(floor, 0, 'f', 0)
                                       .arg(ratio, 0, 'f', 2)));
    // A small block too: the legend counts what it cannot list.
    const qreal wide = content()->width();
    execSize(200, 150);
    QTRY_VERIFY(content() && content()->width() < wide);
    QVERIFY(TestHelpers::nextFrame(m_view));
    legendStaysInside();
    execSize(440, 320);
}

QTEST_MAIN(ChartLargeXvfbTest)
#include "tst_chartlarge_xvfb.moc"
