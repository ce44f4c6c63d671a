// A chart block's drawing over a long table: each kind at 100, 1,000 and 10,000 rows, timed from
// the change of the chart's type to the first frame that shows the new drawing, against the
// floor measured in the same run, a vertical bar chart of 12 rows; "x_floor" is the ratio. The
// tables are CSV files read by the import's converter into project databases. Every kind is
// timed from a drawing of another kind of the same table.
// Run: scripts/bench.sh bench_charts

#include "CAppPaths.h"
#include "CBlock.h"
#include "CContentController.h"
#include "CDatabaseConverter.h"
#include "CDatabaseInfo.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CSqlActionsProcessor.h"
#include "TestHelpers.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const char kScene[] = "import QtQuick 2.15\n"
                      "import \"views\"\n"
                      "Item {\n"
                      "    width: 1280; height: 720\n"
                      "    PageView { objectName: \"pageView\"; anchors.fill: parent; editing: false }\n"
                      "}\n";

// The kinds as the chart's type numbers them.
const struct
{
    const char* name;
    int type;
} kKinds[] = {
    {"lines", 0},        {"points", 1},          {"splines", 2},         {"pie", 3},
    {"hbars", 4},        {"vbars", 5},           {"hpercent", 6},        {"vpercent", 7},
    {"hstacked", 8},     {"vstacked", 9},
};
constexpr int kFloorType = 5;
constexpr int kFloorRows = 12;

double g_floorMs = 0;

class Bench
{
public:
    static Bench& instance()
    {
        if (!holder())
            holder().reset(new Bench);
        return *holder();
    }
    // Ends the scene and the core while the application still runs.
    static void release() { holder().reset(); }
    ~Bench()
    {
        m_root.reset();
        m_window.reset();
        if (m_started)
            CContentController::shutdown();
    }
    bool ok() const { return m_ok; }

    // A project database of `rows` days of weather, made once.
    QString database(int rows)
    {
        const QString file = QStringLiteral("weather%1.sqlite").arg(rows);
        if (QFile::exists(CAppPaths::databasesPath() + file))
            return file;
        const QString csv = m_dir.filePath(QStringLiteral("weather%1.csv").arg(rows));
        QFile out(csv);
        if (!out.open(QIODevice::WriteOnly))
            return QString();
        out.write("day;tmin;tmax;rain\n");
        const QDate first(2015, 1, 1);
        for (int day = 0; day < rows; ++day) {
            out.write(QStringLiteral("%1;%2;%3;%4\n")
                          .arg(first.addDays(day).toString(Qt::ISODate))
                          .arg(day % 17 - 5)
                          .arg(day % 23 + 3)
                          .arg(day % 7 * 1.5)
                          .toUtf8());
        }
        out.close();
        CDatabaseConverter converter;
        if (!converter.openFile(csv))
            return QString();
        converter.setCsvDelimiter(QStringLiteral(";"));
        converter.setFieldNames(true);
        if (!converter.fillDatabase())
            return QString();
        QDir().mkpath(CAppPaths::databasesPath());
        if (!QFile::copy(converter.outputPath(), CAppPaths::databasesPath() + file))
            return QString();
        QFile::remove(converter.outputPath());
        CDatabaseInfo info;
        info.name = QStringLiteral("Weather %1").arg(rows);
        info.cachedFile = file;
        CSqlActionsProcessor::instance()->registerDatabase(info, nullptr);
        return file;
    }

    // The chart draws `file` as `type`; the milliseconds until a frame shows it, -1 if none does.
    double draw(const QString& file, int type)
    {
        if (m_chart->database() != file) {
            m_chart->setDataSourceType(CBlock::DataSourceSql);
            m_chart->setDatabase(file);
        }
        // The page's views come after its first frame.
        QObject* content = nullptr;
        if (!QTest::qWaitFor([&] { return (content = find(m_root.get(), "chartsContent")) != nullptr; }, 60000))
            return -1;
        // A drawing ends with its legend's entries.
        QSignalSpy drawn(content, SIGNAL(legendEntriesChanged()));
        QElapsedTimer clock;
        clock.start();
        m_chart->delegate()->QObject::setProperty("chartType", type);
        if (drawn.isEmpty() && !drawn.wait(600000))
            return -1;
        if (!TestHelpers::nextFrame(m_window.get(), 600000))
            return -1;
        return clock.nsecsElapsed() / 1e6;
    }

private:
    static std::unique_ptr<Bench>& holder()
    {
        static std::unique_ptr<Bench> bench;
        return bench;
    }

    // Views are the children of their items, not of the objects that made them.
    static QQuickItem* find(QQuickItem* item, const char* name)
    {
        if (item->objectName() == QLatin1String(name))
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = find(child, name))
                return found;
        }
        return nullptr;
    }

    Bench()
    {
        m_started = CContentController::init(CContentController::Editor, qApp, nullptr) == 0;
        m_ok = m_dir.isValid() && m_started;
        if (!m_ok)
            return;
        CContentController* controller = CContentController::m_instance;
        CMagazine* magazine = controller->project()->magazine();
        magazine->setWidth(1280);
        magazine->setHeight(720);
        auto* page = new CPage(QStringLiteral("Charts"));
        m_chart = new CBlock(CBlock::DelegateCharts);
        // 440 x 320 of the 1280 x 720 page.
        m_chart->setGeometry(QRectF(0.1, 0.1, 440.0 / 1280, 320.0 / 720));
        m_ok = magazine->insertChild(new CPage(QStringLiteral("Master")), -1) && magazine->insertChild(page, -1)
               && page->insertChild(m_chart, -1);
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(1280, 720);
        QQmlComponent component(controller->qmlEngine());
        component.setData(kScene, QUrl(QStringLiteral("qrc:/qml/bench_charts.qml")));
        m_root.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!m_root) {
            qWarning("The bench scene could not be made: %s", qPrintable(component.errorString()));
            m_ok = false;
            return;
        }
        m_root->setParentItem(m_window->contentItem());
        if (QObject* view = m_root->findChild<QQuickItem*>(QStringLiteral("pageView")))
            view->setProperty("page", QVariant::fromValue<QObject*>(page));
        m_window->show();
    }

    QTemporaryDir m_dir;
    bool m_started = false;
    bool m_ok = false;
    CBlock* m_chart = nullptr;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};

// Times drawing `type` over `rows` rows, each time from a drawing of `other` kind.
void timeDrawing(benchmark::State& state, int type, int rows)
{
    Bench& bench = Bench::instance();
    const QString file = bench.ok() ? bench.database(rows) : QString();
    if (file.isEmpty()) {
        state.SkipWithError("the bench's project or database could not be made");
        return;
    }
    const int other = type == 3 ? 5 : 3;
    double total = 0;
    for (auto _ : state) {
        if (bench.draw(file, other) < 0) {
            state.SkipWithError("the chart was not drawn");
            return;
        }
        const double ms = bench.draw(file, type);
        if (ms < 0) {
            state.SkipWithError("the chart was not drawn");
            return;
        }
        state.SetIterationTime(ms / 1000);
        total += ms;
    }
    const double average = total / double(state.iterations());
    if (type == kFloorType && rows == kFloorRows && g_floorMs == 0)
        g_floorMs = average;
    state.counters["ms"] = average;
    state.counters["x_floor"] = g_floorMs > 0 ? average / g_floorMs : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen"))
        qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("floor/vbars/12", [](benchmark::State& state) {
        timeDrawing(state, kFloorType, kFloorRows);
    })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
    for (const auto& kind : kKinds) {
        for (int rows : {100, 1000, 10000}) {
            const int type = kind.type;
            benchmark::RegisterBenchmark(QStringLiteral("chart/%1/%2").arg(kind.name).arg(rows).toUtf8().constData(),
                                         [type, rows](benchmark::State& state) { timeDrawing(state, type, rows); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(5);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    Bench::release();
    return 0;
}
