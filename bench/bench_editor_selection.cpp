/*
 * Times a CEditor selecting paths, and counting the scripts a page affects, each beside a plain
 * walk over the same tree. Every benchmark here works on the one Scene that scene() builds on
 * first use, so the set-up stays outside the timed loops and the selection left by one benchmark
 * is the starting state of the next. The selection benchmarks and their floors swap between two
 * path sets on each pass. The callback in main resets the editor, so no benchmark can run after
 * it.
 */
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CEditor.h"
#include "CContentController.h"
#include "CEditorContentModel.h"
#include "EditorBench.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CPageItem.h"
#include "CProject.h"
#include "CScriptAdaptor.h"

#include <QSet>
#include <QSettings>
#include <benchmark/benchmark.h>

#include <memory>

// Selection on a large project: 20 pages of 40 groups holding 24 blocks each (20,000 page items)
// and 2,000 script entries. A click runs the selection marks, the highlight and the action
// enabling over every item; the floor is one walk that reads each item's path, looks it up in a
// set and clears its selected mark. The script count of a page is weighed against one walk that
// reads every object's script entries.
namespace {

constexpr int kPages = 20;
constexpr int kGroups = 40;
constexpr int kBlocks = 24;

struct Scene
{
    Scene()
    {
        QSettings().setValue(QStringLiteral("firstRun"), true);
        CContentController::prepare(QCoreApplication::instance(), CContentController::Editor);
        CContentController::init(CContentController::Editor, QCoreApplication::instance(), nullptr);
        editor = std::make_unique<CEditor>(nullptr);
        CProject* project = editor->project();
        CMagazine* magazine = editor->magazine();
        project->clearModel();
        magazine->insertChild(new CPage(QStringLiteral("Master")), -1);
        // Keeps the blocks in creation order: with page, group and block all counted from 0, a
        // block sits at page * 960 + group * 24 + block.
        QList<CBase*> blocks;
        for (int p = 1; p <= kPages; ++p) {
            auto* page = new CPage(QStringLiteral("P%1").arg(p));
            magazine->insertChild(page, -1);
            for (int g = 0; g < kGroups; ++g) {
                auto* group = new CBlockGroup();
                page->insertChild(group, -1);
                for (int b = 0; b < kBlocks; ++b) {
                    auto* block = new CBlock(CBlock::DelegateEnum(b % 5));
                    group->insertChild(block, -1);
                    blocks << block;
                }
            }
        }
        // 2,000 entries, 100 on each page, each joining two blocks of that page.
        for (int i = 0; i < 2000; ++i) {
            const int page = i / 100;
            // Entry 205 goes to page index 2, with its source at 1920 + 35 and its target at 1920
            // + 15. The largest offset, 99 * 7 = 693, is below the 960 blocks of a page, so
            // neither end leaves the page.
            CBase* source = blocks.at(page * kGroups * kBlocks + (i % 100) * 7);
            CBase* target = blocks.at(page * kGroups * kBlocks + (i % 100) * 3);
            // Reads the list, appends and writes it back, so entries the block already has are
            // kept.
            QList<CScriptEntry> entries = source->scriptAdaptor()->entries();
            entries << EditorBench::blockEntry(source->id(), target->id(), uint(i));
            source->scriptAdaptor()->setEntries(entries);
        }
        project->updatePagesCount();
        editor->contentModel()->updateIds();
        editor->contentModel()->reset();
        CContentController::m_instance->setCurrentPageNumber(1, false);
        // Lets events queued by the set-up run now instead of inside the first timed pass.
        QCoreApplication::processEvents();

        for (int i = 0; i < 500; ++i) {
            // A path reads page, group, block: i = 30 gives "1 1 6" here and "1 21 6" in setB.
            setA << QStringLiteral("1 %1 %2").arg(i / kBlocks).arg(i % kBlocks);
            setB << QStringLiteral("1 %1 %2").arg(20 + i / kBlocks).arg(i % kBlocks);
        }
    }

    // The floor: one walk over every page item reading its path.
    void floorWalk(const QSet<QString>& selected)
    {
        CMagazine* magazine = editor->magazine();
        const CBase::Container<CBase*>::iterator end(nullptr, -1);
        for (int i = 0; i < magazine->pageCountAbs(); ++i) {
            CPage* page = magazine->pageAtAbs(i);
            for (CBase::Container<CBase*>::iterator it(page, 0, true); it != end; ++it) {
                // The walk can yield the page it starts from, which must be skipped before the
                // cast to CPageItem.
                if (*it == page)
                    continue;
                auto* item = static_cast<CPageItem*>(*it);
                // Only clears marks; an item whose path is in the set is left as it is.
                if (!selected.contains(item->path()))
                    item->setIsSelected(false);
            }
        }
    }

    std::unique_ptr<CEditor> editor;
    QStringList setA;
    QStringList setB;
};

Scene& scene()
{
    // Built on the first call instead of at program start, because the constructor uses
    // QCoreApplication::instance() and processes events, which need an application object.
    static Scene instance;
    return instance;
}

void BM_FloorOneBlock(benchmark::State& state)
{
    Scene& s = scene();
    const QSet<QString> a{QStringLiteral("1 0 0")};
    const QSet<QString> b{QStringLiteral("1 1 0")};
    bool flip = false;
    for (auto _ : state) {
        s.floorWalk(flip ? a : b);
        flip = !flip;
    }
}
BENCHMARK(BM_FloorOneBlock)->Unit(benchmark::kMillisecond);

void BM_SelectOneBlock(benchmark::State& state)
{
    Scene& s = scene();
    bool flip = false;
    for (auto _ : state) {
        // The first pass selects "1 1 0" and the next "1 0 0"; repeating one path would time a
        // selection that does not change.
        s.editor->setSelectedPaths({flip ? QStringLiteral("1 0 0") : QStringLiteral("1 1 0")});
        flip = !flip;
    }
}
BENCHMARK(BM_SelectOneBlock)->Unit(benchmark::kMillisecond);

void BM_FloorFiveHundred(benchmark::State& state)
{
    Scene& s = scene();
    const QSet<QString> a(s.setA.cbegin(), s.setA.cend());
    const QSet<QString> b(s.setB.cbegin(), s.setB.cend());
    bool flip = false;
    for (auto _ : state) {
        s.floorWalk(flip ? a : b);
        flip = !flip;
    }
}
BENCHMARK(BM_FloorFiveHundred)->Unit(benchmark::kMillisecond);

void BM_SelectFiveHundred(benchmark::State& state)
{
    Scene& s = scene();
    bool flip = false;
    for (auto _ : state) {
        s.editor->setSelectedPaths(flip ? s.setA : s.setB);
        flip = !flip;
    }
}
BENCHMARK(BM_SelectFiveHundred)->Unit(benchmark::kMillisecond);

void BM_FloorEntriesWalk(benchmark::State& state)
{
    Scene& s = scene();
    const CBase::Container<const CBase*>::iterator end(nullptr, -1);
    for (auto _ : state) {
        int total = 0;
        for (CBase::Container<const CBase*>::iterator it(s.editor->magazine(), 0); it != end; ++it)
            total += (*it)->scriptAdaptor()->entries().size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_FloorEntriesWalk)->Unit(benchmark::kMillisecond);

void BM_AffectedScriptsOfPage(benchmark::State& state)
{
    Scene& s = scene();
    CBase* page = s.editor->project()->baseByPath(QStringLiteral("1"));
    int count = 0;
    for (auto _ : state) {
        count = s.editor->getAffectedScriptsCount(page);
        benchmark::DoNotOptimize(count);
    }
    state.counters["entries"] = count;
}
BENCHMARK(BM_AffectedScriptsOfPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The scene is a static that outlives main, so this callback destroys the editor ahead of
    // static destruction. If a filter ran no benchmark, scene() would first build the project
    // here.
    return EditorBench::run(argc, argv, [] { scene().editor.reset(); });
}
