// Deleting the selected rows of a table filled by import: a CTableView over a vector-backed
// model of 100,000 rows and 5 columns, every third row selected (33,334 runs of one row), the
// model declaring "deletion-series". The floor is the same removeRows calls, from runs worked
// out beforehand, on an identical model and view with nothing selected. Counter ms_per_delete.
// Run: bench/bench_editor_tableview

#include "CTableView.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QItemSelection>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 5;

class VectorModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    VectorModel()
        : m_rows(kRows)
    {
        for (int i = 0; i < kRows; ++i)
            m_rows[size_t(i)] = i;
        setProperty("capabilities", QStringList{QStringLiteral("deletion-series")});
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : kColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // Stored value 7 in column 2 gives 7 * 5 + 2 = 37. The stored value is the row's first
        // position, so the shown number stays with the row when rows above it go.
        return m_rows[size_t(index.row())] * kColumns + index.column();
    }
    bool removeRows(int row, int count, const QModelIndex& parent) override
    {
        // row + count may equal the size, so the last row can go: 99,999 + 1 is not above 100,000.
        if (parent.isValid() || row < 0 || count < 1 || row + count > int(m_rows.size()))
            return false;
        // The last argument is inclusive, hence the - 1. Announcing the removal before the erase
        // and closing it afterwards lets the attached view and selection adjust their indexes.
        beginRemoveRows(parent, row, row + count - 1);
        m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
        endRemoveRows();
        return true;
    }

    // Goes up once when a series begins and once when it ends, so a single finished series leaves
    // 2.
    int series = 0;

public slots:
    bool beginDeletionSeries()
    {
        ++series;
        return true;
    }
    void endDeletionSeries() { ++series; }

private:
    std::vector<int> m_rows;
};

struct Table
{
    // Declared before the view so that it is destroyed after it, as the view keeps a pointer to
    // it.
    VectorModel model;
    CTableView view;
    Table() { view.setModel(&model); }
};

QItemSelection everyThirdRow(const QAbstractItemModel& model)
{
    QItemSelection selection;
    // One range per chosen row, across all five columns so that the row counts as wholly selected.
    for (int row = 0; row < kRows; row += 3)
        selection.select(model.index(row, 0), model.index(row, kColumns - 1));
    return selection;
}

void BM_Floor(benchmark::State& state)
{
    std::vector<std::pair<int, int>> runs;
    // Starts at the last multiple of 3, here 99,999, and works towards row 0, so a removal never
    // shifts the rows still to be removed.
    for (int row = kRows - 1 - (kRows - 1) % 3; row >= 0; row -= 3)
        runs.emplace_back(row, 1);
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<Table>();
        state.ResumeTiming();
        for (const auto& run : runs)
            table->model.removeRows(run.first, run.second, QModelIndex());
        state.PauseTiming();
        // Rows 0, 3 and so on up to 99,999 make 99,999 / 3 + 1 = 33,334 removals, leaving 66,666.
        if (table->model.rowCount() != kRows - 33334)
            state.SkipWithError("the floor removed the wrong rows");
        table.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DeleteSelectedRows(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<Table>();
        table->view.selectionModel()->select(everyThirdRow(table->model), QItemSelectionModel::Select);
        state.ResumeTiming();
        table->view.deleteSelectedRows();
        state.PauseTiming();
        if (table->model.rowCount() != kRows - 33334 || table->model.series != 2)
            state.SkipWithError("the view removed the wrong rows");
        // Destroyed while the clock is stopped, so tearing down the table is not counted.
        table.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteSelectedRows)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is built, which reads it; a platform chosen by the caller is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

#include "bench_editor_tableview.moc"
