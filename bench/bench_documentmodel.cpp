/*
 * Measures the document model on generated projects: building and destroying a tree, finding its
 * objects by path and by id, cloning a page, writing and reading one block property, and heap use
 * per item. fill() makes each tree, and allPaths() walks it to collect the keys that the two
 * lookup benchmarks then resolve one by one. That preparation stays outside their timed loops, so
 * only the lookups are measured.
 */
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr int kPages = 100;
constexpr int kItemsPerPage = 200; // 20,000 page items in all

// Pages of blocks of every kind, one group in ten.
void fill(CProject* project, int pages, int itemsPerPage)
{
    for (int p = 0; p < pages; ++p) {
        auto* page = new CPage();
        project->magazine()->insertChild(page, -1);
        for (int i = 0; i < itemsPerPage; ++i) {
            // Items 0, 10, 20 and so on become groups; the others take their kind from the index,
            // so item 31 has kind 31 % 27 = 4. No pointer is kept: the items are reached through
            // the page given to the constructor.
            if (i % 10 == 0)
                new CBlockGroup(page);
            else
                new CBlock(CBlock::DelegateEnum(i % 27), page);
        }
    }
}

// Paths and ids are gathered in one walk, so entry i of both lists belongs to the same object. The
// ids are appended without clearing the list, so callers pass an empty one.
QStringList allPaths(CProject* project, QList<quint32>* ids)
{
    QStringList paths;
    CBase::Container<CBase*>::iterator it(project->magazine(), 0);
    const CBase::Container<CBase*>::iterator end(project->magazine(), -1);
    for (; it != end; ++it) {
        paths.append((*it)->path());
        ids->append((*it)->id());
    }
    return paths;
}

void BM_Build20000Items(benchmark::State& state)
{
    // The project lives inside the loop, so each iteration pays for its destruction as well as for
    // building it.
    for (auto _ : state) {
        CProject project(nullptr, false);
        fill(&project, kPages, kItemsPerPage);
        benchmark::DoNotOptimize(project.magazine()->childCount());
    }
    state.SetItemsProcessed(state.iterations() * kPages * kItemsPerPage);
}
BENCHMARK(BM_Build20000Items)->Unit(benchmark::kMillisecond);

void BM_BaseByPathAll(benchmark::State& state)
{
    CProject project(nullptr, false);
    fill(&project, kPages, kItemsPerPage);
    QList<quint32> ids;
    const QStringList paths = allPaths(&project, &ids);
    for (auto _ : state) {
        for (const QString& path : paths)
            benchmark::DoNotOptimize(project.baseByPath(path));
    }
    // Counts the collected paths rather than kPages * kItemsPerPage, because the walk meets the
    // pages as well as their items.
    state.SetItemsProcessed(state.iterations() * paths.size());
}
BENCHMARK(BM_BaseByPathAll)->Unit(benchmark::kMillisecond);

void BM_BaseByIdAll(benchmark::State& state)
{
    CProject project(nullptr, false);
    fill(&project, kPages, kItemsPerPage);
    QList<quint32> ids;
    allPaths(&project, &ids);
    for (auto _ : state) {
        for (quint32 id : ids)
            benchmark::DoNotOptimize(project.baseById(id));
    }
    state.SetItemsProcessed(state.iterations() * ids.size());
}
BENCHMARK(BM_BaseByIdAll)->Unit(benchmark::kMillisecond);

void BM_Clone100ItemPage(benchmark::State& state)
{
    CProject project(nullptr, false);
    fill(&project, 1, 100);
    CBase* page = project.magazine()->childAt(0);
    for (auto _ : state) {
        CBase* clone = page->clone(1);
        benchmark::DoNotOptimize(clone);
        // Deleting inside the loop keeps memory from growing over the iterations, and puts the
        // deletion into the measured time.
        delete clone;
    }
}
BENCHMARK(BM_Clone100ItemPage)->Unit(benchmark::kMillisecond);

void BM_SetGetPropertyByIndex(benchmark::State& state)
{
    CBlock block(CBlock::DelegateArticle);
    int i = 0;
    for (auto _ : state) {
        // The value cycles through 0, 0.01 up to 0.99, so two writes in a row never carry the same
        // text. Formatting the number is part of the time.
        block.setProperty(4, QString::number((i++ % 100) / 100.0));
        benchmark::DoNotOptimize(block.getProperty(4));
    }
}
BENCHMARK(BM_SetGetPropertyByIndex);

void BM_MemoryPerPageItem(benchmark::State& state)
{
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        CProject project(nullptr, false);
        fill(&project, 10, 100);
        // Read while the project is still alive, so the difference holds the project and its 10
        // pages too, spread over 10 * 100 = 1000 items.
        const size_t after = mallinfo2().uordblks;
        state.counters["bytes_per_item"] = double(after - before) / 1000.0;
    }
}
BENCHMARK(BM_MemoryPerPageItem)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
