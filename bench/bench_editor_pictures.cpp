// Small pictures added to a page through the drop zone: 100 and 300 JPEG files of 640 x 480
// (about 10 KB each) dropped on an empty page with the grouping question answered No, in the
// editor with its live view, then undone; the page saved and opened in the player. The floor: as
// many plain text blocks, each added with the editor's own command, all in one step as the drop
// makes one, and undone (texts_*). Per size, in the same run (MiB, milliseconds):
// - added_mb and undone_mb: the editor's PSS after the addition and after its undo, above the PSS
//   before it; added_ratio against the texts; per_picture_kb: each picture above a text block;
// - *_heap_mb: the same for the allocator's heap in use: memory the editor still holds, where the
//   PSS also counts what the allocator kept for the process;
// - cleared_mb: the same once the undone steps are cleared (an undone step keeps its redo);
// - player_mb and player_cpu_ms: the player's highest PSS and its processor time from its start
//   until it rests (a second without work) with the saved package; player_ms: until it rested.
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
#include "CVariables.h"
#include "EditorBench.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMessageBox>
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
#include <QUndoStack>
#include <QUrl>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <memory>

namespace {

using EditorBench::waitFor;

struct Bench
{
    QTemporaryDir work;
    std::unique_ptr<CEditor> editor;
    QString empty;
    QList<QUrl> pictures;
};
Bench* g_bench = nullptr;

CEditor* editor() { return g_bench->editor.get(); }

bool idle() { return EditorBench::editorIdle(editor()) && !editor()->dataProcessor()->isBusy(); }

int pageItems() { return editor()->magazine()->childAt(1) ? editor()->magazine()->childAt(1)->childCount() : -1; }

// No image in the visual tree below `item` is still loading (the scene's delegates have no
// object parent to find them by).
bool imagesSettled(QQuickItem* item)
{
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
        return false;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        if (!imagesSettled(child))
            return false;
    return true;
}

bool imagesSettled()
{
    QQuickView* view = CContentController::view();
    return !view || imagesSettled(view->contentItem());
}

struct Memory
{
    double pss = 0;
    double heap = 0;
};

Memory operator-(const Memory& a, const Memory& b) { return {a.pss - b.pss, a.heap - b.heap}; }

// The editor's PSS and heap in use once what the last step posted has run and the live view drew it.
Memory settledMemory()
{
    waitFor([] { return idle() && imagesSettled(); });
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 2500) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The editor's own event loop runs the deletions its objects asked for; processEvents
        // outside any loop leaves them waiting, and with them whatever the objects hold.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return {ProcessCost::pssMiB(QCoreApplication::applicationPid()), ProcessCost::heapInUseMiB()};
}

bool openAndWait(const QString& path)
{
    editor()->openMagazine(path);
    return waitFor([] { return idle() && editor()->currentPage(); });
}

bool saveAs(const QString& path) { return EditorBench::saveAs(editor(), path); }

// Answers the next grouping question as the author does who wants a block per picture.
void answerNo()
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->stop();
        timer->deleteLater();
        box->button(QMessageBox::No)->click();
    });
    timer->start(20);
}

struct Cost
{
    Memory added;
    Memory undone;
    Memory cleared;
    qint64 addMs = 0;
};

// What follows the adding step of `count` blocks, for pictures and texts alike: its memory once
// on the page, after its undo, and once the steps are gone (the project saved in between).
bool measureTheStep(int count, const QString& saved, const Memory& before, const QElapsedTimer& clock, Cost* cost)
{
    if (!waitFor([count] { return idle() && pageItems() == count; }))
        return false;
    cost->addMs = clock.elapsed();
    cost->added = settledMemory() - before;
    editor()->undoStack()->undo();
    if (!waitFor([] { return idle() && pageItems() == 0; }))
        return false;
    cost->undone = settledMemory() - before;
    editor()->undoStack()->redo();
    if (!waitFor(idle) || pageItems() != count || !saveAs(saved))
        return false;
    // An undone step keeps what its redo needs; without the steps nothing of the blocks stays.
    editor()->undoStack()->undo();
    editor()->undoStack()->clear();
    cost->cleared = settledMemory() - before;
    return true;
}

// The pictures dropped on page 1 and undone; the package of the page with them in `saved`.
bool dropPictures(int count, const QString& saved, Cost* cost)
{
    if (!openAndWait(g_bench->empty))
        return false;
    const Memory before = settledMemory();
    editor()->setSelectedPath(QStringLiteral("1"));
    answerNo();
    QElapsedTimer clock;
    clock.start();
    editor()->addDragFiles(g_bench->pictures.mid(0, count));
    return measureTheStep(count, saved, before, clock, cost);
}

// A floor: as many blocks of `kind`, each added with the editor's command, gathered in one step
// as the drop gathers its pictures. Undone one by one they would not all go: the stack keeps the
// last hundred steps, and the texts of the older steps would stay on the page.
bool addBlocks(CBlock::DelegateEnum kind, int count, const QString& saved, Cost* cost)
{
    if (!openAndWait(g_bench->empty))
        return false;
    const Memory before = settledMemory();
    QElapsedTimer clock;
    clock.start();
    editor()->undoStack()->beginMacro(QStringLiteral("Texts"));
    for (int i = 0; i < count; ++i) {
        editor()->setSelectedPath(QStringLiteral("1"));
        editor()->addBlock(kind);
    }
    editor()->undoStack()->endMacro();
    return measureTheStep(count, saved, before, clock, cost);
}

double processCpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The fields after the program's name, which may hold blanks, from the state on.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

struct PlayerCost
{
    double pss = 0;
    double cpuMs = 0;
    qint64 restedMs = 0;
};

// The PSS and heap in use of one kind's step (added, undone, cleared), as counters named with `prefix`.
void reportMemory(benchmark::State& state, const QString& prefix, const Cost& cost)
{
    const std::pair<const char*, const Memory*> stages[] = {
        {"added", &cost.added}, {"undone", &cost.undone}, {"cleared", &cost.cleared}};
    for (const auto& [stage, memory] : stages) {
        const std::string name = (prefix + QLatin1String(stage)).toStdString();
        state.counters[name + "_mb"] = memory->pss;
        state.counters[name + "_heap_mb"] = memory->heap;
    }
}

// The player opening `package`: its highest PSS and its processor time until it rests, which on
// a busy machine comes later than on an idle one, but after the same work.
bool playerCost(const QString& package, PlayerCost* cost)
{
    QProcess player;
    player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), g_bench->work.filePath(QStringLiteral("player-cache")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), g_bench->work.filePath(QStringLiteral("player-data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), g_bench->work.filePath(QStringLiteral("player-config")));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    player.setProcessEnvironment(environment);
    player.start(QCoreApplication::applicationDirPath() + QStringLiteral("/magazine"), {package});
    if (!player.waitForStarted())
        return false;
    const qint64 pid = player.processId();
    QElapsedTimer clock;
    clock.start();
    *cost = PlayerCost();
    double cpuSecondAgo = 0;
    qint64 lastCheck = 0;
    while (clock.elapsed() < 120000 && player.state() == QProcess::Running) {
        cost->pss = qMax(cost->pss, ProcessCost::pssMiB(pid));
        cost->cpuMs = processCpuMs(pid);
        if (clock.elapsed() - lastCheck >= 1000) {
            // Resting: less than a twentieth of a processor over the last second.
            if (lastCheck > 0 && cost->cpuMs - cpuSecondAgo < 50)
                break;
            cpuSecondAgo = cost->cpuMs;
            lastCheck = clock.elapsed();
        }
        player.waitForFinished(100);
    }
    cost->restedMs = lastCheck;
    const bool ran = player.state() == QProcess::Running;
    player.terminate();
    if (!player.waitForFinished(10000))
        player.kill();
    player.waitForFinished();
    return ran;
}

void BM_Pictures(benchmark::State& state)
{
    const int count = int(state.range(0));
    Cost pictures;
    Cost texts;
    PlayerCost playerPictures;
    PlayerCost playerTexts;
    const QString picturesFile = g_bench->work.filePath(QStringLiteral("pictures%1.vxa").arg(count));
    const QString textsFile = g_bench->work.filePath(QStringLiteral("texts%1.vxa").arg(count));
    for (auto _ : state) {
        if (!addBlocks(CBlock::DelegateArticle, count, textsFile, &texts)
            || !dropPictures(count, picturesFile, &pictures)) {
            state.SkipWithError("the pages could not be built");
            return;
        }
        if (!playerCost(textsFile, &playerTexts) || !playerCost(picturesFile, &playerPictures)) {
            state.SkipWithError("the player did not run");
            return;
        }
    }
    state.counters["pictures"] = count;
    state.counters["add_ms"] = double(pictures.addMs);
    reportMemory(state, QString(), pictures);
    reportMemory(state, QStringLiteral("texts_"), texts);
    state.counters["added_ratio"] = texts.added.pss > 0 ? pictures.added.pss / texts.added.pss : 0.0;
    state.counters["per_picture_kb"] = (pictures.added.pss - texts.added.pss) * 1024 / count;
    state.counters["player_mb"] = playerPictures.pss;
    state.counters["player_cpu_ms"] = playerPictures.cpuMs;
    state.counters["player_ms"] = double(playerPictures.restedMs);
    state.counters["texts_player_mb"] = playerTexts.pss;
    state.counters["texts_player_cpu_ms"] = playerTexts.cpuMs;
}
BENCHMARK(BM_Pictures)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

QUrl writePicture(int index)
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((index * 37) % 360, 120, 230));
    QPainter painter(&image);
    painter.setPen(Qt::black);
    for (int y = 0; y < 480; y += 60)
        painter.drawLine(0, y, 640, 480 - y);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(index));
    painter.end();
    const QString path = g_bench->work.filePath(QStringLiteral("pictures/picture%1.jpg").arg(index, 3, 10, QLatin1Char('0')));
    image.save(path, "JPEG", 85);
    return QUrl::fromLocalFile(path);
}

// The empty project the sizes start from: one page without blocks.
bool prepare()
{
    QDir(g_bench->work.path()).mkpath(QStringLiteral("pictures"));
    for (int i = 0; i < 300; ++i)
        g_bench->pictures << writePicture(i);
    g_bench->empty = g_bench->work.filePath(QStringLiteral("empty.vxa"));
    CEditorContentModel* model = editor()->contentModel();
    model->insertItem(QModelIndex(), new CPage(QStringLiteral("Navigation")), 0);
    model->insertItem(QModelIndex(), new CPage(QStringLiteral("Page 1")), 1);
    editor()->setSelectedPath(QStringLiteral("1"));
    if (!waitFor(idle) || !saveAs(g_bench->empty))
        return false;
    // What the first of either kind makes once for all (components, fonts, the reader's
    // plugins) is no part of any size's cost.
    Cost warmUp;
    const QString scratch = g_bench->work.filePath(QStringLiteral("scratch.vxa"));
    return addBlocks(CBlock::DelegateArticle, 2, scratch, &warmUp) && dropPictures(2, scratch, &warmUp);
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
