// A project of real size taken down: a page of 20 mixed blocks made through the editor's own
// commands (seven texts, four galleries of one picture each added through the drop zone, three
// buttons, a slider, a text field, a table, a chart, a calendar and a number variable), duplicated
// with the tree's Duplicate to 10, 50, 100 and 200 pages, shown in the live view, saved, then
// replaced by File > Open of a small project. Per size, in the same run (milliseconds, MiB):
// - replace_ms against open_ms: the open of the small project with the large one just built shown,
//   against the open of the large project itself (replace_ratio; target at most 1);
// - reopened_replace_ms: the same replacement once the large project was opened from its file;
// - pss_mb after the replacements against fresh_pss_mb, an editor started anew in its own process
//   that opened the small project (pss_ratio; target at most 1.2);
// - undo_ms and redo_ms: processor time of the whole process (all threads) for undoing and redoing
//   one page duplicate, with all the work the step leaves behind until the editor is idle again (the
//   queued events, the live view, the tree and the autosave the step scheduled, written): the median
//   of several steps. autosave_ms: the same for an autosave alone, asked for with no edit: the part
//   of a step that is the autosave and the idle editor around it.
//
// The program run as `bench_editor_replace --fresh <project.vxa>` is that fresh editor: it opens the
// project and prints its own memory.
#include "ProcessCost.h"
#include "CAppPaths.h"
#include "CBlock.h"
#include "CCacheController.h"
#include "CContentController.h"
#include "CEditor.h"
#include "CEditorContentModel.h"
#include "CEditorDataProcessor.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CSaveWorker.h"
#include "CVariables.h"
#include "EditorBench.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

using EditorBench::waitFor;

struct Bench
{
    QTemporaryDir work;
    std::unique_ptr<CEditor> editor;
    QString small;
    QString onePage;
    double freshPss = 0;
};
Bench* g_bench = nullptr;

CEditor* editor() { return g_bench->editor.get(); }

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

bool idle() { return EditorBench::editorIdle(editor()) && !editor()->dataProcessor()->isBusy(); }

// No autosave gathering, none waiting in the autosave thread, nothing loading or saving.
bool settled()
{
    CSaveWorker* worker = editor()->saveWorker();
    if (!worker || !worker->autosaver() || !waitFor([worker] { return idle() && !worker->isScheduled(); }))
        return false;
    // An empty call behind the queued writes: it returns when they all have run.
    QMetaObject::invokeMethod(worker->autosaver(), [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::processEvents();
    return true;
}

// The processor time of the whole process for `step` and what it causes until the editor is idle
// again: the autosave the step scheduled gathers for a while, so by the time it has been written
// the queued events, the live view's updates and the tree have had their turn. The wait blocks
// (no polling), so an idle wait costs nothing. Negative when no autosave came.
double stepCpuMs(const std::function<void()>& step)
{
    if (!settled())
        return -1;
    CSaveWorker* worker = editor()->saveWorker();
    bool saved = false;
    QEventLoop loop;
    QObject::connect(worker->autosaver(), &CAutosaver::saved, &loop, [&saved, &loop] {
        saved = true;
        loop.quit();
    }, Qt::QueuedConnection);
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    const double before = ProcessCost::cpuMs();
    step();
    loop.exec();
    // What the write posted back to this thread.
    QCoreApplication::processEvents();
    const double cost = ProcessCost::cpuMs() - before;
    return saved ? cost : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values.at(values.size() / 2);
}

// Undoes and redoes the last page duplicate `steps` times, and asks for as many autosaves alone;
// the medians of each, in milliseconds.
bool undoRedoCost(int steps, double* undoMs, double* redoMs, double* autosaveMs)
{
    QUndoStack* stack = editor()->undoStack();
    std::vector<double> undos;
    std::vector<double> redos;
    std::vector<double> autosaves;
    for (int i = 0; i < steps; ++i) {
        undos.push_back(stepCpuMs([stack] { stack->undo(); }));
        redos.push_back(stepCpuMs([stack] { stack->redo(); }));
        autosaves.push_back(stepCpuMs([] { editor()->saveWorker()->doAutosave(); }));
        if (std::min({undos.back(), redos.back(), autosaves.back()}) < 0)
            return false;
    }
    *undoMs = median(undos);
    *redoMs = median(redos);
    *autosaveMs = median(autosaves);
    return true;
}

// Opens `path` as File > Open does and waits until its start page shows; the wall time, or -1.
qint64 openAndWait(const QString& path, double* cpuMs = nullptr)
{
    bool resetEnded = false;
    const auto ended = QObject::connect(editor()->project(), &CProject::resetInProgressChanged, editor(),
                                        [&resetEnded](bool inProgress) { resetEnded = resetEnded || !inProgress; });
    const double cpu = threadCpuMs();
    QElapsedTimer clock;
    clock.start();
    editor()->openMagazine(path);
    const bool shown = waitFor([] { return idle() && editor()->currentPage(); }) && resetEnded;
    QObject::disconnect(ended);
    const qint64 elapsed = clock.elapsed();
    if (cpuMs)
        *cpuMs = threadCpuMs() - cpu;
    // The live view draws what was opened before the next step.
    QCoreApplication::processEvents();
    return shown ? elapsed : -1;
}

QString modelFile() { return CAppPaths::cachePath() + CVariables::magazineFilename(); }

// Saves the open project as `path` through the save road's core: the model, then the package.
bool saveAs(const QString& path)
{
    editor()->magazine()->setSavedFormat(QCoreApplication::applicationVersion());
    return editor()->project()->saveToFile(modelFile(), false)
           && EditorBench::await(editor()->cacheController()->saveCacheFile(path));
}

QString writePicture(int index)
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((index * 70) % 360, 160, 220));
    QPainter painter(&image);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(index));
    painter.end();
    const QString path = g_bench->work.filePath(QStringLiteral("picture%1.jpg").arg(index));
    image.save(path, "JPEG", 80);
    return path;
}

// The author's page on the project that is open: page 1 selected, its 20 blocks added one by one.
bool buildPage()
{
    editor()->setSelectedPath(QStringLiteral("1"));
    for (int i = 0; i < 4; ++i) {
        const int before = editor()->currentPage() ? editor()->currentPage()->childCount() : 0;
        editor()->setSelectedPath(QStringLiteral("1"));
        editor()->addDragFiles({QUrl::fromLocalFile(writePicture(i))});
        if (!waitFor([before] { return idle() && editor()->magazine()->childAt(1)->childCount() > before; }))
            return false;
    }
    struct Kind
    {
        CBlock::DelegateEnum type;
        const char* subType;
        int count;
    };
    const Kind kinds[] = {{CBlock::DelegateArticle, "", 7},  {CBlock::DelegateControls, "Button", 3},
                          {CBlock::DelegateControls, "Slider", 1}, {CBlock::DelegateControls, "TextField", 1},
                          {CBlock::DelegateTable, "", 1},    {CBlock::DelegateCharts, "", 1},
                          {CBlock::DelegateCalendar, "", 1}, {CBlock::DelegateVarNumber, "", 1}};
    for (const Kind& kind : kinds) {
        for (int i = 0; i < kind.count; ++i) {
            editor()->setSelectedPath(QStringLiteral("1"));
            editor()->addBlock(kind.type, QLatin1String(kind.subType));
            if (!waitFor(idle))
                return false;
        }
    }
    return editor()->magazine()->childAt(1)->childCount() == 20;
}

// Duplicates page 1 with the tree's Duplicate until the project has `pages` pages besides the master.
bool duplicateTo(int pages)
{
    while (editor()->magazine()->childCount() - 1 < pages) {
        editor()->setSelectedPath(QStringLiteral("1"));
        editor()->duplicateItem();
        QCoreApplication::processEvents();
    }
    return waitFor(idle);
}

void BM_Replace(benchmark::State& state)
{
    const int pages = int(state.range(0));
    double undoMs = 0;
    double redoMs = 0;
    double autosaveMs = 0;
    qint64 replaceMs = -1;
    qint64 openMs = -1;
    qint64 reopenedReplaceMs = -1;
    double replaceCpu = 0;
    double openCpu = 0;
    double pss = 0;
    const QString large = g_bench->work.filePath(QStringLiteral("large%1.vxa").arg(pages));
    for (auto _ : state) {
        if (openAndWait(g_bench->onePage) < 0 || !duplicateTo(pages)) {
            state.SkipWithError("the project could not be built");
            return;
        }
        if (!undoRedoCost(5, &undoMs, &redoMs, &autosaveMs)) {
            state.SkipWithError("an undo or redo did not end in an autosave");
            return;
        }
        if (!waitFor(idle) || !saveAs(large)) {
            state.SkipWithError("the project could not be saved");
            return;
        }
        replaceMs = openAndWait(g_bench->small, &replaceCpu);
        openMs = openAndWait(large, &openCpu);
        reopenedReplaceMs = openAndWait(g_bench->small);
        pss = ProcessCost::pssMiB(QCoreApplication::applicationPid());
    }
    if (replaceMs < 0 || openMs < 0 || reopenedReplaceMs < 0) {
        state.SkipWithError("an open did not end");
        return;
    }
    state.counters["pages"] = pages;
    state.counters["replace_ms"] = double(replaceMs);
    state.counters["open_ms"] = double(openMs);
    state.counters["replace_ratio"] = openMs > 0 ? double(replaceMs) / double(openMs) : 0.0;
    state.counters["replace_cpu_ms"] = replaceCpu;
    state.counters["open_cpu_ms"] = openCpu;
    state.counters["reopened_replace_ms"] = double(reopenedReplaceMs);
    state.counters["pss_mb"] = pss;
    state.counters["fresh_pss_mb"] = g_bench->freshPss;
    state.counters["pss_ratio"] = g_bench->freshPss > 0 ? pss / g_bench->freshPss : 0.0;
    state.counters["undo_ms"] = undoMs;
    state.counters["redo_ms"] = redoMs;
    state.counters["autosave_ms"] = autosaveMs;
}
BENCHMARK(BM_Replace)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The small project (one page with one text) and the one-page project the sizes start from.
bool prepare()
{
    g_bench->small = g_bench->work.filePath(QStringLiteral("small.vxa"));
    g_bench->onePage = g_bench->work.filePath(QStringLiteral("onepage.vxa"));
    CEditorContentModel* model = editor()->contentModel();
    model->insertItem(QModelIndex(), new CPage(QStringLiteral("Navigation")), 0);
    model->insertItem(QModelIndex(), new CPage(QStringLiteral("Page 1")), 1);
    editor()->setSelectedPath(QStringLiteral("1"));
    editor()->addBlock(CBlock::DelegateArticle);
    if (!waitFor(idle) || !saveAs(g_bench->small))
        return false;
    // The text goes again: the page of 20 starts empty.
    editor()->undoStack()->undo();
    return buildPage() && saveAs(g_bench->onePage);
}

// The memory of an editor started anew that opened `path`, measured in its own process.
double freshPss(const QString& path)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A cache folder of its own: the session lock keeps a second editor out of this one's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), g_bench->work.filePath(QStringLiteral("fresh-cache")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), g_bench->work.filePath(QStringLiteral("fresh-data")));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--fresh"), path});
    if (!child.waitForFinished(600000))
        return 0;
    return child.readAllStandardOutput().trimmed().toDouble();
}

int runFresh(const QString& path)
{
    QTemporaryDir settings;
    Bench bench;
    g_bench = &bench;
    bench.editor = EditorBench::startShownEditor(settings.path());
    const bool opened = openAndWait(path) >= 0;
    // What the live view makes of the page is part of the editor's memory.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const double pss = ProcessCost::pssMiB(QCoreApplication::applicationPid());
    EditorBench::stopShownEditor(bench.editor);
    if (!opened)
        return 1;
    printf("%.1f\n", pss);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    EditorBench::drawInSoftwareWithoutDisplay();
    if (argc == 3 && QByteArray(argv[1]) == "--fresh")
        return runFresh(QString::fromLocal8Bit(argv[2]));
    Bench bench;
    g_bench = &bench;
    bench.editor = EditorBench::startShownEditor(bench.work.filePath(QStringLiteral("settings")));
    if (!prepare()) {
        qWarning("The benchmark's projects could not be made.");
        return 1;
    }
    bench.freshPss = freshPss(bench.small);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    EditorBench::stopShownEditor(bench.editor);
    return 0;
}
