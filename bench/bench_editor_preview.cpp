// Preview in the player: the editor is frozen from the Preview command until the player has been
// started. The real window on the 20,000-item project of ProjectFill, opened from a .vxa with a
// clean stack, so that each Preview writes the package again and finds the previous player running.
// Timed: actionRun->trigger() until it returns, ten rounds, median; between rounds (untimed) the
// packing is awaited. Floor, interleaved: the core's saveToFile of the same model, close() of a
// player that the bench started and start of the player with the same eight arguments.
// Counters: floor_ms, preview_ms and their ratio.
#include "CAppPaths.h"
#include "CCacheController.h"
#include "CContentController.h"
#include "CEditor.h"
#include "CProject.h"
#include "CVariables.h"
#include "EditorBench.h"
#include "PendingOperation.h"
#include "ProjectFill.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QUndoStack>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

struct Bench
{
    QTemporaryDir work;
    std::unique_ptr<CEditor> editor;
    QString package;
    // The floor's own player.
    QProcess player;
};
Bench* g_bench = nullptr;

using EditorBench::await;
using EditorBench::median;
using EditorBench::modelFile;
using EditorBench::waitFor;

CCacheController* cache() { return g_bench->editor->cacheController(); }

bool editorIdle() { return EditorBench::editorIdle(g_bench->editor.get()); }

QString playerProgram() { return QCoreApplication::applicationDirPath() + QStringLiteral("/magazine"); }

QStringList previewArguments()
{
    CEditor* editor = g_bench->editor.get();
    return {modelFile(),
            QString::number(editor->previewWidth()),
            QString::number(editor->previewHeight()),
            editor->previewDeviceName(),
            QStringLiteral("2"),
            QStringLiteral("0"),
            QStringLiteral("2"),
            QStringLiteral("0;testFirebaseUserId;;;+123456789;Firebase;pushSampleId")};
}

qint64 floorPreview(CProject* project)
{
    QProcess& player = g_bench->player;
    QElapsedTimer clock;
    clock.start();
    if (!project->saveToFile(g_bench->work.filePath(QStringLiteral("floor.mgp")), false))
        return -1;
    if (player.processId() > 0)
        player.close();
    player.setProgram(playerProgram());
    player.setWorkingDirectory(QCoreApplication::applicationDirPath());
    player.setArguments(previewArguments());
    player.start(QIODevice::ReadWrite);
    return clock.elapsed();
}

qint64 roadPreview()
{
    CEditor* editor = g_bench->editor.get();
    if (!editor->undoStack()->isClean() || editor->projectFileName().isEmpty())
        return -1;
    QAction* run = editor->findChild<QAction*>(QStringLiteral("actionRun"));
    QElapsedTimer clock;
    clock.start();
    run->trigger();
    const qint64 elapsed = clock.elapsed();
    // Untimed: the packing that the Preview started ends before the next round.
    if (!waitFor(editorIdle))
        return -1;
    return editor->previewProcess().processId() > 0 ? elapsed : -1;
}

void BM_Preview(benchmark::State& state)
{
    CProject floorProject(nullptr, false);
    ProjectFill::fill(&floorProject);
    QVector<qint64> floors;
    QVector<qint64> roads;
    // The first round of each finds no running player: it is not counted.
    floorPreview(&floorProject);
    roadPreview();
    for (auto _ : state) {
        for (int round = 0; round < 10; ++round) {
            floors << floorPreview(&floorProject);
            roads << roadPreview();
        }
    }
    if (floors.contains(-1) || roads.contains(-1)) {
        state.SkipWithError("a step failed");
        return;
    }
    const qint64 f = median(floors);
    const qint64 r = median(roads);
    state.counters["floor_ms"] = double(f);
    state.counters["preview_ms"] = double(r);
    state.counters["ratio"] = f > 0 ? double(r) / double(f) : 0.0;
}
BENCHMARK(BM_Preview)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The project as a .vxa, opened through the editor's own road.
bool prepare()
{
    CEditor* editor = g_bench->editor.get();
    editor->undoStack()->clear();
    editor->project()->clearModel();
    ProjectFill::fill(editor->project());
    editor->project()->updatePagesCount();
    editor->magazine()->setSavedFormat(QCoreApplication::applicationVersion());
    g_bench->package = g_bench->work.filePath(QStringLiteral("Bench.vxa"));
    if (!editor->project()->saveToFile(modelFile(), false) || !await(cache()->saveCacheFile(g_bench->package)))
        return false;
    editor->openMagazine(g_bench->package);
    return waitFor([editor] { return editorIdle() && editor->currentPage(); }) && editor->undoStack()->isClean()
           && QFile::exists(playerProgram());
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
        qWarning("The benchmark project could not be made, or the player is not beside the benchmark.");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench.player.close();
    bench.editor.reset();
    CContentController::shutdown();
    return 0;
}
