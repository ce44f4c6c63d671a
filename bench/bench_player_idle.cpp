// The player at rest: a museum's visitor guide (GuideProject: a page of plain texts and frames,
// then a page of each kind of block that needs no network) opened by the player's own start-up in
// a child process under the X server, full screen, drawing with OpenGL as a kiosk without a
// graphics card does (software GL). Per page, in the same run:
// - cpu_pct: the processor time per second of wall time (percent of one core) while the page
//   rests, once its views stand, against floor_pct, the page of plain texts and frames measured
//   before and after the kinds (ratio; goal at most 2, and under 2 % of a core for every kind but
//   a playing animation or video);
// - fps: the frames the window swapped per second meanwhile (none at rest), and syncs_per_s the
//   times per second it went over the scene for a frame, drawn or not.
// BM_Soak lets the guide turn its pages by itself (the project's idle page turn) for
// BENCH_SOAK_SECONDS (180 unless set; 3600 for the hour's soak) with a turn every BENCH_SOAK_TURN
// seconds (2 unless set), and reports per round through every page the processor time (cores on
// average) and the player's own memory (Pss_Anon) on the first page once it rested: round1
// against the rounds after it, and their spread (goal: flat after the first round, within 10 %).
//
// BM_SoakModels does the same over the guide followed by a page for each of nine models as they
// come from the web (Collada, FBX, 3DS, glTF 1 and 2; textured, with textures missing or named by
// another machine's folders).
// BM_Turn, for each page of that guide: the processor time of a turn onto the page from the plain
// page, over the four seconds after it (the page shows, loads, and rests), on its first visit
// (cold_ms) and on the visits after (turn_ms, the mean), against the page of one picture's
// (floor_ms, ratio; cold_floor_ms, cold_ratio: the first visits; goal: a model's page at most 3
// on either).
//
// BENCH_TURN_PAGES (a regular expression of page names, every page unless set) turns onto those
// pages only, to look at a few kinds; the others report -1.
//
// `bench_player_idle --player <package> pages [<page name>]`, `... soak <seconds>` and `... turns
// <visits>` are that child.
#include "GuideProject.h"
#include "ProcessCost.h"
#include "TestHelpers.h"
#include "CContentController.h"
#include "CMagazine.h"
#include "CMemoryRelease.h"
#include "CPageTurner.h"
#include "CProject.h"
#include "CQuickView.h"
#include "PlayerApplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

namespace {

// The views of a page load off its first frame, the photos decode and the player's window settles
// into its size: the page is measured from this long after it shows.
constexpr int kSettleMs = 3000;
// How long each page is measured at rest: a page at rest takes a few hundredths of a percent of a
// core, and over four seconds a single millisecond of work (a collection of the script heap, a
// timer of the window system) moved a page's ratio to the floor by one.
constexpr int kMeasureMs = 12000;
// A turn is measured over this long after it; the visits of each page.
constexpr int kTurnMs = 4000;
constexpr int kTurnVisits = 3;

// Runs the event loop for `ms` milliseconds without spinning.
void settleFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool settleUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        settleFor(10);
    }
    return true;
}

struct Rest
{
    QString page;
    double cpuPct = -1;
    double fps = 0;
    double syncs = 0;
};

struct SoakRound
{
    double cores = 0;
    double anonMiB = 0;
};

struct Results
{
    QList<Rest> pages;
    double floorPct = -1;
    QList<SoakRound> rounds;
    // Per page of the guide with models: the processor milliseconds of each visit's turn.
    QList<QList<double>> turns;
};
Results g_results;
QTemporaryDir* g_work = nullptr;

int envSeconds(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// The player as its main() starts it, showing each page in turn and printing "<cpu %> <fps>
// <syncs a second>" for each; or turning by itself for `argument` seconds and printing "<cores>
// <Pss_Anon MiB>" for each round.
int runPlayer(QApplication& app, const QString& package, const QString& mode, const QString& argument)
{
    CContentController::prepare(&app, CContentController::Player);
    int code = 0;
    {
        PlayerApplication player(&app);
        code = player.start({QCoreApplication::applicationFilePath(), package});
        CContentController* controller = CContentController::m_instance;
        if (code == 0 && !settleUntil([controller] { return controller->currentPageNumber() >= 1; }, 120000))
            code = 1;
        if (code == 0) {
            const TestHelpers::FrameCounter frames(player.view());
            const TestHelpers::FrameCounter syncs(player.view(), &QQuickWindow::afterAnimating);
            settleFor(kSettleMs);
            const auto show = [&](int number) {
                controller->setCurrentPageNumber(number, false);
                return settleUntil([&] { return controller->currentPageNumber() == number
                                                && !controller->pageChangingInProgress(); },
                                   60000);
            };
            if (mode == QLatin1String("turns")) {
                // Onto each page from the plain one, visit after visit.
                const QStringList names = GuideProject::pageNames(true);
                const QRegularExpression only(qEnvironmentVariable("BENCH_TURN_PAGES"));
                for (int i = 1; i < names.size() && code == 0; ++i) {
                    if (!only.match(names.at(i)).hasMatch()) {
                        printf("-1\n");
                        continue;
                    }
                    for (int visit = 0; visit < argument.toInt(); ++visit) {
                        if (!show(1)) {
                            code = 1;
                            break;
                        }
                        settleFor(kSettleMs);
                        const double start = ProcessCost::cpuMs();
                        const int framesBefore = frames.count();
                        const int syncsBefore = syncs.count();
                        if (!show(i + 1)) {
                            code = 1;
                            break;
                        }
                        settleFor(kTurnMs);
                        const double cost = ProcessCost::cpuMs() - start;
                        printf("%.2f ", cost);
                        // Where a turn's time goes: the frames it drew and the times the window
                        // went over the page.
                        fprintf(stderr, "turn onto %s, visit %d: %.0f ms, %d frames, %d syncs\n", qPrintable(names.at(i)),
                                visit + 1, cost, frames.count() - framesBefore, syncs.count() - syncsBefore);
                    }
                    printf("\n");
                    fflush(stdout);
                }
            } else if (mode == QLatin1String("pages")) {
                // With a page's name, that page alone after the floor (to look at one kind).
                const QStringList names = GuideProject::pageNames();
                const int pages = names.size();
                // The floor first and again last: whatever the run did in between shows in the two.
                for (int i = 0; i <= pages; ++i) {
                    if (!argument.isEmpty() && i > 0 && i < pages && names.at(i) != argument)
                        continue;
                    const int number = i == pages ? 1 : i + 1;
                    if (!show(number)) {
                        code = 1;
                        break;
                    }
                    settleFor(kSettleMs);
                    const int framesBefore = frames.count();
                    const int syncsBefore = syncs.count();
                    const double start = ProcessCost::cpuMs();
                    settleFor(kMeasureMs);
                    printf("%.3f %.2f %.2f\n", (ProcessCost::cpuMs() - start) * 100.0 / kMeasureMs,
                           (frames.count() - framesBefore) * 1000.0 / kMeasureMs,
                           (syncs.count() - syncsBefore) * 1000.0 / kMeasureMs);
                    fflush(stdout);
                }
            } else {
                // A round ends each time the first page after the master page shows again; its
                // memory is read once that page has rested for most of its turn, past what the
                // turn itself held for a moment.
                const qint64 turnMs = qint64(CPageTurner::screensaverSeconds(controller->project()->magazine())) * 1000;
                QElapsedTimer wall;
                wall.start();
                QElapsedTimer round;
                round.start();
                double roundCpu = ProcessCost::cpuMs();
                int last = controller->currentPageNumber();
                qint64 readAt = -1;
                double cores = 0;
                while (wall.elapsed() < argument.toLongLong() * 1000) {
                    settleFor(100);
                    const int now = controller->currentPageNumber();
                    if (now == 1 && last != 1) {
                        const double cpu = ProcessCost::cpuMs();
                        cores = (cpu - roundCpu) / double(round.restart());
                        roundCpu = cpu;
                        readAt = wall.elapsed() + turnMs * 3 / 4;
                    }
                    if (readAt >= 0 && wall.elapsed() >= readAt) {
                        printf("%.3f %.1f\n", cores, ProcessCost::anonymousMiB(QCoreApplication::applicationPid()));
                        fflush(stdout);
                        readAt = -1;
                    }
                    last = now;
                }
            }
        }
        player.close();
    }
    CContentController::shutdown();
    return code;
}

// The child's lines of numbers, or none when it failed.
QList<QList<double>> runChild(const QStringList& arguments, int timeoutMs)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        environment.insert(QLatin1String(folder), g_work->filePath(QStringLiteral("player-%1").arg(QLatin1String(folder))));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--player")} + arguments);
    QList<QList<double>> lines;
    if (!child.waitForFinished(timeoutMs) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return lines;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        QList<double> numbers;
        for (const QByteArray& field : line.trimmed().split(' ')) {
            if (!field.isEmpty())
                numbers.append(field.toDouble());
        }
        if (!numbers.isEmpty())
            lines.append(numbers);
    }
    return lines;
}

bool measurePages()
{
    const QString folder = g_work->filePath(QStringLiteral("guide"));
    const QString package = g_work->filePath(QStringLiteral("guide.vxa"));
    QString error;
    if (!GuideProject::write(folder, package, 0, &error)) {
        qWarning("The guide cannot be made: %s", qPrintable(error));
        return false;
    }
    const QStringList names = GuideProject::pageNames();
    const QList<QList<double>> lines = runChild({package, QStringLiteral("pages")}, 1800000);
    if (lines.size() != names.size() + 1)
        return false;
    for (int i = 0; i < names.size(); ++i)
        g_results.pages.append({names.at(i), lines.at(i).value(0), lines.at(i).value(1), lines.at(i).value(2)});
    g_results.floorPct = (lines.first().value(0) + lines.last().value(0)) / 2;
    return true;
}

void BM_PageAtRest(benchmark::State& state, int index)
{
    // One player shows every page, the floor before and after them.
    static const bool measured = measurePages();
    if (!measured) {
        state.SkipWithError("the player did not show the guide's pages");
        return;
    }
    const Rest rest = g_results.pages.value(index);
    for (auto _ : state)
        state.SetIterationTime(kMeasureMs / 1000.0);
    if (rest.cpuPct < 0) {
        state.SkipWithError("the player did not show the page");
        return;
    }
    state.counters["cpu_pct"] = rest.cpuPct;
    state.counters["floor_pct"] = g_results.floorPct;
    state.counters["ratio"] = rest.cpuPct / qMax(0.01, g_results.floorPct);
    state.counters["fps"] = rest.fps;
    state.counters["syncs_per_s"] = rest.syncs;
}

bool measureTurns()
{
    const QString folder = g_work->filePath(QStringLiteral("turns"));
    const QString package = g_work->filePath(QStringLiteral("turns.vxa"));
    QString error;
    if (!GuideProject::write(folder, package, 0, &error, true)) {
        qWarning("The guide cannot be made: %s", qPrintable(error));
        return false;
    }
    g_results.turns = runChild({package, QStringLiteral("turns"), QString::number(kTurnVisits)}, 3600000);
    return g_results.turns.size() == GuideProject::pageNames(true).size() - 1;
}

// The mean of the visits after the first.
double warmTurn(const QList<double>& visits)
{
    double sum = 0;
    for (int i = 1; i < visits.size(); ++i)
        sum += visits.at(i);
    return visits.size() > 1 ? sum / (visits.size() - 1) : -1;
}

void BM_Turn(benchmark::State& state, int index)
{
    static const bool measured = measureTurns();
    if (!measured) {
        state.SkipWithError("the player did not turn through the guide's pages");
        return;
    }
    const QList<double> visits = g_results.turns.value(index - 1);
    for (auto _ : state)
        state.SetIterationTime(kTurnMs / 1000.0);
    const QList<double> picture = g_results.turns.value(GuideProject::pageNames(true).indexOf(QStringLiteral("Picture")) - 1);
    const double floor = warmTurn(picture);
    state.counters["cold_ms"] = visits.value(0);
    state.counters["cold_floor_ms"] = picture.value(0);
    state.counters["cold_ratio"] = visits.value(0) / qMax(0.1, picture.value(0));
    state.counters["turn_ms"] = warmTurn(visits);
    state.counters["floor_ms"] = floor;
    state.counters["ratio"] = warmTurn(visits) / qMax(0.1, floor);
}

void BM_Soak(benchmark::State& state, bool models)
{
    const int seconds = envSeconds("BENCH_SOAK_SECONDS", 180);
    const int turn = envSeconds("BENCH_SOAK_TURN", 2);
    QList<QList<double>> rounds;
    for (auto _ : state) {
        const QString folder = g_work->filePath(models ? QStringLiteral("soakmodels") : QStringLiteral("soak"));
        const QString package = g_work->filePath(models ? QStringLiteral("soakmodels.vxa") : QStringLiteral("soak.vxa"));
        QString error;
        if (!GuideProject::write(folder, package, turn, &error, models)) {
            state.SkipWithError("the guide cannot be made");
            return;
        }
        rounds = runChild({package, QStringLiteral("soak"), QString::number(seconds)}, (seconds + 600) * 1000);
    }
    if (rounds.size() < 2) {
        state.SkipWithError("the guide did not turn through its pages twice");
        return;
    }
    double highest = 0;
    double lowest = 1e9;
    for (int i = 0; i < rounds.size(); ++i) {
        fprintf(stderr, "soak round %d: %.3f cores, Pss_Anon %.1f MiB\n", i + 1, rounds[i].value(0), rounds[i].value(1));
        if (i > 0) {
            highest = qMax(highest, rounds[i].value(1));
            lowest = qMin(lowest, rounds[i].value(1));
        }
    }
    const double first = rounds.first().value(1);
    state.counters["rounds"] = rounds.size();
    state.counters["round1_cores"] = rounds.first().value(0);
    state.counters["later_cores"] = rounds.last().value(0);
    state.counters["round1_anon_mib"] = first;
    state.counters["later_anon_mib_max"] = highest;
    state.counters["later_anon_mib_min"] = lowest;
    state.counters["anon_growth_pct"] = (highest - first) * 100 / qMax(1.0, first);
    // Flat after the first round: the later rounds against the lowest of them.
    state.counters["later_anon_spread_pct"] = (highest - lowest) * 100 / qMax(1.0, lowest);
}

} // namespace

int main(int argc, char** argv)
{
    // As the player's own start does.
    CMemoryRelease::keepLargeBlocksApart();
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    if (argc >= 4 && QByteArray(argv[1]) == "--player")
        return runPlayer(app, QString::fromLocal8Bit(argv[2]), QString::fromLatin1(argv[3]),
                         argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString());
    QTemporaryDir work;
    g_work = &work;
    // For a walk of the player on the guide made here.
    if (qEnvironmentVariableIsSet("BENCH_KEEP_PROJECTS")) {
        work.setAutoRemove(false);
        qInfo("The projects stay in %s", qPrintable(work.path()));
    }
    benchmark::Initialize(&argc, argv);
    const QStringList names = GuideProject::pageNames();
    for (int i = 0; i < names.size(); ++i) {
        benchmark::RegisterBenchmark(("BM_PageAtRest/" + QString(names.at(i)).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString()).c_str(), BM_PageAtRest, i)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    const QStringList turned = GuideProject::pageNames(true);
    for (int i = 1; i < turned.size(); ++i) {
        benchmark::RegisterBenchmark(("BM_Turn/" + QString(turned.at(i)).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString()).c_str(), BM_Turn, i)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_Soak", BM_Soak, false)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_SoakModels", BM_Soak, true)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
