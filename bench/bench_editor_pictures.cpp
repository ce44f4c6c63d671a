// Small pictures added to a page through the drop zone: 100 and 300 JPEG files of 640 x 480
// (about 10 KB each) dropped on an empty page with the grouping question answered No, in the
// editor with its live view, then undone; the page saved and opened in the player. The floor: as
// many plain text blocks, each added with the editor's own command, all in one step as the drop
// makes one, and undone (texts_*). Per size, in the same run (MiB, milliseconds):
// - added_mb and undone_mb: the editor's PSS after the addition and after its undo, above the PSS
//   before it; added_ratio against the texts; per_block_kb: what each picture block holds in all;
//   per_picture_kb: each picture above a text block;
// - *_heap_mb: the same for the allocator's heap in use: memory the editor still holds, where the
//   PSS also counts what the allocator kept for the process;
// - cleared_mb: the same once the undone steps are cleared (an undone step keeps its redo);
// - add_stall_ms and redo_stall_ms: the window's longest time without an answer (a timer's
//   lateness on its thread) while the blocks arrive and on their redo; *_work_ms: the most of
//   that thread's own processor time in one gap, which a busy machine does not lengthen;
// - player_mb and player_cpu_ms: the player's highest PSS and its processor time from its start
//   until it rests (a second without work) with the saved package; player_ms: until it rested;
//   empty_player_mb: the same player on the empty page (the floor), run beside it;
//   player_per_block_kb: each picture block above it. texts_player_mb: the texts' player, beside
//   an empty one of its own.
// BM_Reopen: the editor's own memory (Pss_Anon, heap in use) after opening a small project, a
// large one (101 pages of 20 blocks, a picture and texts), and the small one again, 24 rounds
// (QUILLORA_BENCH_ROUNDS for another number): small_<n>_own_mb against the first (the floor) shows
// whether anything of the large project stays, and whether what stays grows with each one opened;
// heap_slope_mb_per_round and own_slope_mb_per_round: that growth per large project, fitted to
// the later half of the rounds.
#include "GuiThreadGaps.h"
#include "ProcessCost.h"
#include "CAppPaths.h"
#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CCacheController.h"
#include "CContentController.h"
#include "CEditor.h"
#include "CEditorContentModel.h"
#include "CEditorDataProcessor.h"
#include "CGenericMapModel.h"
#include "CMagazine.h"
#include "CMemoryRelease.h"
#include "CPage.h"
#include "CProject.h"
#include "CVariables.h"
#include "EditorBench.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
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
#include <QThread>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>
#include <QVector>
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

// Every item of page 1 has its row in the live view (in editing they come a share a turn).
bool rowsShown()
{
    QQuickView* view = CContentController::view();
    CBase* page = editor()->magazine()->childAt(1);
    if (!view || !page)
        return true;
    const QList<QAbstractItemModel*> models = view->contentItem()->findChildren<QAbstractItemModel*>();
    for (QAbstractItemModel* model : models)
        if (model->property("container").value<QObject*>() == page)
            return model->property("count").toInt() == page->childCount();
    return true;
}

bool imagesSettled()
{
    QQuickView* view = CContentController::view();
    return !view || (rowsShown() && EditorBench::imagesSettled(view->contentItem()));
}

struct Memory
{
    double pss = 0;
    double heap = 0;
    double own = 0;
};

Memory operator-(const Memory& a, const Memory& b) { return {a.pss - b.pss, a.heap - b.heap, a.own - b.own}; }

// The editor's PSS, heap in use and own pages (Pss_Anon) once what the last step posted has run,
// the live view drew it, and a release ran to its end after that: what the allocator kept of
// what went is then back with the system, and the memory is what the project and its views hold.
Memory settledMemory()
{
    waitFor([] { return idle() && imagesSettled(); });
    EditorBench::releaseMemory();
    const qint64 pid = QCoreApplication::applicationPid();
    return {ProcessCost::pssMiB(pid), ProcessCost::heapInUseMiB(), ProcessCost::anonymousMiB(pid)};
}

bool openAndWait(const QString& path)
{
    editor()->openMagazine(path);
    return waitFor([] { return idle() && editor()->currentPage(); });
}

bool saveAs(const QString& path) { return EditorBench::saveAs(editor(), path); }

struct Cost
{
    Memory added;
    Memory undone;
    Memory cleared;
    qint64 addMs = 0;
    // The window's longest time without an answer while the blocks arrive and on their redo, and
    // the gap that held the most of its thread's own work.
    GuiThreadGaps::Gap addGap;
    GuiThreadGaps::Gap redoGap;
    GuiThreadGaps::Gap addWork;
    GuiThreadGaps::Gap redoWork;
};

GuiThreadGaps* g_gaps = nullptr;

// What follows the adding step of `count` blocks, for pictures and texts alike: its memory once
// on the page, after its undo, and once the steps are gone (the project saved in between).
bool measureTheStep(int count, const QString& saved, const Memory& before, const QElapsedTimer& clock, Cost* cost)
{
    if (!waitFor([count] { return idle() && pageItems() == count && imagesSettled(); }))
        return false;
    cost->addMs = clock.elapsed();
    g_gaps->stop();
    cost->addGap = g_gaps->longest();
    cost->addWork = g_gaps->longestWork();
    cost->added = settledMemory() - before;
    editor()->undoStack()->undo();
    if (!waitFor([] { return idle() && pageItems() == 0; }))
        return false;
    cost->undone = settledMemory() - before;
    g_gaps->start();
    editor()->undoStack()->redo();
    if (!waitFor([count] { return idle() && pageItems() == count && imagesSettled(); }))
        return false;
    g_gaps->stop();
    cost->redoGap = g_gaps->longest();
    cost->redoWork = g_gaps->longestWork();
    if (!saveAs(saved))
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
    EditorBench::answerNextBox(QMessageBox::No);
    QElapsedTimer clock;
    clock.start();
    g_gaps->start();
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
    g_gaps->start();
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

// Players opening `packages` side by side: the highest PSS and the processor time of each until
// all rest, which on a busy machine comes later than on an idle one, but after the same work.
// The floor (the empty page) runs beside the package it is taken from: a page of the players'
// shared libraries counts in the PSS divided among every process that maps it, so read a few
// seconds apart, as they were, the same empty player stood between 59 and 96 MiB with the other
// programs of the machine, as much as the blocks of a page of a hundred pictures add.
bool playersCost(const QStringList& packages, QVector<PlayerCost>* costs)
{
    std::vector<std::unique_ptr<QProcess>> players;
    for (int i = 0; i < packages.size(); ++i) {
        auto player = std::make_unique<QProcess>();
        player->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        player->setStandardOutputFile(QProcess::nullDevice());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString own = QStringLiteral("player%1-").arg(i);
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), g_bench->work.filePath(own + QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), g_bench->work.filePath(own + QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), g_bench->work.filePath(own + QStringLiteral("config")));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        player->setProcessEnvironment(environment);
        players.push_back(std::move(player));
    }
    for (int i = 0; i < packages.size(); ++i)
        players[size_t(i)]->start(QCoreApplication::applicationDirPath() + QStringLiteral("/magazine"), {packages.at(i)});
    bool ran = true;
    for (const auto& player : players)
        ran = player->waitForStarted() && ran;
    costs->fill(PlayerCost(), packages.size());
    QElapsedTimer clock;
    clock.start();
    QVector<double> cpuSecondAgo(packages.size(), 0);
    // When each player's quiet second began, -1 while it works.
    QVector<qint64> restedAt(packages.size(), -1);
    qint64 lastCheck = 0;
    const auto running = [&players] {
        for (const auto& player : players)
            if (player->state() != QProcess::Running)
                return false;
        return true;
    };
    while (ran && clock.elapsed() < 120000 && running()) {
        for (int i = 0; i < packages.size(); ++i) {
            const qint64 pid = players[size_t(i)]->processId();
            PlayerCost& cost = (*costs)[i];
            cost.pss = qMax(cost.pss, ProcessCost::pssMiB(pid));
            cost.cpuMs = processCpuMs(pid);
        }
        if (clock.elapsed() - lastCheck >= 1000) {
            // Resting: each less than a twentieth of a processor over the last second.
            bool rested = lastCheck > 0;
            for (int i = 0; i < packages.size(); ++i) {
                PlayerCost& cost = (*costs)[i];
                if (lastCheck == 0 || cost.cpuMs - cpuSecondAgo[i] >= 50)
                    restedAt[i] = -1;
                else if (restedAt[i] < 0)
                    restedAt[i] = lastCheck;
                rested = rested && restedAt[i] >= 0;
                cpuSecondAgo[i] = cost.cpuMs;
            }
            if (rested) {
                for (int i = 0; i < packages.size(); ++i)
                    (*costs)[i].restedMs = restedAt[i];
                break;
            }
            lastCheck = clock.elapsed();
        }
        QThread::msleep(100);
    }
    ran = ran && running();
    for (const auto& player : players) {
        player->terminate();
        if (!player->waitForFinished(10000))
            player->kill();
        player->waitForFinished();
    }
    return ran;
}

void BM_Pictures(benchmark::State& state)
{
    const int count = int(state.range(0));
    Cost pictures;
    Cost texts;
    QVector<PlayerCost> playersTexts;
    QVector<PlayerCost> playersPictures;
    const QString picturesFile = g_bench->work.filePath(QStringLiteral("pictures%1.vxa").arg(count));
    const QString textsFile = g_bench->work.filePath(QStringLiteral("texts%1.vxa").arg(count));
    for (auto _ : state) {
        if (!addBlocks(CBlock::DelegateArticle, count, textsFile, &texts)
            || !dropPictures(count, picturesFile, &pictures)) {
            state.SkipWithError("the pages could not be built");
            return;
        }
        if (!playersCost({g_bench->empty, textsFile}, &playersTexts)
            || !playersCost({g_bench->empty, picturesFile}, &playersPictures)) {
            state.SkipWithError("the player did not run");
            return;
        }
    }
    const PlayerCost& playerEmpty = playersPictures.at(0);
    const PlayerCost& playerPictures = playersPictures.at(1);
    const PlayerCost& playerTexts = playersTexts.at(1);
    state.counters["pictures"] = count;
    state.counters["add_ms"] = double(pictures.addMs);
    state.counters["add_stall_ms"] = pictures.addGap.wallMs;
    state.counters["redo_stall_ms"] = pictures.redoGap.wallMs;
    state.counters["texts_add_stall_ms"] = texts.addGap.wallMs;
    state.counters["texts_redo_stall_ms"] = texts.redoGap.wallMs;
    reportMemory(state, QString(), pictures);
    reportMemory(state, QStringLiteral("texts_"), texts);
    state.counters["added_ratio"] = texts.added.pss > 0 ? pictures.added.pss / texts.added.pss : 0.0;
    state.counters["per_block_kb"] = pictures.added.pss * 1024 / count;
    state.counters["per_picture_kb"] = (pictures.added.pss - texts.added.pss) * 1024 / count;
    state.counters["player_mb"] = playerPictures.pss;
    state.counters["player_cpu_ms"] = playerPictures.cpuMs;
    state.counters["player_ms"] = double(playerPictures.restedMs);
    state.counters["empty_player_mb"] = playerEmpty.pss;
    state.counters["player_per_block_kb"] = (playerPictures.pss - playerEmpty.pss) * 1024 / count;
    state.counters["add_stall_work_ms"] = pictures.addWork.workMs;
    state.counters["redo_stall_work_ms"] = pictures.redoWork.workMs;
    state.counters["texts_add_stall_work_ms"] = texts.addWork.workMs;
    state.counters["texts_redo_stall_work_ms"] = texts.redoWork.workMs;
    state.counters["texts_player_mb"] = playerTexts.pss;
    state.counters["texts_player_cpu_ms"] = playerTexts.cpuMs;
}
BENCHMARK(BM_Pictures)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The large project: 101 pages of 20 blocks, each page with a picture of its own beside its
// texts, made through the editor's model as the small one is, and saved as the editor saves.
bool makeLarge(const QString& path)
{
    if (!openAndWait(g_bench->empty))
        return false;
    CEditorContentModel* model = editor()->contentModel();
    for (int p = 0; p < 101; ++p) {
        auto* page = new CPage(QStringLiteral("Page %1").arg(p + 2));
        const QString picture = QStringLiteral("large%1.jpg").arg(p);
        if (!QFile::copy(g_bench->pictures.at(p).toLocalFile(), CAppPaths::cachePath() + picture))
            return false;
        auto* gallery = new CBlock(CBlock::DelegateGallery);
        page->insertChild(gallery, -1);
        gallery->setGeometry(0.05, 0.05, 0.4, 0.4);
        gallery->processor()->mapModel()->addData(0.5, 0.5, picture, QString(), picture);
        for (int t = 0; t < 19; ++t) {
            auto* text = new CBlock(CBlock::DelegateArticle);
            page->insertChild(text, -1);
            text->setGeometry(0.5 + 0.02 * (t % 5), 0.05 * t, 0.4, 0.05);
        }
        model->insertItem(QModelIndex(), page, model->rowCount(QModelIndex()));
    }
    return waitFor(idle) && saveAs(path);
}

// The growth per round of `value` over the rounds from `first` on: the slope of a least-squares
// line, which one high or low reading moves less than it moves the difference of two rounds.
double slopePerRound(const QVector<Memory>& rounds, int first, double Memory::*value)
{
    const int n = rounds.size() - first;
    if (n < 2)
        return 0;
    double meanX = 0;
    double meanY = 0;
    for (int i = first; i < rounds.size(); ++i) {
        meanX += i;
        meanY += rounds.at(i).*value;
    }
    meanX /= n;
    meanY /= n;
    double covariance = 0;
    double variance = 0;
    for (int i = first; i < rounds.size(); ++i) {
        covariance += (i - meanX) * (rounds.at(i).*value - meanY);
        variance += (i - meanX) * (i - meanX);
    }
    return covariance / variance;
}

void BM_Reopen(benchmark::State& state)
{
    // Enough rounds that a growth per round stands out of the noise of a reading.
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("QUILLORA_BENCH_ROUNDS", &ok);
    const int rounds = ok && asked >= 4 ? asked : 24;
    const QString large = g_bench->work.filePath(QStringLiteral("large.vxa"));
    QVector<Memory> small;
    QVector<Memory> big;
    for (auto _ : state) {
        if (!makeLarge(large)) {
            state.SkipWithError("the large project could not be made");
            return;
        }
        for (int round = 0; round < rounds; ++round) {
            if (!openAndWait(g_bench->empty)) {
                state.SkipWithError("the small project did not open");
                return;
            }
            small << settledMemory();
            if (!openAndWait(large)) {
                state.SkipWithError("the large project did not open");
                return;
            }
            big << settledMemory();
        }
        if (!openAndWait(g_bench->empty)) {
            state.SkipWithError("the small project did not open");
            return;
        }
        small << settledMemory();
    }
    for (int i = 0; i < small.size(); ++i) {
        state.counters[QStringLiteral("small_%1_own_mb").arg(i).toStdString()] = small.at(i).own;
        state.counters[QStringLiteral("small_%1_heap_mb").arg(i).toStdString()] = small.at(i).heap;
    }
    for (int i = 0; i < big.size(); ++i)
        state.counters[QStringLiteral("large_%1_own_mb").arg(i).toStdString()] = big.at(i).own;
    // What stays after the first large project, and what each further one adds.
    state.counters["kept_after_first_mb"] = small.value(1).own - small.value(0).own;
    state.counters["growth_per_round_mb"] = (small.constLast().own - small.value(1).own) / (small.size() - 2);
    // The same as slopes over the later half of the rounds: the own pages step up within the
    // first few large projects and stay there, so only a growth that goes on shows in them. The heap in use is what the editor holds,
    // its own pages add what the allocator keeps of its heap.
    state.counters["heap_slope_mb_per_round"] = slopePerRound(small, rounds / 2, &Memory::heap);
    state.counters["own_slope_mb_per_round"] = slopePerRound(small, rounds / 2, &Memory::own);
}
BENCHMARK(BM_Reopen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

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
    // For opening the saved projects in the programs afterwards.
    if (qEnvironmentVariableIsSet("BENCH_KEEP_PROJECTS")) {
        bench.work.setAutoRemove(false);
        qInfo("The projects stay in %s", qPrintable(bench.work.path()));
    }
    GuiThreadGaps gaps;
    g_gaps = &gaps;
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
