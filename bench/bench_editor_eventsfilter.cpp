// The editor's input filter on its hottest road: mouse moves with a button held over the live
// view. 100,000 moves per iteration are sent to an offscreen window named "QuickView" that
// carries the filter, with a pointers model that only records and no signal connected. The
// floor is a filter installed the same way that only forwards the rounded position to that
// model. Counter ns_per_event: time per move ("152n" is 152 ns). Run: bench/bench_editor_eventsfilter

#include "CEditorEventsFilter.h"
#include "CPointersModel.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int moveCount = 100000;
constexpr int distinctMoves = 1024;

// Counts the positions it is given and keeps the last one; draws nothing.
class RecordingPointers : public CPointersModel
{
public:
    qint64 moves = 0;
    double lastX = 0;
    double lastY = 0;

    void setMouseData(const double& x, const double& y) override
    {
        ++moves;
        lastX = x;
        lastY = y;
    }
};

// The least any filter on this road must do.
class ForwardingFilter : public QObject
{
public:
    explicit ForwardingFilter(CPointersModel* model) : m_model(model) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            const QPointF position = static_cast<QMouseEvent*>(event)->localPos();
            m_model->setMouseData(double(qRound(position.x())), double(qRound(position.y())));
        }
        return false;
    }

private:
    CPointersModel* m_model;
};

// Moves across the window with the left button held, at fractional positions.
std::vector<std::unique_ptr<QMouseEvent>> dragMoves()
{
    std::vector<std::unique_ptr<QMouseEvent>> moves;
    for (int i = 0; i < distinctMoves; ++i) {
        const QPointF at(i % 800 + 0.25 * (i % 4), (i * 7) % 600 + 0.5);
        moves.push_back(std::make_unique<QMouseEvent>(QEvent::MouseMove, at, at, at, Qt::NoButton,
                                                      Qt::LeftButton, Qt::NoModifier));
    }
    return moves;
}

void sendMoves(benchmark::State& state, QObject* filter, const RecordingPointers& model)
{
    QWindow view;
    view.setObjectName(QStringLiteral("QuickView"));
    view.resize(800, 600);
    view.create();
    view.installEventFilter(filter);
    const std::vector<std::unique_ptr<QMouseEvent>> moves = dragMoves();
    const qint64 before = model.moves;

    for (auto _ : state) {
        for (int i = 0; i < moveCount; ++i)
            QCoreApplication::sendEvent(&view, moves[i % distinctMoves].get());
    }

    const qint64 sent = qint64(state.iterations()) * moveCount;
    if (model.moves - before != sent)
        state.SkipWithError("the pointers model missed moves");
    state.SetItemsProcessed(sent);
    state.counters["ns_per_event"] =
        benchmark::Counter(double(sent), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Floor(benchmark::State& state)
{
    RecordingPointers model;
    ForwardingFilter filter(&model);
    sendMoves(state, &filter, model);
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);

void BM_EditorEventsFilter(benchmark::State& state)
{
    RecordingPointers model;
    CEditorEventsFilter filter(nullptr);
    filter.setPointersModel(&model);
    sendMoves(state, &filter, model);
}
BENCHMARK(BM_EditorEventsFilter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
