// Pages of a project of real size shown one after another: a page of 20 mixed blocks made through
// the editor's own commands (seven texts, four galleries of one picture each added through the drop
// zone, three buttons, a slider, a text field, a table, a chart, a calendar and a number variable),
// duplicated with the tree's Duplicate to 10, 50, 100 and 200 pages and saved. Its floor is the same
// project of plain blocks: seven texts and thirteen variables' blocks, which show only their frame. Per size, in
// the same run (processor time of the whole process, the software scene graph; milliseconds, MiB):
// - open_cpu_ms against floor_open_cpu_ms: selecting a page in the tree until the live view shows
//   all its blocks' views, averaged over the pages opened one after another after the first ten,
//   which also compile the views and fill the engine's caches (open_ratio);
// - open_kept_kb: the memory (PSS) each page opened after the tenth kept, up to the 30th, once
//   the engine's collector has run;
// - turn_cpu_ms against floor_turn_cpu_ms: the player (the program's own start-up, in a child
//   process) turning the saved package's pages with the Right key every 0.5 s, per turn
//   (turn_ratio); turn_shown is the share of the turns whose page showed in time.
//
// The program run as `bench_player_turns --player <package> <turns>` is that player: it prints
// its processor time per turn and the share of the turns shown.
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
#include "CQuickView.h"
#include "CVariables.h"
#include "EditorBench.h"
#include "PlayerApplication.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>

namespace {

using EditorBench::saveAs;
using EditorBench::writePicture;
using EditorBench::waitFor;

// Runs the event loop until `done`, asking every 10 ms: the process sleeps between events, so
// that its processor time is what the program spent. False after ten minutes.
bool settleUntil(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer clock;
    clock.start();
    bool reached = done();
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        reached = done();
        if (reached || clock.elapsed() > 600000)
            loop.quit();
    });
    if (!reached) {
        poll.start(10);
        loop.exec();
    }
    return reached;
}

// Runs the event loop for `ms` milliseconds without spinning.
void settleFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Pages opened in the editor per size, and turns in the player.
constexpr int kOpens = 30;
constexpr int kTurns = 12;
// The opens after which the memory kept is counted: the first ones fill the engine's caches.
constexpr int kWarmOpens = 10;

struct Bench
{
    QTemporaryDir work;
    std::unique_ptr<CEditor> editor;
    QString mixedPage;
    QString plainPage;
};
Bench* g_bench = nullptr;

CEditor* editor() { return g_bench->editor.get(); }

bool idle() { return EditorBench::editorIdle(editor()) && !editor()->dataProcessor()->isBusy(); }

bool openAndWait(const QString& path)
{
    editor()->openMagazine(path);
    return waitFor([] { return idle() && editor()->currentPage() && !editor()->project()->isResetInProgress(); });
}

// Page 1 of the open project, its blocks added one by one as the author adds them: `pictures`
// galleries through the drop zone, then `kinds`.
bool buildPage(int pictures, const QVector<EditorBench::BlockKind>& kinds)
{
    for (int i = 0; i < pictures; ++i) {
        const int before = editor()->magazine()->childAt(1)->childCount();
        editor()->setSelectedPath(QStringLiteral("1"));
        editor()->addDragFiles({QUrl::fromLocalFile(writePicture(g_bench->work.path(), i))});
        if (!waitFor([before] { return idle() && editor()->magazine()->childAt(1)->childCount() > before; }))
            return false;
    }
    return EditorBench::addBlocksToFirstPage(editor(), kinds, 20, idle);
}

bool duplicateTo(int pages) { return EditorBench::duplicateFirstPageTo(editor(), pages, idle); }

// The two one-page projects the sizes start from: the mixed page and its floor of plain blocks.
bool prepare()
{
    g_bench->mixedPage = g_bench->work.filePath(QStringLiteral("mixed.vxa"));
    g_bench->plainPage = g_bench->work.filePath(QStringLiteral("plain.vxa"));
    CEditorContentModel* model = editor()->contentModel();
    model->insertItem(QModelIndex(), new CPage(QStringLiteral("Navigation")), 0);
    model->insertItem(QModelIndex(), new CPage(QStringLiteral("Page 1")), 1);
    const QVector<EditorBench::BlockKind> mixed = {{CBlock::DelegateArticle, "", 7},  {CBlock::DelegateControls, "Button", 3},
                                 {CBlock::DelegateControls, "Slider", 1}, {CBlock::DelegateControls, "TextField", 1},
                                 {CBlock::DelegateTable, "", 1},    {CBlock::DelegateCharts, "", 1},
                                 {CBlock::DelegateCalendar, "", 1}, {CBlock::DelegateVarNumber, "", 1}};
    if (!buildPage(4, mixed) || !saveAs(editor(), g_bench->mixedPage))
        return false;
    while (editor()->magazine()->childAt(1)->childCount() > 0)
        editor()->undoStack()->undo();
    if (!waitFor(idle))
        return false;
    // A variable's block draws its frame and nothing in it in play (a chip with its name while
    // editing).
    const QVector<EditorBench::BlockKind> plain = {{CBlock::DelegateArticle, "", 7}, {CBlock::DelegateVarNumber, "", 13}};
    return buildPage(0, plain) && saveAs(editor(), g_bench->plainPage);
}

// The items under `item` in the scene, which the repeaters make without an owner among them.
void sceneItems(QQuickItem* item, QList<QQuickItem*>& found)
{
    for (QQuickItem* child : item->childItems()) {
        found.append(child);
        sceneItems(child, found);
    }
}

// The live view shows the current page with every block's view made.
bool pageShown()
{
    QQuickView* view = CContentController::view();
    auto* page = view && view->rootObject() ? view->rootObject()->findChild<QQuickItem*>(QStringLiteral("livePage"))
                                            : nullptr;
    if (!page || !idle() || page->property("page").value<QObject*>() != editor()->currentPage())
        return false;
    QList<QQuickItem*> items;
    sceneItems(page, items);
    int blocks = 0;
    for (QQuickItem* item : qAsConst(items)) {
        if (item->objectName().startsWith(QLatin1String("pageItem_")))
            ++blocks;
        else if (item->objectName() == QLatin1String("busyFrame") && item->isVisible())
            return false;
        else if (item->objectName() == QLatin1String("contentLoader") && item->property("status").toInt() != 1)
            return false;
    }
    return blocks >= editor()->currentPage()->childCount();
}

// The memory (PSS) once what the pages let go is gone: the engine's collector has run, the views
// deleted later are deleted and the allocator has given its free pages back.
double settledPss()
{
    CContentController::m_instance->qmlEngine()->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    return ProcessCost::pssMiB(QCoreApplication::applicationPid());
}

struct Opens
{
    double cpuMs = 0;
    double keptKb = 0;
};

// Opens the pages of the open project from the tree one after another, each until its views
// stand.
Opens openPages(int pages)
{
    Opens result;
    // Round the pages again on a small project: a page opened again keeps nothing more either.
    const int opens = kOpens;
    double cpu = 0;
    double pssWarm = 0;
    for (int i = 0; i < opens; ++i) {
        const QString path = QString::number(1 + (i % pages));
        const double start = ProcessCost::cpuMs();
        // Selected in the tree and opened, as its double click or Open page does.
        editor()->setSelectedPath(path);
        editor()->openPage();
        if (!settleUntil(pageShown)) {
            result.cpuMs = -1;
            break;
        }
        if (i >= kWarmOpens)
            cpu += ProcessCost::cpuMs() - start;
        if (i == kWarmOpens - 1)
            pssWarm = settledPss();
    }
    if (result.cpuMs < 0)
        return result;
    result.cpuMs = cpu / (opens - kWarmOpens);
    result.keptKb = (settledPss() - pssWarm) * 1024 / (opens - kWarmOpens);
    return result;
}

struct Turns
{
    double cpuMs = -1;
    double shown = 0;
};

// The player turning the pages of `package`, in a process of its own.
Turns turnPages(const QString& package, int turns)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), g_bench->work.filePath(QStringLiteral("player-cache")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), g_bench->work.filePath(QStringLiteral("player-data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), g_bench->work.filePath(QStringLiteral("player-config")));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--player"), package, QString::number(turns)});
    Turns result;
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return result;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    result.cpuMs = fields.value(0).toDouble();
    result.shown = fields.value(1).toDouble();
    return result;
}

void BM_PagesShown(benchmark::State& state)
{
    const int pages = int(state.range(0));
    Opens mixedOpens;
    Opens plainOpens;
    Turns mixedTurns;
    Turns plainTurns;
    for (auto _ : state) {
        const QString mixed = g_bench->work.filePath(QStringLiteral("mixed%1.vxa").arg(pages));
        const QString plain = g_bench->work.filePath(QStringLiteral("plain%1.vxa").arg(pages));
        if (!openAndWait(g_bench->plainPage) || !duplicateTo(pages) || !saveAs(editor(), plain)) {
            state.SkipWithError("the floor project could not be built");
            return;
        }
        plainOpens = openPages(pages);
        if (!openAndWait(g_bench->mixedPage) || !duplicateTo(pages) || !saveAs(editor(), mixed)) {
            state.SkipWithError("the project could not be built");
            return;
        }
        mixedOpens = openPages(pages);
        const int turns = qMin(kTurns, pages - 1);
        plainTurns = turnPages(plain, turns);
        mixedTurns = turnPages(mixed, turns);
    }
    if (mixedOpens.cpuMs < 0 || plainOpens.cpuMs < 0) {
        state.SkipWithError("a page did not show in the editor");
        return;
    }
    if (mixedTurns.cpuMs < 0 || plainTurns.cpuMs < 0) {
        state.SkipWithError("the player did not turn the pages");
        return;
    }
    state.counters["pages"] = pages;
    state.counters["open_cpu_ms"] = mixedOpens.cpuMs;
    state.counters["floor_open_cpu_ms"] = plainOpens.cpuMs;
    state.counters["open_ratio"] = mixedOpens.cpuMs / qMax(0.001, plainOpens.cpuMs);
    state.counters["open_kept_kb"] = mixedOpens.keptKb;
    state.counters["floor_open_kept_kb"] = plainOpens.keptKb;
    state.counters["turn_cpu_ms"] = mixedTurns.cpuMs;
    state.counters["floor_turn_cpu_ms"] = plainTurns.cpuMs;
    state.counters["turn_ratio"] = mixedTurns.cpuMs / qMax(0.001, plainTurns.cpuMs);
    state.counters["turn_shown"] = mixedTurns.shown;
}
BENCHMARK(BM_PagesShown)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The player as its main() starts it, turning `turns` pages with the Right key every 0.5 s.
int runPlayer(QApplication& app, const QString& package, int turns)
{
    CContentController::prepare(&app, CContentController::Player);
    int code = 0;
    double perTurn = 0;
    double shown = 0;
    {
        PlayerApplication player(&app);
        code = player.start({QCoreApplication::applicationFilePath(), package});
        CContentController* controller = CContentController::m_instance;
        if (code == 0 && !settleUntil([controller] { return controller->currentPageNumber() >= 1; }))
            code = 1;
        if (code == 0) {
            // The start settles: the first page's views and the window's size.
            settleFor(1500);
            const int first = controller->currentPageNumber();
            int reached = 0;
            const double start = ProcessCost::cpuMs();
            for (int i = 0; i < turns; ++i) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
                QCoreApplication::sendEvent(player.view(), &press);
                QCoreApplication::sendEvent(player.view(), &release);
                settleFor(500);
                if (controller->currentPageNumber() == first + i + 1 && !controller->pageChangingInProgress())
                    ++reached;
            }
            perTurn = (ProcessCost::cpuMs() - start) / turns;
            shown = double(reached) / turns;
        }
    }
    CContentController::shutdown();
    if (code != 0)
        return 1;
    printf("%.1f %.2f\n", perTurn, shown);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    EditorBench::drawInSoftwareWithoutDisplay();
    if (argc == 4 && QByteArray(argv[1]) == "--player")
        return runPlayer(app, QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    Bench bench;
    g_bench = &bench;
    // For a profile of the player on the projects made here.
    if (qEnvironmentVariableIsSet("BENCH_KEEP_PROJECTS")) {
        bench.work.setAutoRemove(false);
        qInfo("The projects stay in %s", qPrintable(bench.work.path()));
    }
    bench.editor = EditorBench::startShownEditor(bench.work.filePath(QStringLiteral("settings")));
    if (!prepare()) {
        qWarning("The benchmark's projects could not be made.");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    EditorBench::stopShownEditor(bench.editor);
    return 0;
}
