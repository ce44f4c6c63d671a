// Start-up of the editor against its floor, both as a person starts them: a child process under
// the X server with a fresh home folder, five alternating runs each, medians.
// Timed from the launch:
//  - window: until the program's first top-level window is mapped (watched on the X server);
//  - ready: until the editor's "Startup finalized" checkpoint, against the floor's first frame.
// The floor (startup_floor) is a main window holding a Qt Quick view with one rectangle.
// Counters: both times of both programs, their ratios, and the editor's memory after start
// (proportional set size of the editor and its helper processes, MiB).
// QUILLORA_BENCH_EDITOR names another build of the editor to time against the same floor, e.g.
// an earlier commit's, for a before-and-after in one sitting.
#include "ProcessCost.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QVector>
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <memory>

namespace {

struct Run
{
    qint64 windowMs = -1;
    qint64 readyMs = -1;
    double pssMiB = 0;
};

qint64 median(QVector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

// Watches the X server for top-level windows being mapped.
class MapWatcher
{
public:
    MapWatcher()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~MapWatcher() { xcb_disconnect(m_connection); }

    bool valid() const { return !xcb_connection_has_error(m_connection); }

    // Drops the events of earlier runs.
    void drain()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            free(event);
    }

    // True once a window that is not a popup has been mapped on the root since the last call.
    bool mainWindowMapped()
    {
        bool mapped = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                mapped = mapped || (!map->override_redirect && map->event == m_root);
            }
            free(event);
        }
        return mapped;
    }

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
};

// Starts the program with a fresh home folder and times it until `readyLine` is written.
Run runOnce(MapWatcher& watcher, const QString& program, const QByteArray& readyLine, bool measureMemory)
{
    Run run;
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quillora.core.startup.debug=true"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    watcher.drain();
    QElapsedTimer clock;
    clock.start();
    process.start(program, QStringList());
    if (!process.waitForStarted())
        return run;
    QByteArray output;
    while (clock.elapsed() < 60000 && (run.windowMs < 0 || run.readyMs < 0)) {
        if (run.windowMs < 0 && watcher.mainWindowMapped())
            run.windowMs = clock.elapsed();
        if (run.readyMs < 0 && process.waitForReadyRead(1)) {
            output += process.readAll();
            if (output.contains(readyLine))
                run.readyMs = clock.elapsed();
        }
        if (process.state() == QProcess::NotRunning)
            break;
    }
    if (measureMemory && process.state() == QProcess::Running) {
        QThread::msleep(1000);
        run.pssMiB = ProcessCost::pssMiB(process.processId());
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return run;
}

void BM_EditorStartup(benchmark::State& state)
{
    const QString other = qEnvironmentVariable("QUILLORA_BENCH_EDITOR");
    const QString editor = other.isEmpty() ? QStringLiteral(QUILLORA_EDITOR_PROGRAM) : other;
    const QString floor = QStringLiteral(QUILLORA_STARTUP_FLOOR);
    MapWatcher watcher;
    if (!watcher.valid() || qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no X server: run under Xvfb (scripts/bench.sh does)");
        return;
    }
    QVector<qint64> editorWindow, editorReady, floorWindow, floorFrame;
    QVector<double> memory;
    for (auto _ : state) {
        for (int round = 0; round < 5; ++round) {
            const Run a = runOnce(watcher, editor, "Startup finalized", true);
            const Run b = runOnce(watcher, floor, "Floor first frame", false);
            if (a.windowMs < 0 || a.readyMs < 0 || b.windowMs < 0 || b.readyMs < 0) {
                state.SkipWithError("a program did not show its window or did not get ready in 60 s");
                return;
            }
            editorWindow << a.windowMs;
            editorReady << a.readyMs;
            floorWindow << b.windowMs;
            floorFrame << b.readyMs;
            memory << a.pssMiB;
        }
    }
    std::sort(memory.begin(), memory.end());
    const double eWindow = double(median(editorWindow));
    const double eReady = double(median(editorReady));
    const double fWindow = double(median(floorWindow));
    const double fFrame = double(median(floorFrame));
    state.counters["editor_window_ms"] = eWindow;
    state.counters["floor_window_ms"] = fWindow;
    state.counters["window_ratio"] = fWindow > 0 ? eWindow / fWindow : 0;
    state.counters["editor_finalized_ms"] = eReady;
    state.counters["floor_frame_ms"] = fFrame;
    state.counters["finalized_ratio"] = fFrame > 0 ? eReady / fFrame : 0;
    state.counters["editor_pss_mib"] = memory.isEmpty() ? 0 : memory.at(memory.size() / 2);
}
BENCHMARK(BM_EditorStartup)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
