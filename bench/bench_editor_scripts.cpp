// The "Actions" panel's table on a busy page: 200 blocks in 10 groups and 2,000 entries on them
// (a fifth with property arguments, a third with conditions, a tenth set-property, runs of three
// per source and event with delays), the model behind its filter sorted by the Event column.
//   repaint: data() through the filter for 50 rows, columns 1, 2, 3, 4, 5, 8, 9, the roles Qt's
//            styled delegate reads;
//   filter:  setBase from the page to a block and back, each re-filtering and re-sorting;
//   reset:   the page's reset().
// Floors, same run: a QSortFilterProxyModel over a QStandardItemModel holding the same texts,
// icons, brushes and a column of touched ids, read the same way, and re-filtered with
// setFilterFixedString plus sort(2). Counter ratio: time over floor.
// Run: bench/bench_editor_scripts

#include "CBlock.h"
#include "CBlockGroup.h"
#include "CIntrospection.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptsFilterModel.h"
#include "CScriptsModel.h"
#include "EditorBench.h"

#include <QStandardItemModel>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Each cell is read once per role. The floor's items set only display, decoration and background,
// so the other roles come back there as invalid variants.
const int readRoles[] = {Qt::DisplayRole,    Qt::DecorationRole, Qt::FontRole,      Qt::TextAlignmentRole,
                         Qt::ForegroundRole, Qt::BackgroundRole, Qt::CheckStateRole};
// Also decides which cells the floor model is filled with. Column 2 has to stay in the list, since
// the floor sorts by it.
const int readColumns[] = {1, 2, 3, 4, 5, 8, 9};

// The one data set that the benchmarks share: the project with its entries, the model and filter
// under test, and the floor copied from that model.
struct Scene
{
    // Members are destroyed in reverse order, so each proxy goes before its source model and the
    // models go before the project whose blocks they show. Keep this order when adding a member.
    std::unique_ptr<CProject> project;
    CPage* page = nullptr;
    QVector<CBlock*> blocks;
    std::unique_ptr<CScriptsModel> model;
    std::unique_ptr<CScriptsFilterModel> filter;
    std::unique_ptr<QStandardItemModel> floorModel;
    std::unique_ptr<QSortFilterProxyModel> floorFilter;

    Scene()
    {
        CIntrospection::registerMetaTypes();
        project = std::make_unique<CProject>(nullptr, true);
        project->magazine()->insertChild(new CPage(QStringLiteral("Master")), -1);
        page = new CPage(QStringLiteral("Busy"));
        project->magazine()->insertChild(page, -1);
        for (int g = 0; g < 10; ++g) {
            auto* group = new CBlockGroup(page);
            group->setTitle(QStringLiteral("Group %1").arg(g));
            for (int b = 0; b < 20; ++b) {
                auto* block = new CBlock(CBlock::DelegateArticle, group);
                block->setTitle(QStringLiteral("Block %1").arg(blocks.size()));
                blocks.append(block);
            }
        }
        const QStringList events = {QStringLiteral("eventItemClicked"), QStringLiteral("eventItemPressed")};
        for (int i = 0; i < 2000; ++i) {
            // Three successive entries share a source, and the blocks come round again after 600
            // entries: i = 0 to 2 and i = 600 to 602 both belong to block 0.
            CBlock* source = blocks.at((i / 3) % blocks.size());
            // 7 and 200 share no factor, so the targets pass through all 200 blocks before one
            // repeats, and each block is the target of exactly 10 entries.
            CBlock* target = blocks.at((i * 7) % blocks.size());
            const CScriptObjectSpec sourceSpec = CIntrospection::getSpecForBase(source);
            const CScriptObjectSpec targetSpec = CIntrospection::getSpecForBase(target);
            CScriptEntry entry;
            entry.setSource(CScriptObject(sourceSpec, source->id()));
            entry.setTarget(CScriptObject(targetSpec, target->id()));
            // The event changes with each full round over the blocks: for i = 600, 600 / 3 / 200 =
            // 1 gives the pressed event, where i = 0 gave the clicked one. A run of three
            // therefore never mixes events.
            entry.setEvent(CIntrospection::getEventInfo(sourceSpec, events.at((i / 3 / blocks.size()) % 2)));
            // The delays within a run are 0, 100 and 200.
            entry.setDelay(uint((i % 3) * 100));
            // Takes i = 9, 19, 29 and so on, 200 entries in all, which get a property name in
            // place of an action and its arguments.
            if (i % 10 == 9) {
                entry.setType(CScriptEntry::SetProperty);
                entry.setPropertyName(CScriptArgument::createConstArg(QStringLiteral("x")));
            } else {
                const CScriptMethod action = CIntrospection::getActionInfo(targetSpec, QStringLiteral("actionSetOpacity"));
                entry.setAction(action);
                QVector<CScriptArgument> arguments = {CScriptArgument::createConstArg(0.5)};
                // Multiples of 5 end in 0 or 5, so none is lost to the set-property branch above:
                // 400 entries read their opacity from the target's own property.
                if (i % 5 == 0)
                    arguments[0] = CScriptArgument::createPropertyArg(target->id(), CEnums::SubObjectStyle,
                                                                      QStringLiteral("pageItemOpacity"));
                // Falls on the first entry of a run. Of the 667 multiples of 3, 67 end in 9 and
                // became set-property entries, which leaves 600 conditions.
                const bool condition = i % 3 == 0;
                // The three condition arguments follow the opacity in every case, so the list
                // always has four. Without a condition they hold invalid variants; with one they
                // read 1 greater than 0.
                arguments << CScriptArgument::createConstArg(condition ? QVariant(1) : QVariant())
                          << CScriptArgument::createConstArg(condition ? QVariant("greater than (>)") : QVariant())
                          << CScriptArgument::createConstArg(condition ? QVariant(0) : QVariant());
                entry.setArguments(arguments);
            }
            source->scriptAdaptor()->addEntry(entry);
        }
        model = std::make_unique<CScriptsModel>();
        model->setMagazine(project->magazine());
        filter = std::make_unique<CScriptsFilterModel>();
        filter->setSourceModel(model.get());
        filter->setSortCaseSensitivity(Qt::CaseInsensitive);
        model->setBase(page);
        filter->sort(2, Qt::AscendingOrder);

        // The floor: the same cells as plain items, and the ids each row touches.
        floorModel = std::make_unique<QStandardItemModel>(model->rowCount(), CScriptsModel::ColumnCount);
        // Rows are copied from the model itself, not from its filter, so the floor's proxy has its
        // own sorting to do.
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column : readColumns) {
                auto* item = new QStandardItem(model->index(row, column).data().toString());
                item->setData(model->index(row, column).data(Qt::DecorationRole), Qt::DecorationRole);
                item->setData(QBrush(QColor(64, 64, 64)), Qt::BackgroundRole);
                floorModel->setItem(row, column, item);
            }
            const CScriptEntry* entry = model->entryAt(row);
            // Both ids go into one text because the proxy filters on a single key column: one
            // search then finds a block as source or as target.
            floorModel->setItem(row, 16, new QStandardItem(QStringLiteral("%1 %2").arg(entry->source().id()).arg(entry->target().id())));
        }
        floorFilter = std::make_unique<QSortFilterProxyModel>();
        floorFilter->setSourceModel(floorModel.get());
        floorFilter->setFilterKeyColumn(16);
        floorFilter->sort(2);
    }
};

// Keeps the scene behind a pointer so that main can drop it explicitly; a plain static would live
// until after main returns.
std::unique_ptr<Scene>& holder()
{
    static std::unique_ptr<Scene> s;
    return s;
}

// Builds the scene on first use and hands the same one to later callers, so a benchmark must leave
// the model and the filters as it found them.
Scene& scene()
{
    if (!holder())
        holder() = std::make_unique<Scene>();
    return *holder();
}

// One iteration makes 50 x 7 x 7 = 2450 data() calls. Taking the base class lets the floor and the
// real filter run through the same loop, and DoNotOptimize keeps the unused results from being
// discarded.
void readRows(benchmark::State& state, QAbstractItemModel* model)
{
    for (auto _ : state) {
        for (int row = 0; row < 50; ++row) {
            for (int column : readColumns) {
                const QModelIndex index = model->index(row, column);
                for (int role : readRoles)
                    benchmark::DoNotOptimize(index.data(role));
            }
        }
    }
}

void BM_RepaintFloor(benchmark::State& state) { readRows(state, scene().floorFilter.get()); }
void BM_Repaint(benchmark::State& state) { readRows(state, scene().filter.get()); }

void BM_FilterFloor(benchmark::State& state)
{
    QSortFilterProxyModel* floor = scene().floorFilter.get();
    // Taken before the loop so that the conversion is not timed. Block 5 is the source of 12
    // entries (i / 3 = 5, 205, 405 and 605) and the target of 10 others.
    const QString block = QString::number(scene().blocks.at(5)->id());
    for (auto _ : state) {
        floor->setFilterFixedString(block);
        floor->sort(2);
        floor->setFilterFixedString(QString());
        floor->sort(2);
    }
}

void BM_Filter(benchmark::State& state)
{
    // Each iteration ends on the page again, so the next one starts from the same state and later
    // benchmarks find the full table.
    Scene& s = scene();
    for (auto _ : state) {
        s.model->setBase(s.blocks.at(5));
        s.model->setBase(s.page);
    }
}

// The filter stays attached to the model, so its response to the model's signals is part of the
// measured time.
void BM_PageReset(benchmark::State& state)
{
    for (auto _ : state)
        scene().model->reset();
}

BENCHMARK(BM_RepaintFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageReset)->Unit(benchmark::kMillisecond);

} // namespace

// The callback gives the run a way to destroy the scene before static destruction would.
int main(int argc, char** argv)
{
    return EditorBench::run(argc, argv, [] { holder().reset(); });
}
