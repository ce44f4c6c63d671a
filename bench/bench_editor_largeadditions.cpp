// Large pictures added through the drop zone's add button: 100 distinct JPEG files of 4096 x 4096
// (QUILLORA_BENCH_PICTURES for another number) on a page larger than them, a block each (the
// grouping question answered No), in the editor with its live view, then undone. The floor: the
// same decodes and scalings the addition needs of each file (read, turned upright, scaled to its
// preview, the preview written), run on all cores in this process, once before the addition and
// once after it: the ratio holds on a machine that others load.
// Counters:
// - add_ms: from the files handed over until the blocks are on the page, their pictures shown and
//   the editor idle; floor_ms: the mean of the two floors; ratio: add_ms over floor_ms;
//   add_cpu_ms and floor_cpu_ms: the process's processor time for each; cores_used: add_cpu_ms
//   over add_ms (how many cores the addition kept busy);
// - own_before_mb, own_added_mb, own_undone_mb: the editor's own memory (Pss_Anon, after a memory
//   release) before the addition, with its blocks, and after its undo; kept_share: what of the
//   addition stays after the undo (goal: at most a tenth); heap_*: the same for the allocator's
//   heap in use, what the editor itself still holds;
// - load_average: the machine's load over the last minute when the measure ended.
#include "GuiThreadGaps.h"
#include "ProcessCost.h"
#include "CAppPaths.h"
#include "CContentController.h"
#include "CDnDWidget.h"
#include "CEditor.h"
#include "CEditorContentModel.h"
#include "CEditorDataProcessor.h"
#include "CMagazine.h"
#include "CMemoryRelease.h"
#include "COrientedImage.h"
#include "CPage.h"
#include "EditorBench.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QPainter>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QtConcurrent/QtConcurrentMap>
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

using EditorBench::waitFor;

constexpr int kSide = 4096;

struct Bench
{
    QTemporaryDir work;
    std::unique_ptr<CEditor> editor;
    QStringList pictures;
    QStringList warmUp;
};
Bench* g_bench = nullptr;

CEditor* editor() { return g_bench->editor.get(); }

bool idle() { return EditorBench::editorIdle(editor()) && !editor()->dataProcessor()->isBusy(); }

int pageItems() { return editor()->magazine()->childAt(1) ? editor()->magazine()->childAt(1)->childCount() : -1; }

bool imagesSettled()
{
    QQuickView* view = CContentController::view();
    return !view || EditorBench::imagesSettled(view->contentItem());
}

struct Memory
{
    double own = 0;
    double heap = 0;
};

// The editor's own memory (its own pages, and the allocator's heap in use) once the scene shows
// the last step and a release ran to its end.
Memory settledMemory()
{
    waitFor([] { return idle() && imagesSettled(); });
    EditorBench::releaseMemory();
    return {ProcessCost::anonymousMiB(QCoreApplication::applicationPid()), ProcessCost::heapInUseMiB()};
}

struct Timed
{
    double wallMs = 0;
    double cpuMs = 0;
};

// What the addition must do of each picture, at least: decode it upright, scale it to its
// preview and write that, on every core.
Timed floorRun(const QStringList& pictures)
{
    QTemporaryDir out;
    const double cpu = ProcessCost::cpuMs();
    QElapsedTimer clock;
    clock.start();
    QtConcurrent::blockingMap(pictures, [&out](const QString& picture) {
        const QImage image = COrientedImage::read(picture);
        const QImage preview = image.scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        preview.save(out.filePath(QFileInfo(picture).fileName()), "jpg");
    });
    return {double(clock.elapsed()), ProcessCost::cpuMs() - cpu};
}

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readAll().split(' ').value(0).toDouble();
}

// Adds `pictures` through the drop zone's add button, a block each; true once they are on the
// page, shown, and the editor is idle.
bool addPictures(const QStringList& pictures)
{
    EditorBench::answerNextBox(QMessageBox::No);
    emit editor()->findChild<CDnDWidget*>(QStringLiteral("dndWidget"))->addFiles(pictures);
    return waitFor([&pictures] { return idle() && pageItems() == pictures.size() && imagesSettled(); });
}

void BM_LargeAdditions(benchmark::State& state)
{
    const QStringList& pictures = g_bench->pictures;
    Timed floorBefore;
    Timed floorAfter;
    Timed add;
    Memory before;
    Memory added;
    Memory undone;
    for (auto _ : state) {
        editor()->setSelectedPath(QStringLiteral("1"));
        if (!waitFor([] { return idle() && editor()->currentPage() == editor()->magazine()->childAt(1); })) {
            state.SkipWithError("the page was not shown");
            return;
        }
        before = settledMemory();
        floorBefore = floorRun(pictures);
        const double cpu = ProcessCost::cpuMs();
        QElapsedTimer clock;
        clock.start();
        if (!addPictures(pictures)) {
            state.SkipWithError("the pictures did not arrive");
            return;
        }
        add = {double(clock.elapsed()), ProcessCost::cpuMs() - cpu};
        floorAfter = floorRun(pictures);
        added = settledMemory();
        editor()->undoStack()->undo();
        if (!waitFor([] { return idle() && pageItems() == 0; })) {
            state.SkipWithError("the undo did not empty the page");
            return;
        }
        undone = settledMemory();
    }
    const double floorMs = (floorBefore.wallMs + floorAfter.wallMs) / 2;
    state.counters["pictures"] = pictures.size();
    state.counters["add_ms"] = add.wallMs;
    state.counters["floor_ms"] = floorMs;
    state.counters["ratio"] = floorMs > 0 ? add.wallMs / floorMs : 0;
    state.counters["add_cpu_ms"] = add.cpuMs;
    state.counters["floor_cpu_ms"] = (floorBefore.cpuMs + floorAfter.cpuMs) / 2;
    state.counters["cores_used"] = add.wallMs > 0 ? add.cpuMs / add.wallMs : 0;
    state.counters["own_before_mb"] = before.own;
    state.counters["own_added_mb"] = added.own;
    state.counters["own_undone_mb"] = undone.own;
    state.counters["kept_share"] = added.own > before.own ? (undone.own - before.own) / (added.own - before.own) : 0;
    state.counters["heap_before_mb"] = before.heap;
    state.counters["heap_added_mb"] = added.heap;
    state.counters["heap_undone_mb"] = undone.heap;
    state.counters["heap_kept_share"] =
        added.heap > before.heap ? (undone.heap - before.heap) / (added.heap - before.heap) : 0;
    state.counters["load_average"] = loadAverage();
}
BENCHMARK(BM_LargeAdditions)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// A photograph's stand-in of 4096 x 4096: bands of colour and lines, its number in the middle.
QString writeLargePicture(int index, const QString& name)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((index * 37) % 360, 120, 230));
    QPainter painter(&image);
    for (int y = 0; y < kSide; y += 16) {
        painter.setPen(QColor::fromHsv((index * 37 + y) % 360, 200, 160));
        painter.drawLine(0, y, kSide, kSide - y);
    }
    QFont font = painter.font();
    font.setPixelSize(kSide / 4);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(index));
    painter.end();
    const QString path = g_bench->work.filePath(name.arg(index, 3, 10, QLatin1Char('0')));
    return image.save(path, "JPEG", 90) ? path : QString();
}

// Writes the picture of an index, `offset` added, under `name` (a pattern of it) in the work folder.
struct PictureWriter
{
    using result_type = QString;
    QString name;
    int offset;
    QString operator()(int index) const { return writeLargePicture(index + offset, name); }
};

// One page larger than the pictures, so that none is scaled down to it: the pictures are added
// as they come.
bool prepare()
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("QUILLORA_BENCH_PICTURES", &ok);
    const int count = ok && asked > 0 ? asked : 100;
    QDir(g_bench->work.path()).mkpath(QStringLiteral("pictures"));
    QVector<int> indexes;
    for (int i = 0; i < count; ++i)
        indexes << i;
    g_bench->pictures =
        QtConcurrent::blockingMapped<QStringList>(indexes, PictureWriter{QStringLiteral("pictures/large%1.jpg"), 0});
    g_bench->warmUp = QtConcurrent::blockingMapped<QStringList>(indexes.mid(0, 8),
                                                                PictureWriter{QStringLiteral("pictures/warm%1.jpg"), 500});
    if (g_bench->pictures.contains(QString()) || g_bench->warmUp.contains(QString()))
        return false;
    CEditorContentModel* model = editor()->contentModel();
    model->insertItem(QModelIndex(), new CPage(QStringLiteral("Navigation")), 0);
    model->insertItem(QModelIndex(), new CPage(QStringLiteral("Page 1")), 1);
    editor()->magazine()->setWidth(kSide + 512);
    editor()->magazine()->setHeight(kSide + 512);
    editor()->setSelectedPath(QStringLiteral("1"));
    // What the first addition makes once for all (the views' compiled components, the reader's
    // plugins, the pool's threads) is no part of what one takes: a few pictures of their own go
    // first, and their step with them.
    if (!waitFor(idle) || !addPictures(g_bench->warmUp))
        return false;
    editor()->undoStack()->undo();
    editor()->undoStack()->clear();
    return waitFor([] { return idle() && pageItems() == 0; });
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
        qWarning("The benchmark's pictures could not be made.");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    EditorBench::stopShownEditor(bench.editor);
    return 0;
}
