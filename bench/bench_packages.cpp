// Packing and unpacking a cache folder of 500 MB of media with CCacheController, against
// `zip -r -0` and `unzip` on the same folder; unpacking 100,000 tiny members against `unzip`. Run:
// bench/bench_packages (QUILLORA_BENCH_MB changes the amount of media). Counters: max_gap_ms is the longest
// time between two progress signals of an operation.
//
// A save ends once the package is on the disk, so its time follows the disk's: on a virtual disk
// the same plain write takes 360 ms in one minute and 470 ms in the next. The save is therefore
// timed in turn with its floor, a plain copy of the same files into one file that also ends on
// the disk, and with `zip -r -0` on the same folder, and reported with the ratio of each turn;
// the tiny members are timed in turn with `unzip` the same way. Spreads are coefficients of
// variation (standard deviation over mean).
//
// The save is the editor's: over the project file, holding it against the stamp of the save
// before. What it reads is counted from /proc/self/io (rchar: every byte read, from the disk and
// the page cache alike; read_bytes: what the disk gave) against the bytes it wrote: the members
// once, and nothing of the old file that the stamp shows untouched. The open is the editor's
// too, stamping the package as it unpacks it.

#include "BenchFiles.h"
#include "BenchStats.h"
#include "CAppPaths.h"
#include "CCacheController.h"
#include "CCacheOperation.h"
#include "CPackageArchive.h"
#include "CVariables.h"
#include "ProcessCost.h"
#include "CXmlData.h"
#include "PendingOperation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <fcntl.h>
#include <functional>
#include <numeric>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

QTemporaryDir* g_work = nullptr;
CCacheController* g_controller = nullptr;

QString cacheFolder()
{
    return CAppPaths::cachePath();
}
QString packagePath()
{
    return g_work->filePath(QStringLiteral("project.vxa"));
}
QString floorPath()
{
    return g_work->filePath(QStringLiteral("floor.bin"));
}
QString cliPackagePath()
{
    return g_work->filePath(QStringLiteral("cli.zip"));
}

using BenchFiles::writeRandomFile;

// Large videos and many pictures, like a project's media: 40 x 10 MB and 400 x 250 KB
// (scaled by QUILLORA_BENCH_MB), and the model, whose blocks name them: a save packs only the
// files the model names.
void fillCache(int megabytes)
{
    const QString cache = cacheFolder();
    const double scale = megabytes / 500.0;
    QByteArray blocks;
    const auto add = [&](const QString& name, const char* kind, qint64 size) {
        writeRandomFile(cache + name, size);
        blocks += QStringLiteral("<object kind=\"%1\" id=\"%2\"><p n=\"source\">%3</p></object>")
                      .arg(QLatin1String(kind))
                      .arg(blocks.count("<object") + 2)
                      .arg(name)
                      .toUtf8();
    };
    for (int i = 0; i < qMax(1, int(40 * scale)); ++i)
        add(QStringLiteral("%1.mp4").arg(i, 32, 10, QLatin1Char('0')), "video", 10 << 20);
    for (int i = 0; i < qMax(1, int(400 * scale)); ++i)
        add(QStringLiteral("%1.jpg").arg(i, 32, 16, QLatin1Char('a')), "picture", 250 << 10);
    QFile model(cache + CVariables::magazineFilename());
    model.open(QIODevice::WriteOnly);
    model.write(CXmlData::generateFileContentFromXmlContent(
        "<quillora format=\"17\" version=\"2.2.0124.21\" topBar=\"0\" bottomBar=\"0\">"
        "<object kind=\"magazine\" id=\"1\"><p n=\"title\">Bench</p>"
            + blocks + "</object></quillora>",
        false, true));
}

// Runs one operation to its end; returns the longest gap between progress signals.
qint64 run(PendingOperation* operation, bool* ok)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 maxGap = 0;
    auto mark = [&] {
        maxGap = qMax(maxGap, clock.elapsed() - last);
        last = clock.elapsed();
    };
    const auto c1 = QObject::connect(g_controller, &CCacheController::totalPosChanged, mark);
    bool done = false;
    QObject::connect(operation, &PendingOperation::finished, [&](PendingOperation* op) {
        *ok = op->isValid();
        if (!op->isValid())
            qWarning() << op->errorMessage();
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(c1);
    return maxGap;
}

bool runTool(const QString& program, const QStringList& args, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, args);
    return process.waitForFinished(-1) && process.exitCode() == 0;
}

using BenchStats::median;

double spreadPct(const std::vector<double>& values)
{
    if (values.size() < 2)
        return 0;
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    double squares = 0;
    for (const double value : values)
        squares += (value - mean) * (value - mean);
    return mean > 0 ? 100 * std::sqrt(squares / double(values.size() - 1)) / mean : 0;
}

// Times of one operation and of its floor (or peer), run in turn.
struct Pairs
{
    std::vector<double> ours;
    std::vector<double> floor;
    std::vector<double> ratio;

    void add(double oursMs, double floorMs)
    {
        ours.push_back(oursMs);
        floor.push_back(floorMs);
        ratio.push_back(oursMs / std::max(1e-9, floorMs));
    }
    void report(benchmark::State& state, const char* floorName) const
    {
        state.counters["ms_median"] = median(ours);
        state.counters["spread_pct"] = spreadPct(ours);
        state.counters[std::string(floorName) + "_ms_median"] = median(floor);
        state.counters[std::string(floorName) + "_spread_pct"] = spreadPct(floor);
        state.counters["ratio_median"] = median(ratio);
        state.counters["ratio_spread_pct"] = spreadPct(ratio);
    }
};

double elapsedMs(const std::function<bool()>& operation, bool* ok)
{
    QElapsedTimer clock;
    clock.start();
    *ok = operation();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Before each timed run: the writes of the last one reach the disk first, so that no run pays
// for its predecessor's writeback and the spread is the operation's own.
// The output of the last run leaves the page cache too, so that every run finds the same free
// memory for the file it writes.
void settle()
{
    ::sync();
    for (const QString& written : {packagePath(), cliPackagePath(), floorPath()}) {
        QFile file(written);
        if (file.open(QIODevice::ReadOnly))
            ::posix_fadvise(file.handle(), 0, 0, POSIX_FADV_DONTNEED);
    }
}

void emptyCacheKeepingNothing()
{
    bool ok = false;
    run(g_controller->cleanupCache(), &ok);
}

// The floor of a save: the same files read in the same chunks and written one after another
// into one file, which then reaches the disk; no archive, no check sums, no progress.
bool plainCopy(const QList<CPackageArchive::Member>& members)
{
    QFile out(floorPath());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray buffer(int(CPackageArchive::chunkSize), Qt::Uninitialized);
    for (const CPackageArchive::Member& member : members) {
        QFile in(cacheFolder() + member.name);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        for (qint64 n; (n = in.read(buffer.data(), buffer.size())) > 0;) {
            if (out.write(buffer.constData(), n) != n)
                return false;
        }
    }
    return out.flush() && ::fdatasync(out.handle()) == 0;
}

// One pair: `ours` and `floor`, each after its own preparation; which goes first alternates
// between pairs, so that neither always runs after the other. False when either failed.
bool timePair(Pairs* pairs, const std::function<void()>& prepareOurs, const std::function<bool()>& ours,
              const std::function<void()>& prepareFloor, const std::function<bool()>& floor)
{
    double oursMs = 0;
    double floorMs = 0;
    bool oursOk = false;
    bool floorOk = false;
    const bool oursFirst = pairs->ours.size() % 2 == 0;
    for (int turn = 0; turn < 2; ++turn) {
        if ((turn == 0) == oursFirst) {
            prepareOurs();
            oursMs = elapsedMs(ours, &oursOk);
        } else {
            prepareFloor();
            floorMs = elapsedMs(floor, &floorOk);
        }
    }
    if (oursOk && floorOk)
        pairs->add(oursMs, floorMs);
    return oursOk && floorOk;
}

constexpr int kSavePairs = 7;
constexpr int kTinyPairs = 5;

// The editor's save over its own file, with the stamp the save before left; false when it failed.
bool saveOverTheProjectFile(CFileStamp* stamp, qint64* maxGap)
{
    bool saved = false;
    CCacheOperation* save = g_controller->saveCacheFile(packagePath(), *stamp);
    QObject::connect(save, &PendingOperation::finished, [stamp](PendingOperation* operation) {
        if (const CCacheOperation* finished = CCacheOperation::of(operation))
            *stamp = finished->fileStamp();
    });
    *maxGap = qMax(*maxGap, run(save, &saved));
    return saved && !stamp->isNull();
}

// The save's reads and writes, from the process's counters, summed over the timed saves.
struct SaveIo
{
    qint64 anyRead = 0;
    qint64 diskRead = 0;
    qint64 written = 0;

    static SaveIo now()
    {
        return {ProcessCost::ioCount("rchar"), ProcessCost::ioCount("read_bytes"), ProcessCost::ioCount("wchar")};
    }
    void add(const SaveIo& before, const SaveIo& after)
    {
        anyRead += after.anyRead - before.anyRead;
        diskRead += after.diskRead - before.diskRead;
        written += after.written - before.written;
    }
};

void BM_SaveCacheFile(benchmark::State& state)
{
    const QList<CPackageArchive::Member> members = CPackageArchive::folderMembers(cacheFolder());
    qint64 maxGap = 0;
    Pairs copyPairs;
    Pairs zipPairs;
    SaveIo io;
    int saves = 0;
    // The project file as the editor last saved it, and its stamp.
    CFileStamp stamp;
    QFile::remove(packagePath());
    if (!saveOverTheProjectFile(&stamp, &maxGap)) {
        state.SkipWithError("first save failed");
        return;
    }
    qint64 media = 0;
    for (const CPackageArchive::Member& member : members)
        media += member.size;
    if (QFileInfo(packagePath()).size() < media) {
        state.SkipWithError("the save left members of the cache out of the package");
        return;
    }
    const auto prepareOurs = [] { settle(); };
    const auto ours = [&] {
        const SaveIo before = SaveIo::now();
        const bool saved = saveOverTheProjectFile(&stamp, &maxGap);
        io.add(before, SaveIo::now());
        ++saves;
        return saved;
    };
    for (auto _ : state) {
        // Each turn of three: the save, the plain copy and zip, which goes first alternating.
        double oursMs = 0;
        double copyMs = 0;
        double zipMs = 0;
        bool ok = true;
        const int first = int(copyPairs.ours.size() % 3);
        for (int turn = 0; turn < 3 && ok; ++turn) {
            bool done = false;
            switch ((first + turn) % 3) {
            case 0:
                prepareOurs();
                oursMs = elapsedMs(ours, &done);
                break;
            case 1:
                QFile::remove(floorPath());
                settle();
                copyMs = elapsedMs([&members] { return plainCopy(members); }, &done);
                break;
            default:
                QFile::remove(cliPackagePath());
                settle();
                zipMs = elapsedMs(
                    [] {
                        return runTool(QStringLiteral("zip"), {"-r", "-0", "-q", cliPackagePath(), "."},
                                       cacheFolder());
                    },
                    &done);
                break;
            }
            ok = done;
        }
        if (!ok) {
            state.SkipWithError("save, copy or zip failed");
            break;
        }
        copyPairs.add(oursMs, copyMs);
        zipPairs.add(oursMs, zipMs);
        state.SetIterationTime(oursMs / 1000);
    }
    state.counters["max_gap_ms"] = double(maxGap);
    copyPairs.report(state, "copy");
    state.counters["zip_ms_median"] = median(zipPairs.floor);
    state.counters["zip_spread_pct"] = spreadPct(zipPairs.floor);
    // How many times faster than zip the save is: zip's time over ours, each turn.
    std::vector<double> fasterThanZip;
    for (const double ratio : zipPairs.ratio)
        fasterThanZip.push_back(1 / std::max(1e-9, ratio));
    state.counters["zip_over_ours_median"] = median(fasterThanZip);
    state.counters["zip_over_ours_spread_pct"] = spreadPct(fasterThanZip);
    const double package = double(QFileInfo(packagePath()).size());
    const double perSave = std::max(1, saves);
    state.counters["save_written_MB"] = double(io.written) / perSave / 1e6;
    state.counters["save_read_MB"] = double(io.anyRead) / perSave / 1e6;
    state.counters["save_disk_read_MB"] = double(io.diskRead) / perSave / 1e6;
    state.counters["save_read_over_written"] = double(io.anyRead) / std::max<double>(1, double(io.written));
    state.counters["package_MB"] = package / 1e6;
    state.SetBytesProcessed(state.iterations() * qint64(package));
}

void BM_LoadCacheFile(benchmark::State& state)
{
    qint64 maxGap = 0;
    qint64 anyRead = 0;
    for (auto _ : state) {
        state.PauseTiming();
        emptyCacheKeepingNothing();
        settle();
        state.ResumeTiming();
        bool ok = false;
        const qint64 before = ProcessCost::ioCount("rchar");
        // As the editor opens a project: stamped on the way.
        maxGap = qMax(maxGap, run(g_controller->loadCacheFile(packagePath(), true), &ok));
        anyRead += ProcessCost::ioCount("rchar") - before;
        if (!ok)
            state.SkipWithError("load failed");
    }
    state.counters["max_gap_ms"] = double(maxGap);
    // The bytes an open reads for each byte of the package: the package once, and its model again.
    state.counters["load_read_over_package"] =
        double(anyRead) / std::max(1.0, double(state.iterations()) * double(QFileInfo(packagePath()).size()));
    state.SetBytesProcessed(state.iterations() * QFileInfo(packagePath()).size());
}

void BM_UnzipCli(benchmark::State& state)
{
    const QString out = g_work->filePath(QStringLiteral("unzipped"));
    for (auto _ : state) {
        state.PauseTiming();
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        settle();
        state.ResumeTiming();
        if (!runTool(QStringLiteral("unzip"), {"-q", "-o", packagePath(), "-d", out}, g_work->path()))
            state.SkipWithError("unzip failed");
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(packagePath()).size());
}

QString tinyPackagePath()
{
    return g_work->filePath(QStringLiteral("tiny.vxa"));
}

// Many members of a few bytes (QUILLORA_BENCH_TINY of them, 99,999 by default: with the model
// the most a package may hold) in folders of 1,000, written straight into a package.
bool writeTinyPackage(int count)
{
    QuaZip zip(tinyPackagePath());
    if (!zip.open(QuaZip::mdCreate))
        return false;
    auto add = [&zip](const QString& name, const QByteArray& data) {
        QuaZipFile out(&zip);
        return out.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, 0, 0) &&
               out.write(data) == data.size();
    };
    QFile model(cacheFolder() + CVariables::magazineFilename());
    if (!model.open(QIODevice::ReadOnly) || !add(CVariables::magazineFilename(), model.readAll()))
        return false;
    for (int i = 0; i < count; ++i) {
        if (!add(QStringLiteral("tiny/%1/%2.txt").arg(i / 1000).arg(i), QByteArray::number(i)))
            return false;
    }
    zip.close();
    return zip.getZipError() == 0;
}

void BM_LoadTinyMembers(benchmark::State& state)
{
    const QString out = g_work->filePath(QStringLiteral("unzipped-tiny"));
    Pairs pairs;
    for (auto _ : state) {
        const bool ok = timePair(
            &pairs,
            [] {
                emptyCacheKeepingNothing();
                settle();
            },
            [] {
                bool loaded = false;
                run(g_controller->loadCacheFile(tinyPackagePath()), &loaded);
                return loaded;
            },
            [&out] {
                QDir(out).removeRecursively();
                QDir().mkpath(out);
                settle();
            },
            [&out] {
                return runTool(QStringLiteral("unzip"), {"-q", "-o", tinyPackagePath(), "-d", out},
                               g_work->path());
            });
        if (!ok) {
            state.SkipWithError("load or unzip failed");
            break;
        }
        state.SetIterationTime(pairs.ours.back() / 1000);
    }
    pairs.report(state, "unzip");
}

// The save with zip first (both read the generated cache), then the unpacking pair.
BENCHMARK(BM_SaveCacheFile)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kSavePairs)
    ->Repetitions(1);
BENCHMARK(BM_LoadCacheFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(BM_UnzipCli)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(BM_LoadTinyMembers)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kTinyPairs)
    ->Repetitions(1);

} // namespace

int main(int argc, char** argv)
{
    // Everything happens in a temporary folder, never in the user's cache.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/quillora-bench-XXXXXX"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(work.filePath(QStringLiteral("xdg-cache"))));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuilloraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("QuilloraBench"));
    g_work = &work;
    CCacheController controller;
    g_controller = &controller;

    bool ok = false;
    const int megabytes = qEnvironmentVariableIntValue("QUILLORA_BENCH_MB", &ok);
    fillCache(ok && megabytes > 0 ? megabytes : 500);
    const int tiny = qEnvironmentVariableIntValue("QUILLORA_BENCH_TINY", &ok);
    if (!writeTinyPackage(ok && tiny > 0 ? tiny : CPackageArchive::maxEntries - 1))
        qFatal("cannot write the package of tiny members");

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
