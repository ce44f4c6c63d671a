#include "CBlock.h"
#include "CBlockGroup.h"
#include "CEditor.h"
#include "CContentController.h"
#include "CEditorContentModel.h"
#include "EditorBench.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptAdaptor.h"

#include <QEventLoop>
#include <QSettings>
#include <QTimer>
#include <QUndoStack>
#include <benchmark/benchmark.h>

#include <memory>

// Item operations on large projects, each against what the core alone does for the same result:
// duplicating a page of 2,000 objects with 500 script entries against cloning that page, and
// deleting 200 selected blocks of a 20,000-item project against taking and deleting the same
// objects plus one walk over the project (the group counts are refreshed in one walk).
namespace {

// A page of `groups` groups holding `blocks` blocks each.
CPage* makePage(CMagazine* magazine, int groups, int blocks, QList<CBase*>* made)
{
    auto* page = new CPage(QStringLiteral("P"));
    magazine->insertChild(page, -1);
    for (int g = 0; g < groups; ++g) {
        auto* group = new CBlockGroup();
        page->insertChild(group, -1);
        for (int b = 0; b < blocks; ++b) {
            auto* block = new CBlock(CBlock::DelegateEnum(b % 5));
            group->insertChild(block, -1);
            made->append(block);
        }
    }
    return page;
}

struct Scene
{
    Scene()
    {
        QSettings().setValue(QStringLiteral("firstRun"), true);
        CContentController::prepare(QCoreApplication::instance(), CContentController::Editor);
        CContentController::init(CContentController::Editor, QCoreApplication::instance(), nullptr);
        editor = std::make_unique<CEditor>(nullptr);
    }

    // The master page and `pages` pages of 40 groups of 24 blocks (about 1,000 items a page).
    void build(int pages, int groups, int blocks)
    {
        CProject* project = editor->project();
        editor->undoStack()->clear();
        project->clearModel();
        editor->magazine()->insertChild(new CPage(QStringLiteral("Master")), -1);
        made.clear();
        for (int p = 0; p < pages; ++p)
            makePage(editor->magazine(), groups, blocks, &made);
        project->updatePagesCount();
        editor->contentModel()->updateIds();
        editor->contentModel()->reset();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<CEditor> editor;
    QList<CBase*> made;
};

Scene& scene()
{
    static Scene instance;
    return instance;
}

// Lets the work that earlier steps queued run outside the measurement: the autosave that the
// previous operation scheduled (it gathers for 100 ms) and the script engine's rebuild after the
// previous step's undo. Left queued, they run inside the next timed operation, wherever it lets the
// event loop run, and are charged to it.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    loop.exec();
}

// One page of 2,000 objects (80 groups of 24 blocks) with 500 entries joining its blocks.
void buildScriptedPage(Scene& s)
{
    s.build(1, 80, 24);
    for (int i = 0; i < 500; ++i) {
        CBase* source = s.made.at((i * 7) % s.made.size());
        CBase* target = s.made.at((i * 3) % s.made.size());
        QList<CScriptEntry> entries = source->scriptAdaptor()->entries();
        entries << EditorBench::blockEntry(source->id(), target->id(), uint(i));
        source->scriptAdaptor()->setEntries(entries);
    }
}

void BM_FloorClonePage(benchmark::State& state)
{
    Scene& s = scene();
    buildScriptedPage(s);
    const CBase* page = s.editor->project()->baseByPath(QStringLiteral("1"));
    for (auto _ : state) {
        std::unique_ptr<CBase> copy(page->clone(1));
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_FloorClonePage)->Unit(benchmark::kMillisecond);

void BM_DuplicatePage(benchmark::State& state)
{
    Scene& s = scene();
    buildScriptedPage(s);
    for (auto _ : state) {
        state.PauseTiming();
        s.editor->setSelectedPath(QStringLiteral("1"));
        settle();
        state.ResumeTiming();
        s.editor->duplicateItem();
        state.PauseTiming();
        s.editor->undoStack()->undo();
        s.editor->undoStack()->clear();
        state.ResumeTiming();
    }
    state.counters["pages"] = s.editor->magazine()->childCount();
}
BENCHMARK(BM_DuplicatePage)->Unit(benchmark::kMillisecond);

// 200 blocks spread over the 20 pages of a 20,000-item project.
QStringList twoHundredBlocks()
{
    QStringList paths;
    for (int i = 0; i < 200; ++i)
        paths << QStringLiteral("%1 %2 %3").arg(1 + i % 20).arg((i / 20) * 4).arg(i % 24);
    return paths;
}

void BM_FloorTakeAndWalk(benchmark::State& state)
{
    Scene& s = scene();
    s.build(20, 40, 24);
    const QStringList paths = twoHundredBlocks();
    const CBase::Container<CBase*>::iterator end(nullptr, -1);
    for (auto _ : state) {
        state.PauseTiming();
        QList<CBase*> bases;
        for (const QString& path : paths)
            bases << s.editor->project()->baseByPath(path);
        QList<CBase*> parents;
        QList<CBase*> copies;
        for (CBase* base : qAsConst(bases)) {
            parents << base->parentBase();
            copies << base->clone(1);
        }
        state.ResumeTiming();
        for (CBase* base : qAsConst(bases))
            delete base->parentBase()->takeChild(base->row());
        int walked = 0;
        for (CBase::Container<CBase*>::iterator it(s.editor->magazine(), 0); it != end; ++it)
            ++walked;
        benchmark::DoNotOptimize(walked);
        state.PauseTiming();
        for (int i = 0; i < copies.size(); ++i)
            parents.at(i)->insertChild(copies.at(i), -1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FloorTakeAndWalk)->Unit(benchmark::kMillisecond);

void BM_DeleteSelectedBlocks(benchmark::State& state)
{
    Scene& s = scene();
    s.build(20, 40, 24);
    const QStringList paths = twoHundredBlocks();
    for (auto _ : state) {
        state.PauseTiming();
        s.editor->setSelectedPaths(paths);
        settle();
        state.ResumeTiming();
        s.editor->deleteSelectedItems();
        state.PauseTiming();
        s.editor->undoStack()->undo();
        s.editor->undoStack()->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteSelectedBlocks)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return EditorBench::run(argc, argv, [] { scene().editor.reset(); });
}
