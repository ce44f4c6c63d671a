// The import's content hasher and cache copier against the command-line tools on the same
// files: `md5sum` for hashing, `md5sum` and `cp -r` for a whole import. Run:
// scripts/bench.sh bench_editor_importhash. Two sets, made once in a temporary folder: four
// random 256 MiB videos, and 20,000 random 4 KiB audio files in one folder. Each side runs
// once untimed first, so that every side reads from a warm page cache.

#include "CAppPaths.h"
#include "CDataAnalizer.h"
#include "CDataBlockTreeItem.h"
#include "CDataCacher.h"
#include "CDataCollection.h"
#include "CDataHasher.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLargeFiles = 4;
// 256 << 20 is 268,435,456 bytes, so the four files come to 1 GiB. The qint64 keeps products with
// this size in 64 bits.
constexpr qint64 kLargeSize = qint64(256) << 20;
constexpr int kSmallFiles = 20000;
constexpr int kSmallSize = 4096;

// Points at the folder object on main's stack. It must be set before either folder function below
// is called, since both dereference it.
QTemporaryDir* g_work = nullptr;
QStringList g_largeFiles;
// Bare file names without a folder; they resolve only when a tool runs with smallFolder() as its
// working directory.
QStringList g_smallNames;

QString largeFolder() { return g_work->filePath(QStringLiteral("large")); }
QString smallFolder() { return g_work->filePath(QStringLiteral("small")); }

// The caller lends the buffer, so 20,000 small files share one allocation. Its size must be above
// zero, or the loop would never end, and a multiple of 4, because it is filled as 32-bit words.
void writeRandomFile(const QString& path, qint64 size, QByteArray& chunk)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // A 256 MiB file takes 256 passes with the 1 MiB buffer, a 4 KiB file a single pass with its
    // own. The buffer is refilled on each pass, so the content does not repeat from chunk to
    // chunk, and qMin cuts the last write to what is left.
    for (qint64 left = size; left > 0; left -= chunk.size()) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
        file.write(chunk.constData(), qMin<qint64>(left, chunk.size()));
    }
}

void makeFixtures()
{
    QDir().mkpath(largeFolder());
    QDir().mkpath(smallFolder());
    QByteArray big(1 << 20, Qt::Uninitialized);
    for (int i = 0; i < kLargeFiles; ++i) {
        g_largeFiles << largeFolder() + QStringLiteral("/video%1.mp4").arg(i);
        writeRandomFile(g_largeFiles.last(), kLargeSize, big);
    }
    QByteArray small(kSmallSize, Qt::Uninitialized);
    for (int i = 0; i < kSmallFiles; ++i) {
        // Padded to five digits: 0 gives 00000.mp3 and 19999 gives 19999.mp3.
        g_smallNames << QStringLiteral("%1.mp3").arg(i, 5, 10, QLatin1Char('0'));
        writeRandomFile(smallFolder() + QLatin1Char('/') + g_smallNames.last(), kSmallSize, small);
    }
}

bool runTool(const QString& program, const QStringList& args, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, args);
    // Waits without a time limit. A tool that cannot be started makes waitForFinished return
    // false, and the exit status is tested before the code because the code means nothing after a
    // crash.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Runs a stage to its end on the global pool; false when it did not start.
template <typename Start>
bool runStage(QFutureWatcher<void>& watcher, Start start)
{
    QEventLoop loop;
    // Connected before the start so that the end of a quick stage is not missed. A start that
    // fails returns before exec(), which would otherwise wait for a signal that never comes.
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    if (!start())
        return false;
    loop.exec();
    return true;
}

bool analyse(CDataAnalizer& analizer, const QList<QUrl>& urls)
{
    // The stage gets a pointer to this local object, which stays alive because runStage returns
    // only after the stage has ended.
    QMimeData mime;
    mime.setUrls(urls);
    return runStage(analizer.watcher(), [&] { return analizer.start(&mime, CDataAnalizerRules::DefaultRules, true); });
}

bool hash(CDataBlockTreeItem* root)
{
    // A new hasher for each call, kept until its stage ends. The tree belongs to the caller and
    // must outlive the call.
    CDataHasher hasher;
    return runStage(hasher.watcher(), [&] { return hasher.start(root); });
}

// Clears the files on disk and the collection in memory together, so that neither still holds
// entries of an earlier import. Subfolders are left in place.
void emptyCache()
{
    QDir cache(CAppPaths::cachePath());
    for (const QString& name : cache.entryList(QDir::Files | QDir::Hidden))
        cache.remove(name);
    CDataCollection::instance()->clear();
}

QList<QUrl> largeUrls()
{
    QList<QUrl> urls;
    for (const QString& path : qAsConst(g_largeFiles))
        urls << QUrl::fromLocalFile(path);
    return urls;
}

void BM_LargeMd5sum(benchmark::State& state)
{
    runTool(QStringLiteral("md5sum"), g_largeFiles, largeFolder());
    for (auto _ : state) {
        if (!runTool(QStringLiteral("md5sum"), g_largeFiles, largeFolder()))
            state.SkipWithError("md5sum failed");
    }
    // One iteration counts 4 x 268,435,456 = 1,073,741,824 bytes, the same sum as for the hasher,
    // so the two rates compare directly.
    state.SetBytesProcessed(state.iterations() * kLargeFiles * kLargeSize);
}

void BM_LargeHasher(benchmark::State& state)
{
    // Analysed once outside the loop, so only hashing is timed. The analizer stays in scope
    // because its tree is hashed again in every iteration.
    CDataAnalizer analizer;
    analyse(analizer, largeUrls());
    hash(analizer.root());
    for (auto _ : state) {
        if (!hash(analizer.root()))
            state.SkipWithError("hasher did not start");
    }
    state.SetBytesProcessed(state.iterations() * kLargeFiles * kLargeSize);
}

// Each name takes 10 bytes with its terminator, about 200,000 bytes of arguments in all.
void BM_SmallMd5sum(benchmark::State& state)
{
    // Names relative to the folder keep all 20,000 in one argument list.
    runTool(QStringLiteral("md5sum"), g_smallNames, smallFolder());
    for (auto _ : state) {
        if (!runTool(QStringLiteral("md5sum"), g_smallNames, smallFolder()))
            state.SkipWithError("md5sum failed");
    }
    state.SetItemsProcessed(state.iterations() * kSmallFiles);
}

void BM_SmallHasher(benchmark::State& state)
{
    CDataAnalizer analizer;
    analyse(analizer, {QUrl::fromLocalFile(smallFolder())});
    hash(analizer.root());
    for (auto _ : state) {
        if (!hash(analizer.root()))
            state.SkipWithError("hasher did not start");
    }
    state.SetItemsProcessed(state.iterations() * kSmallFiles);
}

void BM_SmallCopyCli(benchmark::State& state)
{
    const QString target = g_work->filePath(QStringLiteral("copied"));
    const QStringList args{QStringLiteral("-r"), smallFolder(), target};
    // With the target already there, cp -r would copy into a subfolder of it instead of creating
    // it, so it is removed before every run, outside the timing.
    QDir(target).removeRecursively();
    runTool(QStringLiteral("cp"), args, g_work->path());
    for (auto _ : state) {
        state.PauseTiming();
        QDir(target).removeRecursively();
        state.ResumeTiming();
        if (!runTool(QStringLiteral("cp"), args, g_work->path()))
            state.SkipWithError("cp failed");
    }
    state.SetItemsProcessed(state.iterations() * kSmallFiles);
}

void BM_SmallImport(benchmark::State& state)
{
    // A null state means the untimed first run, where there is no timer to pause. Otherwise only
    // emptying the cache is left out of the time; analysis, hashing and copying all count.
    const auto importOnce = [](benchmark::State* timed) {
        if (timed)
            timed->PauseTiming();
        emptyCache();
        if (timed)
            timed->ResumeTiming();
        CDataAnalizer analizer;
        if (!analyse(analizer, {QUrl::fromLocalFile(smallFolder())}) || !hash(analizer.root()))
            return false;
        // The cacher works on the tree the hasher has just gone through, so the stages must run in
        // this order, with the analizer alive until the last one ends.
        CDataCacher cacher;
        return runStage(cacher.watcher(), [&] { return cacher.start(analizer.root()); });
    };
    importOnce(nullptr);
    for (auto _ : state) {
        if (!importOnce(&state))
            state.SkipWithError("import did not run");
    }
    state.SetItemsProcessed(state.iterations() * kSmallFiles);
}

// Each peer before the side it is the floor of.
BENCHMARK(BM_LargeMd5sum)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
// Real time is needed because the work happens in child processes or on pool threads, which the
// main thread's CPU time would not show.
BENCHMARK(BM_LargeHasher)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SmallMd5sum)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SmallHasher)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SmallCopyCli)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SmallImport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // Everything happens in a temporary folder, never in the user's cache.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/quillora-bench-XXXXXX"));
    // Set before the application object and before the first use of the cache path, whose files
    // emptyCache() deletes.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(work.filePath(QStringLiteral("xdg-cache"))));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuilloraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("QuilloraBench"));
    // Must come before makeFixtures(), which builds its paths from it. The fixtures are written
    // before the benchmark arguments are read, so a run filtered to one benchmark still writes
    // both sets, about 1.16 GB.
    g_work = &work;
    makeFixtures();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
