#include "ChartViewFixture.h"
#include "FrameRecorder.h"
#include "CBasePropertyCommand.h"
#include "CBlockProperties.h"
#include "CChartModel.h"
#include "CChartsDelegate.h"
#include "CDelegatePropertyCommand.h"
#include "CEditorDataProcessor.h"
#include "CPageItemProperties.h"
#include "CUndoCommand.h"
#include "ImportWizardFixture.h"
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QPainter>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using namespace ImportWizard;

// Renders a frame of `window` on the turn after each change of the chart view's legend or size: the
// events the change posted before it (the chart's layout, its scene's notice of the change) have
// run, and a frame the window synchronises then, as one may come at any turn, is recorded whatever
// the window's own timing.
class FrameOnTheTurnAfter : public QObject
{
    Q_OBJECT

public:
    FrameOnTheTurnAfter(QQuickItem* chartsContent, QQuickWindow* window) : m_window(window)
    {
        connect(chartsContent, SIGNAL(legendEntriesChanged()), this, SLOT(changed()));
        connect(chartsContent, &QQuickItem::widthChanged, this, &FrameOnTheTurnAfter::changed);
        connect(chartsContent, &QQuickItem::heightChanged, this, &FrameOnTheTurnAfter::changed);
    }

private slots:
    void changed()
    {
        QMetaObject::invokeMethod(this, [this] { m_window->grabWindow(); }, Qt::QueuedConnection);
    }

private:
    QQuickWindow* const m_window;
};

// A chart made from the widget bar, turned into vertical bars and given a twelve-row table through
// the import wizard, as an author does it, drawn in the editor's live view on a display: every
// frame shows one chart whole as the table, a kind or a query replaces what it drew, and its
// legend names every month wherever the names fit.
class ChartLegendXvfbTest : public QObject, protected ChartViewFixture
{
    Q_OBJECT

private:
    // What the block reads of the connected table, whole.
    QString m_wholeQuery;

    // The labels of every axis the chart view draws, as one list (a value axis as "min..max").
    QStringList axisLabels() const
    {
        QQuickItem* chart =
            content() ? TestHelpers::findItem(content(), QStringLiteral("chartView")) : nullptr;
        if (!chart)
            return {QStringLiteral("no chart")};
        QQmlExpression read(
            qmlContext(chart), chart,
            QStringLiteral("(function () { let labels = []; for (let i = 0; i < axes.length; ++i) {"
                           " const axis = axes[i]; if (!axis.visible) continue;"
                           " if (axis.categories !== undefined) labels = labels.concat(axis.categories);"
                           " else if (axis.categoriesLabels !== undefined) labels = "
                           "labels.concat(axis.categoriesLabels);"
                           " else labels.push(axis.min + '..' + axis.max); }"
                           " return labels; })()"));
        return read.evaluate().toStringList();
    }
    // Where the live view draws the chart, its frame left out.
    QRect area() const
    {
        QQuickItem* item = content();
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                          .toAlignedRect()
                          .adjusted(4, 4, -4, -4)
                    : QRect();
    }
    QImage drawn() const
    {
        return content() ? m_view->grabWindow().copy(area()) : QImage();
    }
    // Waits until the view holds still, each frame read once: a frame drawn on request shows
    // what the one before it showed. `picture` is that frame.
    bool still(const TestHelpers::FrameRecorder& frames, QImage* picture) const
    {
        QImage previous = frames.last();
        return QTest::qWaitFor(
            [&] {
                if (!TestHelpers::nextFrame(m_view, 5000))
                    return false;
                *picture = frames.last();
                const bool same = differing(previous, *picture) == 0;
                previous = *picture;
                return same;
            },
            10000);
    }
    QImage shot(const QString& name) const
    {
        const QImage image = drawn();
        image.save(TestHelpers::artefacts() + QLatin1Char('/') + name);
        return image;
    }
    // Where the legend is drawn in a picture of area().
    QRect legendArea() const
    {
        QQuickItem* legend = content() ? TestHelpers::findItem(content(), QStringLiteral("chartLegend")) : nullptr;
        return legend && legend->isVisible() ? legend->mapRectToScene(QRectF(0, 0, legend->width(), legend->height()))
                                                   .toAlignedRect()
                                                   .translated(-area().topLeft())
                                             : QRect();
    }
    // Why a frame of `frames` from `first` on shows no chart whole: the legend of `after` (what
    // lies in `legend`, where `after` draws its legend) over another plot, axes and labels, or
    // these of `after` beside another legend; a frame that is neither `before` nor `after` (the
    // chart faded or veiled, half drawn); or a frame that is not `after` once one was. Empty
    // when every frame shows one chart whole.
    static QString mixedFrame(const TestHelpers::FrameRecorder& frames, int first, const QImage& before,
                              const QImage& after, const QRect& legend)
    {
        const Parts now = parts(after, legend);
        bool shown = false;
        for (int i = first; i < frames.count(); ++i) {
            const QImage picture = frames.frame(i);
            const Parts frame = parts(picture, legend);
            // Frames of one window and one state are alike to the pixel.
            const bool newLegend = frame.legend == now.legend;
            const bool newRest = frame.rest == now.rest;
            const bool whole = (newLegend && newRest) || (!shown && differing(picture, before) == 0);
            if (!whole) {
                picture.save(TestHelpers::artefacts() + QStringLiteral("/chartlegend-mixed-frame.png"));
                const QString which = QStringLiteral("frame %1 of %2").arg(i - first + 1).arg(frames.count() - first);
                if (newLegend == newRest)
                    return which + QStringLiteral(" draws neither the chart before nor the chart after whole");
                return which
                       + QStringLiteral(" draws %1 legend beside %2 plot")
                             .arg(newLegend ? QStringLiteral("the new") : QStringLiteral("another"))
                             .arg(newRest ? QStringLiteral("the new") : QStringLiteral("another"));
            }
            shown = shown || (newLegend && newRest);
        }
        return shown ? QString() : QStringLiteral("no frame draws the new chart");
    }
    // A picture of the block as its legend and the rest, each with the other blanked out.
    struct Parts
    {
        QImage legend;
        QImage rest;
    };
    static Parts parts(const QImage& picture, const QRect& legend)
    {
        Parts split{picture.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32)};
        split.legend.fill(Qt::black);
        QPainter(&split.legend).drawImage(legend.topLeft(), picture, legend);
        QPainter(&split.rest).fillRect(legend, Qt::black);
        return split;
    }
    // How many pixels of two pictures of one size differ; all of them when the sizes differ.
    static int differing(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size() || a.isNull())
            return qMax(a.width() * a.height(), b.width() * b.height()) + 1;
        const QImage first = a.convertToFormat(QImage::Format_RGB32);
        const QImage second = b.convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < first.height(); ++y) {
            for (int x = 0; x < first.width(); ++x)
                count += first.pixel(x, y) != second.pixel(x, y) ? 1 : 0;
        }
        return count;
    }

private slots:
    void initTestCase();
    void cleanupTestCase() { stopEditor(); }
    void theTableReplacesTheSampleInOneFrame();
    void aChangeSwapsTheChartInOneFrame_data();
    void aChangeSwapsTheChartInOneFrame();
    void legendNamesWhatFits_data();
    void legendNamesWhatFits();
};

void ChartLegendXvfbTest::initTestCase()
{
    makeChart(420, 320, 0.6, 0.3);
    execSetting(CChartsDelegate::ChartTypeRow, int(CChartModel::VerticalBarChart));
    QTRY_VERIFY(content() != nullptr);
    // The sample draws first.
    QTRY_VERIFY(axisLabels().contains(QStringLiteral("Q1")));
}

// Connecting the table swaps the sample for it in one frame: every frame the view renders shows
// the sample whole or the table whole, never the table's legend and labels over the sample's
// plot, and the table as drawn is what a fresh view of the chart shows.
void ChartLegendXvfbTest::theTableReplacesTheSampleInOneFrame()
{
    // Compared without the selection's tint over the block.
    m_editor->setSelectedPath(QStringLiteral("3"));
    QVERIFY(TestHelpers::nextFrame(m_view, 5000));
    TestHelpers::FrameRecorder frames(m_view, area());
    const FrameOnTheTurnAfter turnAfter(content(), m_view);
    QImage sample;
    QVERIFY(still(frames, &sample));
    QVERIFY2(frames.works(), "the window's frames cannot be read");
    const int before = frames.count();

    QByteArray csv("month;rain\n");
    for (int month = 1; month <= 12; ++month)
        csv +=
            QStringLiteral("2015-%1;%2\n").arg(month, 2, 10, QLatin1Char('0')).arg(20 + 7 * month).toUtf8();
    CFormImportDatabase dialog(m_editor.get());
    dialog.setBlock(qobject_cast<CBlock*>(m_editor->project()->baseByPath(m_chartPath)));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    openLocal(dialog, Csv, writeFile(m_dir.filePath(QStringLiteral("rain.csv")), csv));
    QTRY_COMPARE(child<QStackedWidget>(dialog, "stackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("pageCsvSettings"));
    child<QPushButton>(dialog, "buttonNext")->click();
    QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 60000);
    QVERIFY(waitIdle());
    QTRY_COMPARE(legendNames().size(), 12);
    QImage table;
    QVERIFY(still(frames, &table));
    const QStringList labels = axisLabels();
    QVERIFY2(!labels.contains(QStringLiteral("Q1")) && labels.contains(QStringLiteral("rain")),
             qPrintable(labels.join(QLatin1String(", "))));
    table.save(TestHelpers::artefacts() + QStringLiteral("/chartlegend-table.png"));

    const QString mixed = mixedFrame(frames, before, sample, table, legendArea());
    QVERIFY2(mixed.isEmpty(), qPrintable(mixed));
    QVERIFY(differing(sample, table) > 0);

    // The page shown again draws the chart anew.
    SelectionFixture::display(4);
    QTRY_VERIFY(content() == nullptr);
    SelectionFixture::display(3);
    QTRY_COMPARE(legendNames().size(), 12);
    const int allowance = table.width() * table.height() / 200;
    // Each frame read once, as it was drawn.
    const bool same = QTest::qWaitFor(
        [&] { return TestHelpers::nextFrame(m_view, 5000) && differing(table, frames.last()) <= allowance; }, 10000);
    const QImage anew = frames.last();
    anew.save(TestHelpers::artefacts() + QStringLiteral("/chartlegend-drawn-anew.png"));
    QVERIFY2(same, qPrintable(QStringLiteral("%1 of %2 pixels differ")
                                  .arg(differing(table, anew))
                                  .arg(table.width() * table.height())));
}

void ChartLegendXvfbTest::aChangeSwapsTheChartInOneFrame_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("size");
    const QSize block(420, 320);
    QTest::newRow("turned into lines, the bars give way to them in one frame")
        << int(CChartModel::LineChart) << 12 << block;
    QTest::newRow("turned into a pie, the lines give way to it in one frame")
        << int(CChartModel::PieChart) << 12 << block;
    QTest::newRow("turned into bars across, the pie gives way to them in one frame")
        << int(CChartModel::HorizontalBarChart) << 12 << block;
    QTest::newRow("its query cut to six rows, the chart draws them in one frame")
        << int(CChartModel::HorizontalBarChart) << 6 << block;
    QTest::newRow("its query whole again, the chart draws every row in one frame")
        << int(CChartModel::HorizontalBarChart) << 12 << block;
    QTest::newRow("turned back into upright bars, they come in one frame")
        << int(CChartModel::VerticalBarChart) << 12 << block;
    QTest::newRow("made smaller, the chart is drawn at its new size in one frame")
        << int(CChartModel::VerticalBarChart) << 12 << QSize(360, 280);
    QTest::newRow("made larger again, the chart is drawn at its new size in one frame")
        << int(CChartModel::VerticalBarChart) << 12 << block;
}

// A connected chart turned into another kind, given another query or another size, through the
// editor's own commands, shows the chart before or the chart after whole on every frame.
void ChartLegendXvfbTest::aChangeSwapsTheChartInOneFrame()
{
    QFETCH(int, kind);
    QFETCH(int, rows);
    QFETCH(QSize, size);
    auto* block = qobject_cast<CBlock*>(m_editor->project()->baseByPath(m_chartPath));
    QVERIFY(block);
    TestHelpers::FrameRecorder frames(m_view, area());
    const FrameOnTheTurnAfter turnAfter(content(), m_view);
    QImage before;
    QVERIFY(still(frames, &before));
    const int first = frames.count();

    if (content()->property("type").toInt() != kind)
        execSetting(CChartsDelegate::ChartTypeRow, kind);
    if (content()->property("tableRows").toInt() != rows) {
        // The table the block reads, as the import connected it.
        if (m_wholeQuery.isEmpty())
            m_wholeQuery = block->sqlQuery().isEmpty() ? QStringLiteral("SELECT * FROM data") : block->sqlQuery();
        auto* step = new CUndoCommand(QStringLiteral("Query"));
        (new CBasePropertyCommand(QStringList{m_chartPath}, step))
            ->setProperty(CBlockProperties::SqlQueryRow,
                          rows == 12 ? m_wholeQuery : m_wholeQuery + QStringLiteral(" LIMIT %1").arg(rows));
        m_editor->execCommand(step);
    }
    if (qRound(content()->width()) != size.width())
        execSize(size.width(), size.height(), 0.6, 0.3);
    QTRY_VERIFY(content()->property("drawnType").toInt() == kind && content()->property("tableRows").toInt() == rows
                && legendNames().size() == rows && qRound(content()->width()) == size.width());
    QImage after;
    QVERIFY(still(frames, &after));
    after.save(TestHelpers::artefacts()
               + QStringLiteral("/chartlegend-change-%1-%2.png").arg(kind).arg(rows));
    QVERIFY(differing(before, after) > 0);
    const QString mixed = mixedFrame(frames, first, before, after, legendArea());
    QVERIFY2(mixed.isEmpty(), qPrintable(mixed));
}

void ChartLegendXvfbTest::legendNamesWhatFits_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("whole");
    QTest::newRow("below a 420 x 320 chart every month shows whole")
        << int(Qt::AlignBottom) << QSize(420, 320) << true;
    QTest::newRow("beside a 420 x 320 chart every month shows whole")
        << int(Qt::AlignRight) << QSize(420, 320) << true;
    QTest::newRow("above a 420 x 320 chart every month shows whole")
        << int(Qt::AlignTop) << QSize(420, 320) << true;
    QTest::newRow("below a 120 x 90 chart the months that fit tell each other apart and the rest are counted")
        << int(Qt::AlignBottom) << QSize(120, 90) << false;
}

// Every legend entry stands inside the block with its name: whole where the names can fit
// (in rows, at a smaller size); where they cannot, the legend keeps to a quarter of the block,
// its names keep what tells them apart, and the months it leaves out are counted.
void ChartLegendXvfbTest::legendNamesWhatFits()
{
    QFETCH(int, alignment);
    QFETCH(QSize, size);
    QFETCH(bool, whole);
    execSize(size.width(), size.height(), 0.6, 0.3);
    execSetting(CChartsDelegate::LegendAlignmentRow, alignment);
    if (whole)
        QTRY_COMPARE(legendNames().size(), 12);
    QVERIFY(TestHelpers::nextFrame(m_view, 5000));

    QQuickItem* chart = content();
    QVERIFY(chart);
    const auto* item = qobject_cast<CPageItem*>(m_editor->project()->baseByPath(m_chartPath));
    QVERIFY(item);
    QTRY_COMPARE(qRound(item->width() * m_editor->magazine()->width()), size.width());
    QCOMPARE(qRound(item->height() * m_editor->magazine()->height()), size.height());
    const QRectF block = chart->mapRectToScene(QRectF(0, 0, chart->width(), chart->height()));
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << QStringLiteral("2015-%1").arg(month, 2, 10, QLatin1Char('0'));
    const QList<QQuickItem*> names = legendNames();
    QStringList texts;
    QStringList listed;
    for (QQuickItem* name : names) {
        const QString text = name->property("text").toString();
        texts << text;
        const QRectF area = name->mapRectToScene(QRectF(0, 0, name->width(), name->height()));
        QVERIFY2(block.adjusted(-1, -1, 1, 1).contains(area), qPrintable(text));
        if (whole)
            QVERIFY2(!name->property("cut").toBool(), qPrintable(text));
        if (months.contains(name->property("name").toString()))
            listed << name->property("name").toString();
    }
    shot(QStringLiteral("chartlegend-%1x%2-%3.png").arg(size.width()).arg(size.height()).arg(alignment));
    if (whole) {
        QCOMPARE(texts, months);
        return;
    }
    auto* legend = TestHelpers::findItem(chart, QStringLiteral("chartLegend"));
    QVERIFY(legend);
    QVERIFY2(!legend->isVisible() || legend->height() <= size.height() / 4.0 + 1,
             qPrintable(QString::number(legend->height())));
    // The months listed are the first ones, told apart, and the entry after them counts the rest.
    QCOMPARE(listed, months.mid(0, listed.size()));
    const QStringList shown = texts.mid(0, listed.size());
    for (const QString& text : shown) {
        QVERIFY2(QString(text).remove(QChar(0x2026)).size() >= 2, qPrintable(text));
        QCOMPARE(shown.count(text), 1);
    }
    if (listed.size() < 12 && !texts.isEmpty())
        QCOMPARE(texts.constLast(), QStringLiteral("and %1 more").arg(12 - listed.size()));
}

QTEST_MAIN(ChartLegendXvfbTest)
#include "tst_chartlegend_xvfb.moc"
