#include "BenchStats.h"
#include "CBlock.h"
#include "CContentController.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "WidgetsFixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtWebEngine>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

// The first frame of a page of widgets, timed from setting the page to the first frame swapped,
// against the floor: a page of plain rectangles with a text each at the same geometry. A page
// cycles through all 27 kinds with the fixture's media. Both scenes are warmed first; the page's
// frames and the floor's are then timed in turn, many of each, and reported as medians with their
// spread and the ratios of the medians. Also: the time until every view stands
// (the views load after the first frame; the heavy ones, such as web, 3D and PDF, take longest),
// the GUI thread's processor time to the swap, and the memory an item of each
// kind costs (proportional set size of the process and its helper processes, such as the web
// engine's, less the empty page's, per item).
namespace {

constexpr int kItems = 100;
constexpr int kKinds = 27;

const char kPageScene[] = "import QtQuick 2.15\n"
                          "import \"views\"\n"
                          "Item {\n"
                          "    width: 1200; height: 900\n"
                          "    PageView { objectName: \"pageView\"; anchors.fill: parent; editing: false }\n"
                          "}\n";

// The floor: the same geometry as the page's items (ten across, ten down), drawn plainly.
const char kFloorScene[] = "import QtQuick 2.15\n"
                           "Item {\n"
                           "    width: 1200; height: 900\n"
                           "    property int count: 0\n"
                           "    Repeater {\n"
                           "        model: parent.count\n"
                           "        delegate: Rectangle {\n"
                           "            x: (index % 10) * 120 + 0.6; y: Math.floor(index / 10) * 90 + 0.45\n"
                           "            width: 118.8; height: 89.1; color: \"#eceff1\"\n"
                           "            Text { anchors.centerIn: parent; text: \"Block \" + index }\n"
                           "        }\n"
                           "    }\n"
                           "}\n";

// Nanoseconds of processor time of the thread whose clock it is; readable from any thread.
qint64 cpuNs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Kilobytes of proportional set size of a process.
qint64 pssOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// The process and every process below it.
qint64 pssOfTree(qint64 pid)
{
    qint64 total = pssOf(pid);
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 child = entry.toLongLong(&number);
        if (!number || child == pid)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(child));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The parent follows the command's closing parenthesis and the state.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.value(1).toLongLong() == pid)
            total += pssOfTree(child);
    }
    return total;
}

using BenchStats::median;

// The widget kinds of the page items under `item` that still show a busy frame.
void busyKinds(QQuickItem* item, QStringList* kinds)
{
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == QLatin1String("busyFrame") && child->isVisible()) {
            QQuickItem* view = child;
            while (view && !view->objectName().startsWith(QLatin1String("pageItem_")))
                view = view->parentItem();
            const QObject* info = view ? view->property("info").value<QObject*>() : nullptr;
            kinds->append(info ? info->property("kindName").toString() : QStringLiteral("?"));
        }
        busyKinds(child, kinds);
    }
}

bool anyVisible(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name && item->isVisible())
        return true;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (anyVisible(child, name))
            return true;
    }
    return false;
}

// One controller, the fixture's media, and a window showing either scene.
class Bench
{
public:
    // Never destroyed: its window must not outlive the application object.
    static Bench& instance()
    {
        static Bench* bench = new Bench();
        return *bench;
    }

    // A page of `count` items: the kinds in turn from `firstKind`, or only `onlyKind`.
    CPage* makePage(int count, int onlyKind)
    {
        auto* page = new CPage(QStringLiteral("Bench"));
        m_project->magazine()->insertChild(page, -1);
        for (int i = 0; i < count; ++i) {
            const int kind = onlyKind >= 0 ? onlyKind : i % kKinds;
            auto* block = new CBlock(CBlock::DelegateEnum(kind), page);
            block->setGeometry(QRectF((i % 10) / 10.0 + 0.0005, (i / 10) / 10.0 + 0.0005, 0.099, 0.099));
            WidgetsFixture::configure(block);
        }
        return page;
    }

    // Shows a scene's root in the window and waits for its first frame.
    void show(QQuickItem* root)
    {
        if (m_shown)
            m_shown->setVisible(false);
        m_shown = root;
        root->setVisible(true);
        frame([] {});
    }

    // Runs `change` and returns the milliseconds until the next frame is swapped. Timing starts
    // once no frame is in flight, so that neither scene pays for a frame the last change started.
    double frame(const std::function<void()>& change, bool profiled = false)
    {
        m_profiling = profiled;
        quiet();
        QEventLoop loop;
        const auto connection = QObject::connect(m_window.get(), &QQuickWindow::frameSwapped, &loop,
                                                 &QEventLoop::quit, Qt::QueuedConnection);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        m_swapped = -1;
        m_swappedCpu = -1;
        m_started = m_clock.nsecsElapsed();
        const qint64 startedCpu = cpuNs(m_guiClock);
        if (profiled)
            profile("enable\n");
        change();
        m_window->update();
        loop.exec();
        const qint64 swapped = m_swapped;
        const double elapsed = ((swapped >= 0 ? swapped : m_clock.nsecsElapsed()) - m_started) / 1e6;
        m_lastCpuMs = ((m_swappedCpu >= 0 ? m_swappedCpu.load() : cpuNs(m_guiClock)) - startedCpu) / 1e6;
        QObject::disconnect(connection);
        return elapsed;
    }

    // The GUI thread's processor time for the last frame(), to the swap (read from the thread
    // that swaps). Unlike the wall time, it does not grow when other programs share the machine.
    double lastCpuMs() const { return m_lastCpuMs; }

    // Milliseconds until no busy frame is left on the page (at most 20 s: a view that never
    // stands, such as a second 3D scene under Xvfb, must not stall the run).
    double untilReady()
    {
        QElapsedTimer timer;
        timer.start();
        while (anyVisible(m_pageRoot, QStringLiteral("busyFrame")) && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QStringList pending;
        busyKinds(m_pageRoot, &pending);
        if (!pending.isEmpty())
            qWarning("Views not ready after %lld ms: %s", timer.elapsed(), qPrintable(pending.join(QStringLiteral(", "))));
        return timer.nsecsElapsed() / 1e6;
    }

    // Waits until every frame begun has been swapped and none has begun for a while (at most 2 s).
    void quiet()
    {
        QElapsedTimer timer;
        timer.start();
        int syncs = m_syncs;
        QElapsedTimer still;
        still.start();
        while (timer.elapsed() < 2000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (m_syncs != syncs) {
                syncs = m_syncs;
                still.restart();
            } else if (m_swaps == syncs && still.elapsed() >= 50) {
                return;
            }
        }
    }

    void settle(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    QQuickItem* pageRoot() const { return m_pageRoot; }
    QQuickItem* pageView() const { return m_pageView; }
    QQuickItem* floorRoot() const { return m_floorRoot; }
    bool ok() const { return m_ok; }

private:
    Bench()
    {
        m_ok = CContentController::init(CContentController::Editor, qApp, nullptr) == 0;
        if (!m_ok)
            return;
        m_controller = CContentController::m_instance;
        m_project = m_controller->project();
        CPage* page = nullptr;
        QHash<int, CBlock*> blocks;
        m_ok = WidgetsFixture::build(m_project, &page, &blocks);
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(1200, 900);
        // The frame is on the screen when it is swapped: what other handlers of the swap do
        // then (the incubation below goes on creating views) comes after it. Connected first,
        // so that it runs first; on the render thread when there is one.
        m_clock.start();
        pthread_getcpuclockid(pthread_self(), &m_guiClock);
        QObject::connect(m_window.get(), &QQuickWindow::afterSynchronizing, m_window.get(), [this] { ++m_syncs; },
                         Qt::DirectConnection);
        QObject::connect(m_window.get(), &QQuickWindow::frameSwapped, m_window.get(),
                         [this] {
                             m_swaps = m_syncs.load();
                             qint64 unset = -1;
                             if (m_swapped.compare_exchange_strong(unset, m_clock.nsecsElapsed())) {
                                 m_swappedCpu = cpuNs(m_guiClock);
                                 if (m_profiling)
                                     profile("disable\n");
                             }
                         },
                         Qt::DirectConnection);
        // As the player's and the editor's views do: without a window's controller the engine
        // creates every asynchronous loader's view at once, inside the frame being timed.
        m_controller->qmlEngine()->setIncubationController(m_window->incubationController());
        m_pageRoot = create(kPageScene);
        m_floorRoot = create(kFloorScene);
        m_pageView = m_pageRoot ? m_pageRoot->findChild<QQuickItem*>(QStringLiteral("pageView")) : nullptr;
        m_ok = m_ok && m_pageView && m_floorRoot;
        m_window->show();
    }

    QQuickItem* create(const char* source)
    {
        QQmlComponent component(m_controller->qmlEngine());
        component.setData(source, QUrl(QStringLiteral("qrc:/qml/bench_scene.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        if (!root) {
            qWarning("The bench scene could not be made: %s", qPrintable(component.errorString()));
            return nullptr;
        }
        root->setParentItem(m_window->contentItem());
        root->setVisible(false);
        return root;
    }

    // With QUILLORA_BENCH_PERF_CTL set to the descriptor of `perf record --control fd:...`
    // (started with -D -1), the profile holds the timed frames of the scene that
    // QUILLORA_BENCH_PROFILE names ("page" or "floor") from the change to the swap, and nothing else.
    static void profile(const char* command)
    {
        static const int descriptor = qEnvironmentVariableIntValue("QUILLORA_BENCH_PERF_CTL");
        if (descriptor > 0 && ::write(descriptor, command, strlen(command)) < 0)
            qWarning("The profiler's control descriptor took no command");
    }

    bool m_ok = false;
    std::atomic<bool> m_profiling{false};
    CContentController* m_controller = nullptr;
    CProject* m_project = nullptr;
    std::unique_ptr<QQuickWindow> m_window;
    QElapsedTimer m_clock;
    qint64 m_started = 0;
    // When the first frame since the last change was swapped (ns on m_clock), or -1.
    std::atomic<qint64> m_swapped{-1};
    // The GUI thread's processor time then (ns of its clock), or -1.
    std::atomic<qint64> m_swappedCpu{-1};
    clockid_t m_guiClock = CLOCK_THREAD_CPUTIME_ID;
    // Frames synchronised and the last of them swapped: a frame is in flight while they differ.
    std::atomic<int> m_syncs{0};
    std::atomic<int> m_swaps{0};
    double m_lastCpuMs = 0;
    QQuickItem* m_pageRoot = nullptr;
    QQuickItem* m_pageView = nullptr;
    QQuickItem* m_floorRoot = nullptr;
    QQuickItem* m_shown = nullptr;
};

// Frames of a scene shown, not timed: the first ones compile the scene's files, fill the glyph
// caches and grow the heaps, which no later frame pays for.
constexpr int kWarmFrames = 5;
// Frames timed per run: a shared machine delays single frames, and the median of many stands.
constexpr int kRuns = 30;

// One timed frame: wall milliseconds to the swap and the GUI thread's processor milliseconds to it.
struct Timing
{
    double wall = 0;
    double cpu = 0;
};

// The timed frames of one scene.
struct Frames
{
    std::vector<double> wall;
    std::vector<double> cpu;

    void add(const Timing& timing)
    {
        wall.push_back(timing.wall);
        cpu.push_back(timing.cpu);
    }
};

// The spread of a scene's frames: the distance between the quartiles over the median, in percent.
double spreadPct(std::vector<double> values)
{
    if (values.size() < 4)
        return 0;
    std::sort(values.begin(), values.end());
    const double middle = median(values);
    return middle > 0 ? 100 * (values[values.size() * 3 / 4] - values[values.size() / 4]) / middle : 0;
}

bool profiled(const char* scene)
{
    static const QByteArray wanted = qgetenv("QUILLORA_BENCH_PROFILE");
    return wanted == scene;
}

// The floor's first frame: its items made from none, as the page's are.
Timing floorFrame(Bench& bench)
{
    bench.show(bench.floorRoot());
    bench.frame([&] { bench.floorRoot()->setProperty("count", 0); });
    Timing timing;
    timing.wall = bench.frame([&] { bench.floorRoot()->setProperty("count", kItems); }, profiled("floor"));
    timing.cpu = bench.lastCpuMs();
    return timing;
}

// The page's first frame. The page goes again afterwards, so that the views it starts after its
// first frame do not load while the floor is timed.
Timing pageFrame(Bench& bench, CPage* page)
{
    bench.show(bench.pageRoot());
    bench.frame([&] { bench.pageView()->setProperty("page", QVariant::fromValue<QObject*>(nullptr)); });
    Timing timing;
    timing.wall = bench.frame([&] { bench.pageView()->setProperty("page", QVariant::fromValue<QObject*>(page)); },
                              profiled("page"));
    timing.cpu = bench.lastCpuMs();
    bench.frame([&] { bench.pageView()->setProperty("page", QVariant::fromValue<QObject*>(nullptr)); });
    return timing;
}

void BM_FirstFrame_Floor(benchmark::State& state)
{
    Bench& bench = Bench::instance();
    if (!bench.ok()) {
        state.SkipWithError("no scene");
        return;
    }
    for (int i = 0; i < kWarmFrames; ++i)
        floorFrame(bench);
    Frames floor;
    for (auto _ : state) {
        const Timing timing = floorFrame(bench);
        state.SetIterationTime(timing.wall / 1000);
        floor.add(timing);
    }
    state.counters["wall_ms_median"] = median(floor.wall);
    state.counters["wall_spread_pct"] = spreadPct(floor.wall);
    state.counters["gui_cpu_ms_median"] = median(floor.cpu);
    state.counters["gui_cpu_spread_pct"] = spreadPct(floor.cpu);
}
BENCHMARK(BM_FirstFrame_Floor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);

// The page's first frame against the floor's, timed in turn in the same run, so that both meet
// the same load; the ratios are of their medians.
void BM_FirstFrame_Widgets(benchmark::State& state)
{
    Bench& bench = Bench::instance();
    if (!bench.ok()) {
        state.SkipWithError("no scene");
        return;
    }
    CPage* page = bench.makePage(kItems, -1);
    // The heavy views once: later pages reuse the warm web engine and scene graph.
    bench.show(bench.pageRoot());
    bench.frame([&] { bench.pageView()->setProperty("page", QVariant::fromValue<QObject*>(page)); });
    const double ready = bench.untilReady();
    bench.frame([&] { bench.pageView()->setProperty("page", QVariant::fromValue<QObject*>(nullptr)); });
    for (int i = 0; i < kWarmFrames; ++i) {
        floorFrame(bench);
        pageFrame(bench, page);
    }
    Frames floor;
    Frames widgets;
    for (auto _ : state) {
        floor.add(floorFrame(bench));
        const Timing timing = pageFrame(bench, page);
        state.SetIterationTime(timing.wall / 1000);
        widgets.add(timing);
    }
    state.counters["heavy_ready_ms"] = ready;
    state.counters["wall_ms_median"] = median(widgets.wall);
    state.counters["wall_spread_pct"] = spreadPct(widgets.wall);
    state.counters["gui_cpu_ms_median"] = median(widgets.cpu);
    state.counters["floor_wall_ms_median"] = median(floor.wall);
    state.counters["floor_wall_spread_pct"] = spreadPct(floor.wall);
    state.counters["floor_gui_cpu_ms_median"] = median(floor.cpu);
    state.counters["wall_ratio"] = median(widgets.wall) / std::max(1e-9, median(floor.wall));
    state.counters["gui_cpu_ratio"] = median(widgets.cpu) / std::max(1e-9, median(floor.cpu));
}
BENCHMARK(BM_FirstFrame_Widgets)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);

// Memory per item of one kind: a page of 20 items (5 of the heavy kinds that start a helper
// process or a 3D scene), after its views stand, less the empty page.
void BM_MemoryPerItem(benchmark::State& state)
{
    Bench& bench = Bench::instance();
    if (!bench.ok()) {
        state.SkipWithError("no scene");
        return;
    }
    const int kind = int(state.range(0));
    const int count = (kind == 3 || kind == 4 || kind == 7 || kind == 11) ? 5 : 20;
    bench.show(bench.pageRoot());
    CPage* page = bench.makePage(count, kind);
    qint64 perItem = 0;
    for (auto _ : state) {
        bench.pageView()->setProperty("page", QVariant::fromValue<QObject*>(nullptr));
        bench.settle(500);
        const qint64 empty = pssOfTree(getpid());
        bench.pageView()->setProperty("page", QVariant::fromValue<QObject*>(page));
        bench.untilReady();
        bench.settle(500);
        perItem = (pssOfTree(getpid()) - empty) / count;
    }
    bench.pageView()->setProperty("page", QVariant::fromValue<QObject*>(nullptr));
    state.counters["kind"] = kind;
    state.counters["pss_kb_per_item"] = double(perItem);
}
BENCHMARK(BM_MemoryPerItem)->DenseRange(0, kKinds - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QtWebEngine::initialize();
    // Offscreen the scene graph draws in software; under a display (Xvfb) it uses OpenGL.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen"))
        qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QUILLORA_SERVICE_VIDEOEMBED", "http://127.0.0.1:9/embed/");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
