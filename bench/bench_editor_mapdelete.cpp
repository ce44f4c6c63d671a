// Deleting 5,000 of 10,000 map points (every other row) through a CTableView over the map-points
// table model, as one undo command, and undoing it. The floor makes the same removeItem calls
// (largest index first) and the same insertItem calls (smallest first) on the same map model,
// shown through the same table model and view with the same selection.
// Run: bench/bench_editor_mapdelete

#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CGenericMapModel.h"
#include "CMagazine.h"
#include "CMapModelEditor.h"
#include "CPage.h"
#include "CProject.h"
#include "CTableView.h"
#include "CUndoCommand.h"
#include "EditorBench.h"

#include <QItemSelection>
#include <QUndoStack>

#include <memory>

namespace {

constexpr int kPoints = 10000;

struct Scene
{
    std::unique_ptr<CProject> project = std::make_unique<CProject>(nullptr, true);
    CBlock* block = nullptr;
    CMapModelEditor table;
    CTableView view;
    QUndoStack stack;

    Scene()
    {
        auto* page = new CPage(QStringLiteral("Bench"));
        project->magazine()->insertChild(page, -1);
        block = new CBlock(CBlock::DelegateGoogleMap, page);
        for (int i = 0; i < kPoints; ++i)
            points()->addData(0.5, 0.5, QString(), QStringLiteral("point %1").arg(i), QString());
        table.setPath(block->path());
        table.setMapModel(points());
        QObject::connect(&table, &CMapModelEditor::execCommand, &table, [this](CUndoCommand* command) {
            stack.push(command);
        });
        view.setModel(&table);
        QItemSelection selection;
        for (int row = 0; row < kPoints; row += 2)
            selection.select(table.index(row, 0), table.index(row, 4));
        view.selectionModel()->select(selection, QItemSelectionModel::Select);
    }

    CGenericMapModel* points() const { return block->processor()->mapModel(); }
};

void BM_Floor(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        state.ResumeTiming();
        QList<MapModelItem> saved;
        for (int row = kPoints - 2; row >= 0; row -= 2) {
            saved.append(scene->points()->item(row));
            scene->points()->removeItem(row);
        }
        for (int k = saved.size() - 1, row = 0; k >= 0; --k, row += 2)
            scene->points()->insertItem(row, saved.at(k));
        state.PauseTiming();
        if (scene->points()->count() != kPoints)
            state.SkipWithError("the floor lost points");
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DeleteAndUndo(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        state.ResumeTiming();
        scene->view.deleteSelectedRows();
        scene->stack.undo();
        state.PauseTiming();
        if (scene->stack.count() != 1 || scene->points()->count() != kPoints)
            state.SkipWithError("the deletion was not one restored step");
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteAndUndo)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return EditorBench::run(argc, argv, [] {});
}
