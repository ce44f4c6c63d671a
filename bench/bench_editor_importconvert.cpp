// The import converter's parallel roads against one tool run at a time on the same input:
// a 64-page PDF (text, shapes and a picture on every page) rendered by `mutool draw` with n
// workers against the single command plus one-thread post-processing, and eight 4 s test
// videos (640 x 360) turned into frames with n workers against one. Run:
// scripts/bench.sh bench_editor_importconvert. The tools are the wrappers in the build's bin/.

#include "CAppPaths.h"
#include "CDataBlockTreeItem.h"
#include "CDataConverter.h"
#include "CToolRunner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 64;
constexpr int kVideos = 8;

QTemporaryDir* g_work = nullptr;
QString g_pdf;
QByteArray g_pdfHash;
QStringList g_videos;
QList<QByteArray> g_videoHashes;

QByteArray md5Of(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
}

void writePdf(const QString& path)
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
    for (int page = 1; page <= kPages; ++page) {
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

void writeVideo(const QString& path, int index)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("/usr/bin/ffmpeg"),
                 {QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                  QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("testsrc=duration=4:size=640x360:rate=%1").arg(24 + index), QStringLiteral("-pix_fmt"),
                  QStringLiteral("yuv420p"), path});
    ffmpeg.waitForFinished(-1);
}

void emptyCache()
{
    QDir cache(CAppPaths::cachePath());
    for (const QString& name : cache.entryList(QDir::Files))
        cache.remove(name);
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

void BM_VideoFrames(benchmark::State& state)
{
    CToolRunner::setWorkers(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        emptyCache();
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        for (int i = 0; i < kVideos; ++i) {
            auto* block = new CDataBlockTreeItem(CDataBlockTreeItem::Block, &root);
            block->setDelegate(CBlock::DelegateAnimation);
            block->setPath(g_videos.at(i));
            block->setLink(g_videos.at(i));
            block->setValueHash(g_videoHashes.at(i));
        }
        state.ResumeTiming();
        CDataConverter converter;
        converter.start(&root);
        converter.watcher().waitForFinished();
        if (root.children().last()->valueConverted().isEmpty())
            state.SkipWithError("frames missing");
    }
    state.counters["workers"] = CToolRunner::workers();
    CToolRunner::setWorkers(0);
}

// Range 1 is the floor: one tool run at a time, as the plain command line would do it.
BENCHMARK(BM_PdfPages)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_VideoFrames)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/quillora-bench-XXXXXX"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(work.filePath(QStringLiteral("xdg-cache"))));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuilloraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("QuilloraBench"));
    g_work = &work;
    QDir().mkpath(CAppPaths::cachePath());
    // The bench program lives in bench/, the tool wrappers beside the editor in bin/.
    CToolRunner::setToolFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    g_pdf = work.filePath(QStringLiteral("document.pdf"));
    writePdf(g_pdf);
    g_pdfHash = md5Of(g_pdf);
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
