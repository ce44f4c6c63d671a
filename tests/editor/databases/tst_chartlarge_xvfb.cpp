#include "ChartViewFixture.h"
#include "CBasePropertyCommand.h"
#include "CChartModel.h"
#include "CChartsDelegate.h"
#include "CDelegatePropertyCommand.h"
#include "CEditorDataProcessor.h"
#include "CPageItemProperties.h"
#include "CUndoCommand.h"
#include "ImportWizardFixture.h"
#include "TestHelpers.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using namespace ImportWizard;

// A chart made from the widget bar and given its table through the import wizard, as an author
// does it, drawn in the editor's live view on a display: a long table is drawn at once in every
// kind with its legend inside the block, and a line chart's category labels are never all cut.
class ChartLargeXvfbTest : public QObject, protected ChartViewFixture
{
    Q_OBJECT

private:
    bool m_longTable = false;

    // The texts the chart view draws (axis labels and titles), as its scene holds them.
    QStringList drawnTexts() const
    {
        QStringList texts;
        const QGraphicsScene* scene = chartView() ? chartView()->findChild<QGraphicsScene*>() : nullptr;
        if (!scene)
            return {QStringLiteral("no scene")};
        for (QGraphicsItem* item : scene->items()) {
            const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            if (text && text->isVisible() && !text->toPlainText().isEmpty())
                texts << text->toPlainText().remove(QChar(0x200b));
        }
        return texts;
    }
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
    // Waits for a frame drawn after the chart's series count reads `count`.
    bool drawn(int count)
    {
        if (!QTest::qWaitFor([&] { return chartView() && chartView()->property("count").toInt() == count; }, 120000))
            return false;
        QSignalSpy frames(m_view, &QQuickWindow::frameSwapped);
        QQuickItem* chart = chartView();
        chart->update();
        m_view->update();
        return frames.wait(10000);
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
    // Every legend entry stands inside the block and leaves the plot at least half of it.
    void legendStaysInside()
    {
        QQuickItem* chart = content();
        QVERIFY(chart);
        const QRectF block = chart->mapRectToScene(QRectF(0, 0, chart->width(), chart->height()));
        const QList<QQuickItem*> names = legendNames();
        QVERIFY(!names.isEmpty());
        for (QQuickItem* name : names) {
            const QRectF area = name->mapRectToScene(QRectF(0, 0, name->width(), name->height()));
            QVERIFY2(block.adjusted(-1, -1, 1, 1).contains(area), qPrintable(name->property("text").toString()));
        }
        // The entry that counts the series left out reads whole.
        const QString last = names.constLast()->property("text").toString();
        if (last.startsWith(QLatin1String("and ")))
            QVERIFY2(!names.constLast()->property("truncated").toBool(), qPrintable(last));
        QQuickItem* view = chartView();
        QVERIFY(view->height() >= chart->height() / 2);
    }

private slots:
    void initTestCase();
    void cleanupTestCase() { stopEditor(); }
    void categoryLabelsShowWhole_data();
    void categoryLabelsShowWhole();
    void pieOfAYearByDayKeepsItsLegendInside();
    void tenThousandRowsDrawAtOnce_data();
    void tenThousandRowsDrawAtOnce();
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
    const bool settled = QTest::qWaitFor([&] {
        labels.clear();
        const QStringList texts = drawnTexts();
        for (const QString& text : texts) {
            if (months.contains(text) || text.contains(QLatin1String("...")) || text.contains(QChar(0x2026)))
                labels << text;
        }
        return labels.size() >= fewest && std::all_of(labels.cbegin(), labels.cend(), [&](const QString& label) {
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

void ChartLargeXvfbTest::tenThousandRowsDrawAtOnce_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("series");
    const struct
    {
        const char* name;
        CChartModel::ChartType kind;
    } kinds[] = {
        {"pie", CChartModel::PieChart},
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
    for (const auto& row : kinds) {
        const bool lines = row.kind <= CChartModel::SplineChart;
        QTest::newRow(qPrintable(QStringLiteral("%1 of 10,000 rows draw within a second").arg(row.name)))
            << int(row.kind) << (lines ? 100 : 1);
    }
}

// Each kind over a table of 10,000 rows is drawn, from the type's change to the frame that shows
// it, within a second; the window answers again from there, and the legend stays in the block.
void ChartLargeXvfbTest::tenThousandRowsDrawAtOnce()
{
    QFETCH(int, kind);
    QFETCH(int, series);
    if (!m_longTable) {
        import(QStringLiteral("long.csv"), weather(10000));
        m_longTable = true;
    }
    // From a drawing of another kind.
    execSetting(CChartsDelegate::ChartTypeRow,
                kind == int(CChartModel::PieChart) ? int(CChartModel::VerticalBarChart) : int(CChartModel::PieChart));
    QVERIFY(drawn(1));
    QElapsedTimer clock;
    clock.start();
    execSetting(CChartsDelegate::ChartTypeRow, kind);
    QVERIFY(drawn(series));
    const qint64 elapsed = clock.elapsed();
    legendStaysInside();
    shot(QStringLiteral("chartlarge-10000-%1.png").arg(kind));
    QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    // A small block too: the legend counts what it cannot list.
    const qreal wide = content()->width();
    execSize(200, 150);
    QTRY_VERIFY(content() && content()->width() < wide);
    QSignalSpy frames(m_view, &QQuickWindow::frameSwapped);
    m_view->update();
    QVERIFY(frames.wait(10000));
    legendStaysInside();
    execSize(440, 320);
}

QTEST_MAIN(ChartLargeXvfbTest)
#include "tst_chartlarge_xvfb.moc"
