#include "CBlock.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CPageItemEditor.h"
#include "CProject.h"
#include "CUndoCommand.h"

#include <QAction>
#include <QApplication>
#include <QUndoStack>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

// A drag in the live view: every mouse move makes a geometry command that the undo stack
// pushes, redoes and merges into the step below. The floor is the stack's own work for a
// command that does nothing but write x and y of the same block.
namespace {

constexpr int kSteps = 1000;
const QRectF kStart(0.1, 0.1, 0.3, 0.3);

// One page with one block, the stack with its undo and redo actions, and an editor on the
// block whose commands the stack pushes.
struct Scene
{
    Scene()
    {
        page = new CPage(QStringLiteral("Page"));
        project.magazine()->insertChild(page, -1);
        block = new CBlock(CBlock::DelegateArticle, page);
        block->setGeometry(kStart);
        undo.reset(stack.createUndoAction(nullptr));
        redo.reset(stack.createRedoAction(nullptr));
        QObject::connect(&editor, &CPageItemEditor::execCommand, &stack, &QUndoStack::push);
        editor.setItemPaths({block->path()});
    }

    QRectF geometry() const { return QRectF(block->x(), block->y(), block->width(), block->height()); }

    // Outside the timing: the drag is one undo step, and undoing it restores the start.
    bool checkAndReset()
    {
        const bool oneStep = stack.count() == 1;
        stack.undo();
        const QRectF back = geometry();
        const bool restored = std::abs(back.x() - kStart.x()) < 1e-12 &&
                              std::abs(back.y() - kStart.y()) < 1e-12 &&
                              std::abs(back.width() - kStart.width()) < 1e-12 &&
                              std::abs(back.height() - kStart.height()) < 1e-12;
        stack.clear();
        block->setGeometry(kStart);
        return oneStep && restored;
    }

    CProject project{nullptr, true};
    CPage* page = nullptr;
    CBlock* block = nullptr;
    QUndoStack stack;
    std::unique_ptr<QAction> undo;
    std::unique_ptr<QAction> redo;
    CPageItemEditor editor;
};

// Made in main, so that it goes before the application object.
Scene* g_scene = nullptr;

Scene& scene()
{
    return *g_scene;
}

void report(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * kSteps);
    state.counters["per_step"] = benchmark::Counter(
        double(state.iterations() * kSteps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The floor: a mergeable command of id 13 whose redo writes x and y.
class MinimalCommand : public QUndoCommand
{
public:
    MinimalCommand(CBlock* block, double x, double y) : m_block(block), m_x(x), m_y(y) {}
    int id() const override { return 13; }
    bool mergeWith(const QUndoCommand*) override { return true; }
    void redo() override
    {
        m_block->setX(m_x);
        m_block->setY(m_y);
    }
    void undo() override {}

private:
    CBlock* m_block;
    double m_x;
    double m_y;
};

void BM_FloorPushes(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        for (int i = 1; i <= kSteps; ++i)
            s.stack.push(new MinimalCommand(s.block, kStart.x() + i * 0.0001, kStart.y() + i * 0.0002));
        state.PauseTiming();
        const bool oneStep = s.stack.count() == 1;
        s.stack.clear();
        s.block->setGeometry(kStart);
        if (!oneStep)
            state.SkipWithError("the floor commands did not merge");
        state.ResumeTiming();
    }
    report(state);
}
BENCHMARK(BM_FloorPushes)->Unit(benchmark::kMicrosecond);

void BM_DragRelativeMove(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        for (int i = 0; i < kSteps; ++i)
            s.editor.relativeMove(0.0001, 0.0002);
        state.PauseTiming();
        if (!s.checkAndReset())
            state.SkipWithError("the drag is not one undo step that restores the start");
        state.ResumeTiming();
    }
    report(state);
}
BENCHMARK(BM_DragRelativeMove)->Unit(benchmark::kMicrosecond);

void BM_DragResizeRightBottom(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        for (int i = 1; i <= kSteps; ++i)
            s.editor.resize(kStart.width() + i * 0.0001, kStart.height() + i * 0.0002,
                            Qt::AlignRight | Qt::AlignBottom);
        state.PauseTiming();
        if (!s.checkAndReset())
            state.SkipWithError("the drag is not one undo step that restores the start");
        state.ResumeTiming();
    }
    report(state);
}
BENCHMARK(BM_DragResizeRightBottom)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Scene scene;
    g_scene = &scene;
    benchmark::RunSpecifiedBenchmarks();
    g_scene = nullptr;
    return 0;
}
