// The import converter's parallel roads against one tool run at a time on the same input:
// a 64-page PDF (text, shapes and a picture on every page) rendered by `mutool draw` with n
// workers against the single command plus one-thread post-processing, and eight 4 s test
// videos (640 x 360) turned into frames and re-encoded for compatibility with n workers against
// one. Also the whole import of 2,000 small pictures against its three stages run directly, and
// how long a cancel takes to stop a 300-page render and an encode. Run:
// scripts/bench.sh bench_editor_importconvert. The tools are the wrappers in the build's bin/.

#include "CAppPaths.h"
#include "CDataAnalizer.h"
#include "CDataBlockTreeItem.h"
#include "CDataCacher.h"
#include "CDataCollection.h"
#include "CDataConverter.h"
#include "CDataHasher.h"
#include "CDataProcessor.h"
#include "CMagazine.h"
#include "CProject.h"
#include "CToolRunner.h"

#include <QCryptographicHash>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QtConcurrent>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kPages = 64;
constexpr int kLongPdfPages = 300;
constexpr int kVideos = 8;
constexpr int kSmallFiles = 2000;

QTemporaryDir* g_work = nullptr;
QString g_pdf;
QByteArray g_pdfHash;
QStringList g_videos;
QList<QByteArray> g_videoHashes;
QString g_longPdf;
QByteArray g_longPdfHash;
QString g_longVideo;
QByteArray g_longVideoHash;
QString g_smallFiles;

QByteArray md5Of(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
}

void writePdf(const QString& path, int pages)
{
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(QColor(70, 130, 180));
    QPainter pen(&picture);
    pen.setBrush(QColor(200, 40, 60));
    pen.drawEllipse(100, 50, 200, 200);
    pen.end();
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        const QRect area = painter.viewport();
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
        for (int line = 0; line < 30; ++line)
            painter.drawText(area.left() + 200, area.top() + 400 + line * 250,
                             QStringLiteral("Page %1, line %2: the quick brown fox jumps over the lazy dog").arg(page).arg(line));
        painter.setPen(QPen(Qt::darkGreen, 20));
        painter.drawRect(area.adjusted(100, 100, -100, -100));
        painter.drawEllipse(area.center(), area.width() / 5, area.width() / 6);
        painter.drawImage(QRect(area.left() + 400, area.bottom() - 2400, 2400, 1800), picture);
    }
    painter.end();
}

void writeVideo(const QString& path, int index, int seconds = 4)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("/usr/bin/ffmpeg"),
                 {QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                  QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("testsrc=duration=%1:size=640x360:rate=%2").arg(seconds).arg(24 + index), QStringLiteral("-pix_fmt"),
                  QStringLiteral("yuv420p"), path});
    ffmpeg.waitForFinished(-1);
}

// 2,000 small pictures in 20 folders of 100, as a folder dropped on the editor.
void writeSmallFiles(const QString& root)
{
    QImage picture(24, 16, QImage::Format_RGB32);
    for (int i = 0; i < kSmallFiles; ++i) {
        const QString folder = QStringLiteral("%1/part%2").arg(root).arg(i / 100, 2, 10, QLatin1Char('0'));
        QDir().mkpath(folder);
        picture.fill(QColor::fromHsv((i * 7) % 360, 200, 200));
        picture.save(QStringLiteral("%1/%2.png").arg(folder).arg(i, 4, 10, QLatin1Char('0')), "PNG");
    }
}

void emptyCache()
{
    QDir cache(CAppPaths::cachePath());
    for (const QString& name : cache.entryList(QDir::Files | QDir::Hidden))
        cache.remove(name);
    CDataCollection::instance()->clear();
}

// The child processes still alive (the tools a cancel must stop).
int childProcesses()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (children.open(QIODevice::ReadOnly))
            count += QString::fromLatin1(children.readAll()).split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    }
    return count;
}

// Waits up to `ms` for `done`, letting queued signals through.
template <typename Done> bool waitFor(Done done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return done();
}

// Counts the emissions of a signal, as the stages report on the GUI thread.
struct Count
{
    template <typename Sender, typename Signal> Count(Sender* sender, Signal signal)
    {
        QObject::connect(sender, signal, &context, [this] { ++value; });
    }
    QObject context;
    int value = 0;
};

// One stage on its own: started, then waited for until its watcher reports the end.
template <typename Start> bool runStage(QFutureWatcher<void>& watcher, Start start)
{
    Count ended(&watcher, &QFutureWatcherBase::finished);
    return start() && waitFor([&] { return ended.value > 0; }, 600000);
}

void BM_PdfPages(benchmark::State& state)
{
    CToolRunner::setWorkers(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        emptyCache();
        state.ResumeTiming();
        CDataConverter converter;
        bool success = false;
        const QStringList pages = converter.convertPdfToJpegs(g_pdf, QString::fromLatin1(g_pdfHash), nullptr, &success);
        if (!success || pages.size() != kPages)
            state.SkipWithError("pages missing");
    }
    state.counters["workers"] = CToolRunner::workers();
    CToolRunner::setWorkers(0);
}

void addBlock(CDataBlockTreeItem* root, CBlock::DelegateEnum kind, const QString& file, const QByteArray& hash)
{
    auto* block = new CDataBlockTreeItem(CDataBlockTreeItem::Block, root);
    block->setDelegate(kind);
    block->setPath(file);
    block->setLink(file);
    block->setValueHash(hash);
}

// The eight videos as blocks of one kind, converted with the workers the range names. In
// compatibility mode the encodes start from the cached copies the copier leaves.
void convertVideos(benchmark::State& state, CBlock::DelegateEnum kind, bool compatibility)
{
    CToolRunner::setWorkers(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        emptyCache();
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        for (int i = 0; i < kVideos; ++i) {
            if (compatibility)
                QFile::copy(g_videos.at(i), CAppPaths::cachePath() + QString::fromLatin1(g_videoHashes.at(i)) + QStringLiteral(".mp4"));
            addBlock(&root, kind, g_videos.at(i), g_videoHashes.at(i));
        }
        state.ResumeTiming();
        CDataConverter converter;
        converter.setVideoCompatibility(compatibility);
        converter.start(&root);
        converter.watcher().waitForFinished();
        if (root.children().last()->valueConverted().isEmpty())
            state.SkipWithError("conversion missing");
    }
    state.counters["workers"] = CToolRunner::workers();
    CToolRunner::setWorkers(0);
}

void BM_VideoFrames(benchmark::State& state) { convertVideos(state, CBlock::DelegateAnimation, false); }

void BM_CompatibilityEncodes(benchmark::State& state) { convertVideos(state, CBlock::DelegateVideo, true); }

// Range 1 is the floor: one tool run at a time, as the plain command line would do it.
BENCHMARK(BM_PdfPages)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_VideoFrames)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_CompatibilityEncodes)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The whole import (analysis, hashing, caching, conversion check, log and progress) of 2,000
// small pictures, against its floor below.
void BM_PipelineSmallFiles(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        emptyCache();
        state.ResumeTiming();
        CDataProcessor processor;
        Count finished(&processor, &CDataProcessor::finished);
        processor.start(g_smallFiles);
        if (!waitFor([&] { return finished.value > 0 && !processor.isRunning(); }, 600000))
            state.SkipWithError("import did not finish");
    }
}
BENCHMARK(BM_PipelineSmallFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The floor: the three stages on the same folder, each started when the one before ended.
void BM_FloorStagesSmallFiles(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        emptyCache();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(g_smallFiles)});
        state.ResumeTiming();
        CDataAnalizer analizer;
        CDataHasher hasher;
        CDataCacher cacher;
        if (!runStage(analizer.watcher(), [&] { return analizer.start(&data, CDataAnalizerRules::DefaultRules, false); })
            || !runStage(hasher.watcher(), [&] { return hasher.start(analizer.root()); })
            || !runStage(cacher.watcher(), [&] { return cacher.start(analizer.root()); }))
            state.SkipWithError("a stage did not finish");
    }
}
BENCHMARK(BM_FloorStagesSmallFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// From cancel() to the last tool gone and the render returned, during a 300-page render.
void BM_CancelRender(benchmark::State& state)
{
    for (auto _ : state) {
        emptyCache();
        CDataConverter converter;
        QFuture<QStringList> render = QtConcurrent::run(
            [&] { return converter.convertPdfToJpegs(g_longPdf, QString::fromLatin1(g_longPdfHash)); });
        if (!waitFor([] { return childProcesses() > 0; }, 30000)) {
            state.SkipWithError("the render did not start");
            break;
        }
        QThread::msleep(300); // well into the render
        QElapsedTimer clock;
        clock.start();
        converter.cancel();
        const bool stopped = waitFor([&] { return render.isFinished() && childProcesses() == 0; }, 10000);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        render.waitForFinished();
        if (!stopped || !render.result().isEmpty())
            state.SkipWithError("the render went on");
    }
}
BENCHMARK(BM_CancelRender)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// From cancel() to the encoder gone and the encode returned, during a 30 s compatibility encode.
void BM_CancelEncode(benchmark::State& state)
{
    for (auto _ : state) {
        emptyCache();
        QFile::copy(g_longVideo, CAppPaths::cachePath() + QString::fromLatin1(g_longVideoHash) + QStringLiteral(".mp4"));
        CDataConverter converter;
        QFuture<QString> encode =
            QtConcurrent::run([&] { return converter.convertVideo(g_longVideo, QString::fromLatin1(g_longVideoHash)); });
        if (!waitFor([] { return childProcesses() > 0; }, 30000)) {
            state.SkipWithError("the encode did not start");
            break;
        }
        QThread::msleep(300);
        QElapsedTimer clock;
        clock.start();
        converter.cancel();
        const bool stopped = waitFor([&] { return encode.isFinished() && childProcesses() == 0; }, 10000);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        encode.waitForFinished();
        if (!stopped || !encode.result().isEmpty())
            state.SkipWithError("the encode went on");
    }
}
BENCHMARK(BM_CancelEncode)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/quillora-bench-XXXXXX"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(work.filePath(QStringLiteral("xdg-cache"))));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuilloraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("QuilloraBench"));
    g_work = &work;
    QDir().mkpath(CAppPaths::cachePath());
    // The bench program lives in bench/, the tool wrappers beside the editor in bin/.
    CToolRunner::setToolFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    // The import's coordinator works for the open project.
    CProject project(nullptr, true);
    project.magazine()->setWidth(1024);
    project.magazine()->setHeight(768);
    g_pdf = work.filePath(QStringLiteral("document.pdf"));
    writePdf(g_pdf, kPages);
    g_pdfHash = md5Of(g_pdf);
    g_longPdf = work.filePath(QStringLiteral("long.pdf"));
    writePdf(g_longPdf, kLongPdfPages);
    g_longPdfHash = md5Of(g_longPdf);
    g_longVideo = work.filePath(QStringLiteral("long.mp4"));
    writeVideo(g_longVideo, 1, 30);
    g_longVideoHash = md5Of(g_longVideo);
    g_smallFiles = work.filePath(QStringLiteral("small"));
    writeSmallFiles(g_smallFiles);
    for (int i = 0; i < kVideos; ++i) {
        g_videos << work.filePath(QStringLiteral("video%1.mp4").arg(i));
        writeVideo(g_videos.last(), i);
        g_videoHashes << md5Of(g_videos.last());
    }
    qInfo() << "cores" << QThread::idealThreadCount();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
