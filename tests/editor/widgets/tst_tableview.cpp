#include "CTableView.h"

#include <QAbstractTableModel>
#include <QKeyEvent>
#include <QtTest>

#include <vector>

// Deleting selected rows: one removeRows per run from the bottom up, bracketed for models that
// declare a deletion series, also past 65,535 rows.

namespace {

class RecordingModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    RecordingModel(int rows, bool series)
        : m_rows(rows)
    {
        if (series)
            setProperty("capabilities", QStringList{"deletion-series"});
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(index.row()) : QVariant();
    }
    bool removeRows(int row, int count, const QModelIndex& parent) override
    {
        calls << QStringLiteral("removeRows(%1, %2)").arg(row).arg(count);
        beginRemoveRows(parent, row, row + count - 1);
        m_rows -= count;
        endRemoveRows();
        return true;
    }

    QStringList calls;

public slots:
    bool beginDeletionSeries()
    {
        calls << QStringLiteral("begin");
        return true;
    }
    void endDeletionSeries() { calls << QStringLiteral("end"); }

private:
    int m_rows;
};

} // namespace

class TestTableView : public QObject
{
    Q_OBJECT

private slots:
    void deleteSelectedRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("series");
        QTest::addColumn<QList<QPoint>>("cells"); // (column, row)
        QTest::addColumn<QStringList>("calls");
        const QList<QPoint> scattered{{0, 2}, {0, 3}, {0, 4}, {0, 7}};
        QTest::newRow("runs from the bottom up")
            << 10 << false << scattered << QStringList{"removeRows(7, 1)", "removeRows(2, 3)"};
        QTest::newRow("a declared series brackets them once")
            << 10 << true << scattered << QStringList{"begin", "removeRows(7, 1)", "removeRows(2, 3)", "end"};
        QTest::newRow("two cells of one row are one row")
            << 10 << false << QList<QPoint>{{0, 5}, {2, 5}} << QStringList{"removeRows(5, 1)"};
        QTest::newRow("rows past 65,535 are themselves")
            << 70002 << false << QList<QPoint>{{0, 70000}, {1, 70001}} << QStringList{"removeRows(70000, 2)"};
        QTest::newRow("row 65,536 does not wrap to row 0")
            << 70002 << false << QList<QPoint>{{0, 0}, {0, 65536}}
            << QStringList{"removeRows(65536, 1)", "removeRows(0, 1)"};
        QTest::newRow("nothing selected calls nothing") << 10 << true << QList<QPoint>{} << QStringList{};
    }

    void deleteSelectedRows()
    {
        QFETCH(int, rows);
        QFETCH(bool, series);
        QFETCH(QList<QPoint>, cells);
        QFETCH(QStringList, calls);
        RecordingModel model(rows, series);
        CTableView view;
        view.setModel(&model);
        for (const QPoint& cell : cells)
            view.selectionModel()->select(model.index(cell.y(), cell.x()), QItemSelectionModel::Select);
        view.deleteSelectedRows();
        QCOMPARE(model.calls, calls);
    }

    void deleteKey_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("rowSelection");
        QTest::addColumn<bool>("wholeRow");
        QTest::addColumn<int>("calls");
        QTest::newRow("enabled, rows selected") << true << true << true << 1;
        QTest::newRow("not enabled") << false << true << true << 0;
        QTest::newRow("cell selection") << true << false << false << 0;
    }

    void deleteKey()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, rowSelection);
        QFETCH(bool, wholeRow);
        QFETCH(int, calls);
        RecordingModel model(5, false);
        CTableView view;
        QVERIFY(!view.deleteEnabled());
        view.setModel(&model);
        view.setDeleteEnabled(enabled);
        view.setSelectionBehavior(rowSelection ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
        if (wholeRow)
            view.selectRow(1);
        else
            view.selectionModel()->select(model.index(1, 0), QItemSelectionModel::Select);
        QTest::keyClick(&view, Qt::Key_Delete);
        QCOMPARE(model.calls.size(), calls);
    }

    void runsFromBottom()
    {
        using Runs = std::vector<std::pair<int, int>>;
        QCOMPARE(CTableView::runsFromBottom({}), Runs{});
        QCOMPARE(CTableView::runsFromBottom({0, 1, 2}), (Runs{{0, 3}}));
        QCOMPARE(CTableView::runsFromBottom({1, 3, 4, 9}), (Runs{{9, 1}, {3, 2}, {1, 1}}));
    }
};

QTEST_MAIN(TestTableView)
#include "tst_tableview.moc"
