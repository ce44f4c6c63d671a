// The content tree's heavy roads on a generated project of 20,000 objects (200 pages, each with
// three chains of groups three deep holding ten blocks apiece, five widget kinds):
// - BM_CheckIntegrity: the id check that runs after every undo-stack change, against its floor
//   BM_FloorWalk, a pre-order walk with the core iterator that only collects the ids into a
//   std::vector (ratio a: at most 5).
// - BM_MoveBlocks/N: a move command carrying N blocks from one group into another, pushed and
//   undone (ratio b: N=1000 at most 15 times N=100).
// - BM_MoveBlocksShown/N: the same while both groups are shown by the live view's item layers,
//   a Repeater over PageItemsModel per group as the scene has them (ratio c: also at most 15).
// Run: bench/bench_editor_contenttree

#include "CBlock.h"
#include "CBlockGroup.h"
#include "CEditorContentModel.h"
#include "CMagazine.h"
#include "CMoveItemCommand.h"
#include "CPage.h"
#include "CPageItemsModel.h"
#include "CProject.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUndoStack>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kPages = 200;
constexpr int kChains = 3;
constexpr int kDepth = 3;
constexpr int kBlocksPerGroup = 10;
const CBlock::DelegateEnum kKinds[] = {CBlock::DelegateArticle, CBlock::DelegateGallery, CBlock::DelegateAudio,
                                       CBlock::DelegateWeb, CBlock::DelegateVideo};

// The open project, generated once, with its editable model.
struct Generated
{
    Generated()
    {
        project = std::make_unique<CProject>(nullptr, true);
        CMagazine* magazine = project->magazine();
        int kind = 0;
        for (int p = 0; p < kPages; ++p) {
            auto* page = new CPage(QStringLiteral("Page %1").arg(p));
            magazine->insertChild(page, -1);
            for (int c = 0; c < kChains; ++c) {
                CBase* holder = page;
                for (int d = 0; d < kDepth; ++d) {
                    auto* group = new CBlockGroup();
                    holder->insertChild(group, -1);
                    for (int b = 0; b < kBlocksPerGroup; ++b)
                        group->insertChild(new CBlock(kKinds[kind++ % 5]), -1);
                    holder = group;
                }
            }
        }
        model = std::make_unique<CEditorContentModel>(nullptr, true);
        model->setProject(project.get());
        model->updateIds();
        model->reset();
    }

    std::unique_ptr<CProject> project;
    std::unique_ptr<CEditorContentModel> model;
};

Generated& generated()
{
    static Generated instance;
    return instance;
}

void BM_FloorWalk(benchmark::State& state)
{
    CBase* root = generated().project->magazineBase();
    std::vector<quint32> ids;
    for (auto _ : state) {
        ids.clear();
        CBase::Container<CBase*>::iterator it(root, 0);
        const CBase::Container<CBase*>::iterator end(root, -1);
        for (; it != end; ++it)
            ids.push_back((*it)->id());
        benchmark::DoNotOptimize(ids.data());
    }
    state.counters["objects"] = double(ids.size());
}
BENCHMARK(BM_FloorWalk)->Unit(benchmark::kMillisecond);

void BM_CheckIntegrity(benchmark::State& state)
{
    Generated& g = generated();
    for (auto _ : state)
        g.model->checkIntegrity();
    if (g.model->checkForIdDuplication() != 0)
        state.SkipWithError("the generated project has repeated ids");
}
BENCHMARK(BM_CheckIntegrity)->Unit(benchmark::kMillisecond);

// Two fresh groups on the second page: the source with `count` blocks, the destination empty.
struct MoveSetup
{
    explicit MoveSetup(int count)
    {
        Generated& g = generated();
        CPage* page = qobject_cast<CPage*>(g.project->magazine()->childAt(1));
        source = new CBlockGroup();
        destination = new CBlockGroup();
        page->insertChild(source, -1);
        page->insertChild(destination, -1);
        for (int i = 0; i < count; ++i)
            source->insertChild(new CBlock(kKinds[i % 5]), -1);
        g.model->reset();
    }
    ~MoveSetup()
    {
        stack.clear();
        delete source;
        delete destination;
        generated().model->reset();
    }

    void moveAndUndo(benchmark::State& state, int count)
    {
        for (auto _ : state) {
            // The selection's paths, as the tree hands them over.
            const QString sourcePath = source->path() + QLatin1Char(' ');
            QStringList paths;
            paths.reserve(count);
            for (int i = 0; i < count; ++i)
                paths << sourcePath + QString::number(i);
            CMoveItemCommand* command = CMoveItemCommand::moveBases(paths, destination->path(), -1, nullptr);
            stack.push(command);
            if (destination->childCount() != count)
                state.SkipWithError("the blocks did not move");
            stack.undo();
            if (source->childCount() != count)
                state.SkipWithError("the blocks did not come back");
            stack.clear();
            // What the views put off to the next turn of the event loop belongs to the move (the
            // script engine's rebuild timer, which any structure change starts, does not).
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        }
        state.SetItemsProcessed(state.iterations() * count);
    }

    QUndoStack stack;
    CBlockGroup* source = nullptr;
    CBlockGroup* destination = nullptr;
};

void BM_MoveBlocks(benchmark::State& state)
{
    const int count = int(state.range(0));
    MoveSetup setup(count);
    setup.moveAndUndo(state, count);
}
BENCHMARK(BM_MoveBlocks)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The live view's item layer of one container, as the scene builds it.
const char* const kLayer = R"(
import QtQuick 2.15
import BenchScene 1.0
Item {
    property QtObject container: null
    Repeater {
        model: PageItemsModel { container: container }
        delegate: Item { property QtObject pageItem: model.item }
    }
}
)";

void BM_MoveBlocksShown(benchmark::State& state)
{
    const int count = int(state.range(0));
    MoveSetup setup(count);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kLayer, QUrl());
    std::unique_ptr<QObject> sourceLayer(component.create());
    std::unique_ptr<QObject> destinationLayer(component.create());
    if (!sourceLayer || !destinationLayer) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    sourceLayer->setProperty("container", QVariant::fromValue<QObject*>(setup.source));
    destinationLayer->setProperty("container", QVariant::fromValue<QObject*>(setup.destination));
    setup.moveAndUndo(state, count);
}
BENCHMARK(BM_MoveBlocksShown)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qmlRegisterType<CPageItemsModel>("BenchScene", 1, 0, "PageItemsModel");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
