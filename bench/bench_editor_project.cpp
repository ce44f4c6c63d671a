// The project-file roads against the core calls they stand on: the 20,000-item project of
// ProjectFill plus 20 MB of media, as a .vxa. One timed run of three interleaved pairs, medians.
// Counters (milliseconds) and ratios (road over floor):
// - open: cleanupCache + loadCacheFile + loadFromFile awaited here, against openMagazine until the
//   model reset has ended and the start page shows;
// - save: saveToFile + saveCacheFile, against one edit plus saveMagazine until the stack is clean;
// - load: a plain QXmlStreamReader pass over the project XML, against the core's loadFromFile;
// - autosave: the GUI-thread part of one autosave, against generateXmlContent alone;
// - play: entering play mode, one entry run (a block's opacity) and leaving it, which puts the
//   project back as the author left it, against generateXmlContent alone.
// Every pair is also timed in CPU time of the GUI thread (cpu_ratio): on a busy machine the wall
// clock counts the waits for a processor too. held_ratio: the time the road's GUI thread was held
// waiting for something else than a processor (another thread's work, a lock, the file), against
// the floor's wall time. Open and save do part of their work in other
// threads, so for them only the wall figures compare.
#include "BenchFiles.h"
#include "CAppPaths.h"
#include "CCacheController.h"
#include "CContentController.h"
#include "CEditor.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptsModel.h"
#include "CStyle.h"
#include "CSaveWorker.h"
#include "CVariables.h"
#include "EditorBench.h"
#include "PendingOperation.h"
#include "ProjectFill.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProgressDialog>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QXmlStreamReader>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>

namespace {

struct Bench
{
    QTemporaryDir work;
    std::unique_ptr<CEditor> editor;
    QString package;
    QByteArray xml;
};
Bench* g_bench = nullptr;

using EditorBench::await;
using EditorBench::median;
using EditorBench::modelFile;
using EditorBench::waitFor;

CCacheController* cache()
{
    return g_bench->editor->cacheController();
}

bool editorIdle() { return EditorBench::editorIdle(g_bench->editor.get()); }

// CPU time of the calling thread, in microseconds.
qint64 threadCpuUs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// How long the calling thread waited for a processor while it could run, in microseconds
// (the scheduler's own count): on a busy machine a step waits so, none of it the program's doing.
qint64 threadQueuedUs()
{
    QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    return stat.readAll().split(' ').value(1).toLongLong() / 1000;
}

// The GUI-thread CPU time of the last timed step, and the time the thread was held waiting for
// something else (another thread's work, a lock, the file): neither running nor queued for a
// processor. In microseconds.
qint64 g_lastCpuUs = 0;
qint64 g_lastHeldUs = 0;

// Times one step on the wall clock and in GUI-thread CPU time.
class StepClock
{
public:
    StepClock() : m_cpu(threadCpuUs()), m_queued(threadQueuedUs()) { m_wall.start(); }
    qint64 stop()
    {
        const qint64 wallUs = m_wall.nsecsElapsed() / 1000;
        g_lastCpuUs = threadCpuUs() - m_cpu;
        g_lastHeldUs = qMax<qint64>(0, wallUs - g_lastCpuUs - (threadQueuedUs() - m_queued));
        return m_wall.elapsed();
    }

private:
    QElapsedTimer m_wall;
    qint64 m_cpu;
    qint64 m_queued;
};

qint64 floorOpen()
{
    StepClock clock;
    CProject project(nullptr, false);
    if (!await(cache()->cleanupCache()) || !await(cache()->loadCacheFile(g_bench->package))
        || !project.loadFromFile(modelFile()))
        return -1;
    return clock.stop();
}

qint64 roadOpen()
{
    CEditor* editor = g_bench->editor.get();
    bool resetEnded = false;
    const auto ended = QObject::connect(editor->project(), &CProject::resetInProgressChanged, editor,
                                        [&resetEnded](bool inProgress) { resetEnded = resetEnded || !inProgress; });
    StepClock clock;
    editor->openMagazine(g_bench->package);
    const bool shown = waitFor([&] { return resetEnded && editorIdle() && editor->currentPage(); });
    QObject::disconnect(ended);
    const qint64 elapsed = clock.stop();
    return shown ? elapsed : -1;
}

qint64 floorSave(CProject* project)
{
    StepClock clock;
    const QString target = g_bench->work.filePath(QStringLiteral("floor.vxa"));
    if (!project->saveToFile(modelFile(), false) || !await(cache()->saveCacheFile(target)))
        return -1;
    return clock.stop();
}

qint64 roadSave()
{
    CEditor* editor = g_bench->editor.get();
    StepClock clock;
    editor->addPage();
    editor->saveMagazine();
    if (!waitFor([editor] { return editorIdle() && editor->undoStack()->isClean(); }))
        return -1;
    return clock.stop();
}

qint64 plainPass()
{
    StepClock clock;
    QXmlStreamReader reader(g_bench->xml);
    qint64 seen = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                seen += attribute.value().size();
        }
    }
    benchmark::DoNotOptimize(seen);
    const qint64 elapsed = clock.stop();
    return reader.hasError() ? -1 : elapsed;
}

qint64 coreLoad()
{
    StepClock clock;
    if (!g_bench->editor->project()->loadFromFile(modelFile()))
        return -1;
    const qint64 elapsed = clock.stop();
    waitFor(editorIdle);
    return elapsed;
}

qint64 generateOnly()
{
    StepClock clock;
    benchmark::DoNotOptimize(g_bench->editor->project()->generateXmlContent());
    return clock.stop();
}

// The GUI-thread part of one autosave: what privateDoAutosave does before the thread writes.
qint64 autosaveOnGuiThread()
{
    CSaveWorker* worker = g_bench->editor->saveWorker();
    worker->doAutosave();
    StepClock clock;
    worker->privateDoAutosave();
    const qint64 elapsed = clock.stop();
    // Let the write end before the next pair.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return elapsed;
}

// The page and block of the play road, and the entry the author made on them.
struct PlayStage
{
    CBase* page = nullptr;
    CBase* block = nullptr;
};

PlayStage playStage()
{
    CEditor* editor = g_bench->editor.get();
    PlayStage stage;
    CMagazine* magazine = editor->magazine();
    stage.page = magazine->childCount() > 1 ? magazine->childAt(1) : nullptr;
    stage.block = stage.page && stage.page->childCount() > 0 ? stage.page->childAt(0) : nullptr;
    if (!stage.block)
        return {};
    CScriptsModel panel;
    QObject::connect(&panel, &CScriptsModel::execCommand, editor, &CEditor::execCommand);
    panel.setMagazine(magazine);
    panel.setBase(stage.page);
    panel.addAction(stage.page, QStringLiteral("eventItemClicked"), stage.block, QStringLiteral("actionSetOpacity"),
                    {0.25});
    return stage;
}

qint64 roadPlay(const PlayStage& stage)
{
    CEditor* editor = g_bench->editor.get();
    const QVariant before = stage.block->style()->property("pageItemOpacity");
    StepClock clock;
    editor->setPlayMode(true);
    QMetaObject::invokeMethod(stage.page->scriptAdaptor(), "eventItemClicked", Qt::DirectConnection);
    const bool played = stage.block->style()->property("pageItemOpacity") != before;
    editor->setPlayMode(false);
    const qint64 elapsed = clock.stop();
    return played && stage.block->style()->property("pageItemOpacity") == before ? elapsed : -1;
}

void pairs(benchmark::State& state, const char* floorName, const std::function<qint64()>& floor, const char* roadName,
           const std::function<qint64()>& road)
{
    QVector<qint64> floors;
    QVector<qint64> roads;
    QVector<qint64> floorCpu;
    QVector<qint64> roadCpu;
    QVector<qint64> roadHeld;
    for (auto _ : state) {
        for (int run = 0; run < 3; ++run) {
            floors << floor();
            floorCpu << g_lastCpuUs;
            roads << road();
            roadCpu << g_lastCpuUs;
            roadHeld << g_lastHeldUs;
        }
    }
    if (floors.contains(-1) || roads.contains(-1)) {
        state.SkipWithError("a step failed");
        return;
    }
    const qint64 f = median(floors);
    const qint64 r = median(roads);
    state.counters[floorName] = double(f);
    state.counters[roadName] = double(r);
    state.counters["ratio"] = f > 0 ? double(r) / double(f) : 0.0;
    const qint64 fc = median(floorCpu);
    const qint64 rc = median(roadCpu);
    state.counters["cpu_ratio"] = fc > 0 ? double(rc) / double(fc) : 0.0;
    // The GUI thread held by the road's other threads or its locks, against the floor's wall.
    state.counters["held_ratio"] = f > 0 ? double(median(roadHeld)) / 1000.0 / double(f) : 0.0;
}

void BM_Open(benchmark::State& state)
{
    pairs(state, "floor_ms", floorOpen, "open_ms", roadOpen);
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_Save(benchmark::State& state)
{
    CProject floorProject(nullptr, false);
    ProjectFill::fill(&floorProject);
    pairs(state, "floor_ms", [&floorProject] { return floorSave(&floorProject); }, "save_ms", roadSave);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_Load(benchmark::State& state)
{
    pairs(state, "plain_ms", plainPass, "load_ms", coreLoad);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_Autosave(benchmark::State& state)
{
    // The editor makes its autosave worker at the first edit.
    CEditor* editor = g_bench->editor.get();
    if (!editor->saveWorker()) {
        editor->addPage();
        waitFor([editor] { return editor->saveWorker() != nullptr; });
    }
    pairs(state, "generate_ms", generateOnly, "autosave_ms", autosaveOnGuiThread);
}
BENCHMARK(BM_Autosave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_Play(benchmark::State& state)
{
    const PlayStage stage = playStage();
    if (!stage.block) {
        state.SkipWithError("the project has no block to play");
        return;
    }
    pairs(state, "generate_ms", generateOnly, "play_ms", [&stage] { return roadPlay(stage); });
}
BENCHMARK(BM_Play)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The project, its media and its .vxa, made once through the core.
bool prepare()
{
    CEditor* editor = g_bench->editor.get();
    editor->undoStack()->clear();
    editor->project()->clearModel();
    ProjectFill::fill(editor->project());
    editor->project()->updatePagesCount();
    editor->magazine()->setSavedFormat(QCoreApplication::applicationVersion());
    BenchFiles::writeRandomFile(CAppPaths::cachePath() + QStringLiteral("bench-media.bin"), qint64(20) << 20);
    g_bench->package = g_bench->work.filePath(QStringLiteral("Bench.vxa"));
    g_bench->xml = editor->project()->generateXmlContent();
    return editor->project()->saveToFile(modelFile(), false) && await(cache()->saveCacheFile(g_bench->package))
           && roadOpen() >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    Bench bench;
    g_bench = &bench;
    bench.editor = EditorBench::startEditor(bench.work.filePath(QStringLiteral("settings")));
    if (!prepare()) {
        qWarning("The benchmark project could not be made.");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench.editor.reset();
    CContentController::shutdown();
    return 0;
}
