// A project of real size taken down: a page of 20 mixed blocks made through the editor's own
// commands (seven texts, four galleries of one picture each added through the drop zone, three
// buttons, a slider, a text field, a table, a chart, a calendar and a number variable), duplicated
// with the tree's Duplicate to 10, 50, 100 and 200 pages, shown in the live view, saved, then
// replaced by File > Open of a small project. Per size, in the same run (milliseconds, MiB):
// - replace_ms against open_ms: the open of a project of one text with the large one just built
//   shown, against the open of the large project itself (replace_ratio; target at most 1);
// - reopened_replace_ms: the same replacement once the large project was opened from its file;
// - one_text_pss_mb after it against one_text_fresh_pss_mb, an editor started anew that opened the
//   project of one text (one_text_pss_ratio, for information: see below), and the heap of both
//   (one_text_heap_mb, one_text_fresh_heap_mb): the heap in use stays the same at every size while
//   the set size grows a little with the pages, the allocator's pages that a few live blocks
//   left scattered among the freed ones keep resident;
// - pss_mb once the large project, opened again, was replaced by the page of 20 alone, against
//   fresh_pss_mb, an editor started anew that opened that page (pss_ratio; target at most 1.2);
//   heap_mb and fresh_heap_mb: the allocator's blocks in use in both, which the free pages the
//   allocator keeps for the process do not blur;
// - undo_ms and redo_ms: processor time of the whole process (all threads) for undoing and redoing
//   one page duplicate, with the work that follows the step at once (the queued events, the live
//   view, the tree, the inspector): the median of several steps. What grows with the project waits
//   for the author to pause, and is done once for a whole run of steps: undo_pause_ms and
//   redo_pause_ms are that work after one step, the autosave (the whole project's XML, packed and
//   written) and, after a removal, the memory release (a collection and a trim of the whole heap).
//   run_undo_ms and run_redo_ms: the processor time per step of a run of six undos (then six
//   redos) at five a second, all that follows included: the pause's work shared out among them.
//
// The memory says whether the old project's memory comes back, so what the comparison holds
// besides it is kept out. Each size is measured in a process of its own (`--size <pages> ...`):
// one after another in one process, a size would find what the sizes before it left. And the small
// project uses the same kinds as the large one: a process cannot unload the libraries and the QML
// types that a chart, the controls, a calendar or a table load the first time one shows, so an
// editor that opened one text only would lack them for good, whatever the replacement gave back.
// Every open is started from the event loop, as the menu starts it: the scene gives the old page's
// views up with deleteLater(), which an open called from outside any loop would leave undone for
// good. The proportional set size also shares the libraries' pages out among all the processes
// that map them, so other programs running on the machine move it by several MiB; heap_mb does
// not move with them.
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
#include <QHash>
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

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

using EditorBench::saveAs;
using EditorBench::writePicture;
using EditorBench::waitFor;

// Long enough for what a step posts and the live view's frame, shorter than the wait of the
// memory release that a removal schedules.
constexpr int stepQuietMs = 300;
// Undo pressed five times a second.
constexpr int authorPaceMs = 200;
// The memory release's wait after a removal, and the frame and trim that end it.
constexpr int releaseRestMs = 1000;

struct Bench
{
    QTemporaryDir work;
    std::unique_ptr<CEditor> editor;
    QString small;
    QString onePage;
    QHash<QString, double> fresh;
    QHash<QString, double> freshOneText;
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

// Runs the event loop for `ms`; the wait blocks (no polling), so an idle wait costs nothing.
void runFor(int ms)
{
    QEventLoop quiet;
    QTimer::singleShot(ms, &quiet, &QEventLoop::quit);
    quiet.exec();
}

// The processor time of the whole process for `step` and what follows it at once (the queued
// events, the live view's frame, the tree); then, in `afterPauseMs`, what the editor does once
// the author pauses: the memory release that a removal schedules and the autosave, held until
// the step's own time is taken. Negative when no autosave came.
double stepCpuMs(const std::function<void()>& step, double* afterPauseMs)
{
    if (!settled())
        return -1;
    CSaveWorker* worker = editor()->saveWorker();
    worker->hold();
    const double before = ProcessCost::cpuMs();
    step();
    runFor(stepQuietMs);
    const double cost = ProcessCost::cpuMs() - before;
    bool saved = false;
    QEventLoop loop;
    QObject::connect(worker->autosaver(), &CAutosaver::saved, &loop, [&saved, &loop] {
        saved = true;
        loop.quit();
    }, Qt::QueuedConnection);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    giveUp.start(600000);
    const double pauseBefore = ProcessCost::cpuMs();
    worker->release();
    loop.exec();
    // What the write posted back, and the frame and trim that end a memory release.
    runFor(stepQuietMs);
    *afterPauseMs = ProcessCost::cpuMs() - pauseBefore;
    return saved ? cost : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values.at(values.size() / 2);
}

// The processor time of the whole process per step of a run of `count` steps at an author's
// pace, with all that the run causes until the editor rests again: the autosave once written,
// the memory release after removals with its frame and trim. Negative when the editor did not
// come to rest.
double runCpuMs(const std::function<void()>& step, int count)
{
    if (!settled())
        return -1;
    CSaveWorker* worker = editor()->saveWorker();
    const double before = ProcessCost::cpuMs();
    for (int i = 0; i < count; ++i) {
        step();
        runFor(authorPaceMs);
    }
    QElapsedTimer clock;
    clock.start();
    while (worker->isScheduled() && clock.elapsed() < 60000)
        runFor(50);
    // The write handed to the autosave thread; the call returns once it has run.
    QMetaObject::invokeMethod(worker->autosaver(), [] {}, Qt::BlockingQueuedConnection);
    // The memory release's wait after the last removal, its frame and its second trim.
    runFor(releaseRestMs);
    const double cost = ProcessCost::cpuMs() - before;
    return worker->isScheduled() ? -1 : cost / count;
}

struct StepCosts
{
    double undo = 0;
    double redo = 0;
    double undoPause = 0;
    double redoPause = 0;
    double runUndo = 0;
    double runRedo = 0;
};

// Undoes and redoes the last page duplicate `steps` times; the medians of each step and of what
// follows each once the author pauses, in milliseconds.
bool undoRedoCost(int steps, StepCosts* costs)
{
    QUndoStack* stack = editor()->undoStack();
    std::vector<double> undos;
    std::vector<double> redos;
    std::vector<double> undoPauses;
    std::vector<double> redoPauses;
    for (int i = 0; i < steps; ++i) {
        double undoPause = 0;
        double redoPause = 0;
        undos.push_back(stepCpuMs([stack] { stack->undo(); }, &undoPause));
        redos.push_back(stepCpuMs([stack] { stack->redo(); }, &redoPause));
        undoPauses.push_back(undoPause);
        redoPauses.push_back(redoPause);
        if (std::min(undos.back(), redos.back()) < 0)
            return false;
    }
    costs->undo = median(undos);
    costs->redo = median(redos);
    costs->undoPause = median(undoPauses);
    costs->redoPause = median(redoPauses);
    // Six duplicates undone one after another, then redone.
    constexpr int runSteps = 6;
    costs->runUndo = runCpuMs([stack] { stack->undo(); }, runSteps);
    costs->runRedo = runCpuMs([stack] { stack->redo(); }, runSteps);
    return costs->runUndo >= 0 && costs->runRedo >= 0;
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
    // As File > Open runs it: from the event loop, which deletes what the open gives up with
    // deleteLater() once the open returns to it.
    QTimer::singleShot(0, editor(), [path] { editor()->openMagazine(path); });
    const bool shown = waitFor([&resetEnded] { return resetEnded && idle() && editor()->currentPage(); });
    QObject::disconnect(ended);
    const qint64 elapsed = clock.elapsed();
    if (cpuMs)
        *cpuMs = threadCpuMs() - cpu;
    // The live view draws what was opened before the next step.
    QCoreApplication::processEvents();
    return shown ? elapsed : -1;
}

// The author's page on the project that is open: page 1 selected, its 20 blocks added one by one.
bool buildPage()
{
    editor()->setSelectedPath(QStringLiteral("1"));
    for (int i = 0; i < 4; ++i) {
        const int before = editor()->currentPage() ? editor()->currentPage()->childCount() : 0;
        editor()->setSelectedPath(QStringLiteral("1"));
        editor()->addDragFiles({QUrl::fromLocalFile(writePicture(g_bench->work.path(), i))});
        if (!waitFor([before] { return idle() && editor()->magazine()->childAt(1)->childCount() > before; }))
            return false;
    }
    const QVector<EditorBench::BlockKind> kinds = {
        {CBlock::DelegateArticle, "", 7},  {CBlock::DelegateControls, "Button", 3},
        {CBlock::DelegateControls, "Slider", 1}, {CBlock::DelegateControls, "TextField", 1},
        {CBlock::DelegateTable, "", 1},    {CBlock::DelegateCharts, "", 1},
        {CBlock::DelegateCalendar, "", 1}, {CBlock::DelegateVarNumber, "", 1}};
    return EditorBench::addBlocksToFirstPage(editor(), kinds, 20, idle);
}

bool duplicateTo(int pages) { return EditorBench::duplicateFirstPageTo(editor(), pages, idle); }

// The editor's memory once what the last open left behind (the old items' deletions, the release
// after a reset) has run: the same wait in every process measured.
void settleMemory()
{
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The allocator's blocks in use, in MiB: what the process holds, without the free pages it keeps.
double heapMiB()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
#else
    return 0;
#endif
}

// The counters a child process reports, one `counter <name> <value>` line each.
void report(const char* name, double value) { printf("counter %s %.3f\n", name, value); }

// Starts this program with `arguments` in a cache and data folder of its own (the session lock
// keeps a second editor out of another's cache) and reads the counters it reports; empty when it
// failed.
QHash<QString, double> runChild(const QString& name, const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), g_bench->work.filePath(name + QStringLiteral("-cache")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), g_bench->work.filePath(name + QStringLiteral("-data")));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QHash<QString, double> counters;
    if (!child.waitForFinished(1800000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return counters;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() == 3 && words.at(0) == "counter")
            counters.insert(QString::fromLatin1(words.at(1)), words.at(2).toDouble());
    }
    return counters;
}

double ratio(double part, double whole) { return whole > 0 ? part / whole : 0.0; }

void BM_Replace(benchmark::State& state)
{
    const int pages = int(state.range(0));
    QHash<QString, double> counters;
    for (auto _ : state) {
        counters = runChild(QStringLiteral("size%1").arg(pages),
                            {QStringLiteral("--size"), QString::number(pages), g_bench->onePage, g_bench->small});
    }
    if (counters.isEmpty()) {
        state.SkipWithError("the replacement could not be measured");
        return;
    }
    for (auto it = counters.cbegin(); it != counters.cend(); ++it)
        state.counters[it.key().toStdString()] = it.value();
    state.counters["fresh_pss_mb"] = g_bench->fresh.value(QStringLiteral("pss_mb"));
    state.counters["fresh_heap_mb"] = g_bench->fresh.value(QStringLiteral("heap_mb"));
    state.counters["pss_ratio"] = ratio(counters.value(QStringLiteral("pss_mb")), g_bench->fresh.value(QStringLiteral("pss_mb")));
    state.counters["replace_ratio"] = ratio(counters.value(QStringLiteral("replace_ms")), counters.value(QStringLiteral("open_ms")));
    state.counters["one_text_fresh_pss_mb"] = g_bench->freshOneText.value(QStringLiteral("pss_mb"));
    state.counters["one_text_fresh_heap_mb"] = g_bench->freshOneText.value(QStringLiteral("heap_mb"));
    state.counters["one_text_pss_ratio"] = ratio(counters.value(QStringLiteral("one_text_pss_mb")),
                                                 g_bench->freshOneText.value(QStringLiteral("pss_mb")));
}
BENCHMARK(BM_Replace)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The small project of one text, and the page of 20 that the sizes start from and that replaces
// them.
bool prepare()
{
    g_bench->small = g_bench->work.filePath(QStringLiteral("small.vxa"));
    g_bench->onePage = g_bench->work.filePath(QStringLiteral("onepage.vxa"));
    CEditorContentModel* model = editor()->contentModel();
    model->insertItem(QModelIndex(), new CPage(QStringLiteral("Navigation")), 0);
    model->insertItem(QModelIndex(), new CPage(QStringLiteral("Page 1")), 1);
    editor()->setSelectedPath(QStringLiteral("1"));
    editor()->addBlock(CBlock::DelegateArticle);
    if (!waitFor(idle) || !saveAs(editor(), g_bench->small))
        return false;
    // The text goes again: the page of 20 starts empty.
    editor()->undoStack()->undo();
    return buildPage() && saveAs(editor(), g_bench->onePage);
}

// One size in this process: the page of 20 opened and duplicated to `pages` pages, its undo and
// redo, then the replacements and the memory after them.
int runSize(int pages, const QString& onePage, const QString& small)
{
    QTemporaryDir settings;
    g_bench->editor = EditorBench::startShownEditor(settings.path());
    StepCosts steps;
    double replaceCpu = 0;
    double openCpu = 0;
    const QString large = g_bench->work.filePath(QStringLiteral("large%1.vxa").arg(pages));
    const bool measured = [&] {
        if (openAndWait(onePage) < 0 || !duplicateTo(pages)) {
            qWarning("The project could not be built.");
            return false;
        }
        if (!undoRedoCost(5, &steps)) {
            qWarning("An undo or redo did not end in an autosave.");
            return false;
        }
        if (!waitFor(idle) || !saveAs(editor(), large)) {
            qWarning("The project could not be saved.");
            return false;
        }
        const qint64 replaceMs = openAndWait(small, &replaceCpu);
        const qint64 openMs = openAndWait(large, &openCpu);
        const qint64 reopenedReplaceMs = openAndWait(small);
        if (replaceMs < 0 || openMs < 0 || reopenedReplaceMs < 0) {
            qWarning("An open did not end.");
            return false;
        }
        settleMemory();
        report("one_text_pss_mb", ProcessCost::pssMiB(QCoreApplication::applicationPid()));
        report("one_text_heap_mb", heapMiB());
        // The memory proper: the large project replaced by the page of 20.
        if (openAndWait(large) < 0 || openAndWait(onePage) < 0) {
            qWarning("The page of 20 could not replace the large project.");
            return false;
        }
        settleMemory();
        report("pss_mb", ProcessCost::pssMiB(QCoreApplication::applicationPid()));
        report("heap_mb", heapMiB());
        report("pages", pages);
        report("replace_ms", double(replaceMs));
        report("open_ms", double(openMs));
        report("replace_cpu_ms", replaceCpu);
        report("open_cpu_ms", openCpu);
        report("reopened_replace_ms", double(reopenedReplaceMs));
        report("undo_ms", steps.undo);
        report("redo_ms", steps.redo);
        report("undo_pause_ms", steps.undoPause);
        report("redo_pause_ms", steps.redoPause);
        report("run_undo_ms", steps.runUndo);
        report("run_redo_ms", steps.runRedo);
        return true;
    }();
    EditorBench::stopShownEditor(g_bench->editor);
    return measured ? 0 : 1;
}

int runFresh(const QString& path)
{
    QTemporaryDir settings;
    g_bench->editor = EditorBench::startShownEditor(settings.path());
    const bool opened = openAndWait(path) >= 0;
    // What the live view makes of the page is part of the editor's memory.
    settleMemory();
    if (opened) {
        report("pss_mb", ProcessCost::pssMiB(QCoreApplication::applicationPid()));
        report("heap_mb", heapMiB());
    }
    EditorBench::stopShownEditor(g_bench->editor);
    return opened ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    EditorBench::drawInSoftwareWithoutDisplay();
    Bench bench;
    g_bench = &bench;
    if (argc == 3 && QByteArray(argv[1]) == "--fresh")
        return runFresh(QString::fromLocal8Bit(argv[2]));
    if (argc == 5 && QByteArray(argv[1]) == "--size")
        return runSize(QByteArray(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    bench.editor = EditorBench::startShownEditor(bench.work.filePath(QStringLiteral("settings")));
    const bool prepared = prepare();
    // The sizes and the fresh editors run in processes of their own.
    EditorBench::stopShownEditor(bench.editor);
    if (!prepared) {
        qWarning("The benchmark's projects could not be made.");
        return 1;
    }
    bench.fresh = runChild(QStringLiteral("fresh"), {QStringLiteral("--fresh"), bench.onePage});
    bench.freshOneText = runChild(QStringLiteral("fresh-one-text"), {QStringLiteral("--fresh"), bench.small});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
