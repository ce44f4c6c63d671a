/*
 * Checks CTableView through models that log what is asked of them, so the tests compare calls and
 * their order and not just the rows left over. One model logs row removals and the optional
 * bracket around them, the other logs writes to its cells. Deletion is tried by direct call and by
 * key, and the splitting into runs is also checked alone. The menu tests open a real context menu
 * on an exposed view and go through the cache folder, the clipboard and the rename prompt, which
 * outlive a single test row.
 */
#include "CAppPaths.h"
#include "CCacheFileRename.h"
#include "CTableView.h"
#include "ItemModelExtensions.h"

#include <QAbstractTableModel>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStandardItemModel>
#include <QtTest>

#include <vector>

// Deleting selected rows: one removeRows per run from the bottom up, bracketed for models that
// declare a deletion series, also past 65,535 rows. The file-name menu of cells naming a cached
// image.

namespace {

// Stores only a row count and no cells, so a table of 70,002 rows costs nothing to build.
class RecordingModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    RecordingModel(int rows, bool series)
        : m_rows(rows)
    {
        // Both slots exist whether or not this property is set. The rows without it expect no
        // "begin" or "end", so the declaration decides and not the presence of the slots.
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
        // The last row is inclusive: removeRows(2, 3) announces rows 2 to 4. The count must change
        // between the begin and end calls, because the view and its selection follow these
        // signals.
        beginRemoveRows(parent, row, row + count - 1);
        m_rows -= count;
        endRemoveRows();
        return true;
    }

    QStringList calls;

public slots:
    // Not part of Qt's model interface, so a view holding a plain model pointer can reach it only
    // by name through the meta-object; renaming the slot would break that without a compile error.
    bool beginDeletionSeries()
    {
        calls << QStringLiteral("begin");
        return true;
    }
    void endDeletionSeries() { calls << QStringLiteral("end"); }

private:
    int m_rows;
};

// Two cells: row 0 names a cached image, row 1 names none. Edits are recorded.
class ImageCellsModel : public QStandardItemModel
{
public:
    ImageCellsModel()
        : QStandardItemModel(2, 1)
    {
        // Calls the base class by name, since the override below would log these two writes and
        // the tests expect the log to start empty.
        QStandardItemModel::setData(index(0, 0), QStringLiteral("a1b2.png"), ItemModelExtensions::ImageFileNameRole);
        QStandardItemModel::setData(index(1, 0), QStringLiteral("plain"), Qt::EditRole);
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // The role is logged as a number: "role 2" in the expected strings is Qt::EditRole.
        writes << QStringLiteral("row %1, role %2: %3").arg(index.row()).arg(role).arg(value.toString());
        return QStandardItemModel::setData(index, value, role);
    }

    QStringList writes;
};

struct ImageCellsView
{
    // Declared before the view, so it is destroyed after it and the view never outlives its model.
    ImageCellsModel model;
    CTableView view;

    ImageCellsView()
    {
        view.setModel(&model);
        view.show();
    }
};

// Opens the view's context menu over a row as the window system would, notes what it offers and
// picks `choice`. False when no menu opened.
bool useContextMenu(CTableView& view, int row, const QString& choice, QStringList* offered)
{
    const QPoint pos = view.visualRect(view.model()->index(row, 0)).center();
    bool opened = false;
    // Started before the event is sent, because a menu that runs its own event loop holds
    // sendEvent until it closes; the timer then fires inside that loop. If no menu opens, `opened`
    // stays false and the timer goes away with this function.
    QTimer pick;
    pick.setSingleShot(true);
    QObject::connect(&pick, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        opened = true;
        for (QAction* action : menu->actions()) {
            *offered << action->text();
            if (action->text() == choice)
                action->trigger();
        }
        // trigger() does not close the menu, and a choice that is not offered triggers nothing, so
        // this close is what lets the waiting sendEvent return.
        menu->close();
    });
    pick.start(0);
    // Goes to the viewport because visualRect gives viewport coordinates; the view itself may have
    // headers that shift them.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view.viewport()->mapToGlobal(pos));
    QApplication::sendEvent(view.viewport(), &event);
    return opened;
}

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
        // Rows 2, 3, 4 and 7 form two runs. With 7 removed first, 2 to 4 keep their numbers; from
        // the top down, row 7 would have become row 4 by its turn.
        QTest::newRow("runs from the bottom up")
            << 10 << false << scattered << QStringList{"removeRows(7, 1)", "removeRows(2, 3)"};
        QTest::newRow("a declared series brackets them once")
            << 10 << true << scattered << QStringList{"begin", "removeRows(7, 1)", "removeRows(2, 3)", "end"};
        QTest::newRow("two cells of one row are one row")
            << 10 << false << QList<QPoint>{{0, 5}, {2, 5}} << QStringList{"removeRows(5, 1)"};
        // Cut to 16 bits, row 70000 would turn into 4464. The two cells are in different columns,
        // yet their neighbouring rows still join into one run.
        QTest::newRow("rows past 65,535 are themselves")
            << 70002 << false << QList<QPoint>{{0, 70000}, {1, 70001}} << QStringList{"removeRows(70000, 2)"};
        QTest::newRow("row 65,536 does not wrap to row 0")
            << 70002 << false << QList<QPoint>{{0, 0}, {0, 65536}}
            << QStringList{"removeRows(65536, 1)", "removeRows(0, 1)"};
        // The series is declared here, yet not even an empty "begin" and "end" pair is expected.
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
        // Select without a clear flag adds to the selection, so scattered cells pile up. The
        // point's x is the column and y the row, the reverse of the order index() takes.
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
        // Deleting by key is off until it is switched on.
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

    void fileNameMenu_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QString>("clipboardAfter");
        QTest::newRow("copy puts the cell's file name on the clipboard")
            << "Copy file name" << "old" << QStringList() << "a1b2.png";
        QTest::newRow("paste hands the clipboard to the model")
            << "Paste file name" << "c3d4.png" << QStringList{"row 0, role 2: c3d4.png"} << "c3d4.png";
        // The prompt answers "photo" and the model gets "photo.png": the extension comes from the
        // old name. The clipboard keeps its text.
        QTest::newRow("rename hands the new name to the model")
            << "Rename file" << "old" << QStringList{"row 0, role 2: photo.png"} << "old";
    }

    void fileNameMenu()
    {
        QFETCH(QString, choice);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, writes);
        QFETCH(QString, clipboardAfter);
        // Starts from an empty cache folder, so a file left by an earlier row or run cannot affect
        // the rename.
        QDir(CAppPaths::cachePath()).removeRecursively();
        QVERIFY(QDir().mkpath(CAppPaths::cachePath()));
        QFile cached(CAppPaths::cachePath() + QStringLiteral("/a1b2.png"));
        QVERIFY(cached.open(QIODevice::WriteOnly));
        cached.close();
        QStringList warnings;
        // Stands in for the dialogs: a request for a new name gets "photo", while other questions
        // are noted and answered with an empty string. The test expects none of those.
        CCacheFileRename::setPrompt([&warnings](QWidget*, CCacheFileRename::Ask ask, const QString&,
                                                const QString& text, const QString&) {
            if (ask == CCacheFileRename::Ask::NewName)
                return QStringLiteral("photo");
            warnings << text;
            return QString();
        });
        QApplication::clipboard()->setText(clipboard);
        ImageCellsView shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
        QStringList offered;
        QVERIFY(useContextMenu(shown.view, 0, choice, &offered));
        // The prompt refers to the local `warnings`, so it is taken out before that list goes out
        // of scope.
        CCacheFileRename::setPrompt({});
        QCOMPARE(offered, (QStringList{"Copy file name", "Paste file name", "Rename file"}));
        QCOMPARE(shown.model.writes, writes);
        QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
        QCOMPARE(warnings, QStringList());
        // Holds for the rename row too: the menu hands the new name to the model, and the file
        // stays in the cache under its old name.
        QVERIFY(QFile::exists(CAppPaths::cachePath() + QStringLiteral("/a1b2.png")));
    }

    void cellWithoutFileNameShowsNoMenu()
    {
        ImageCellsView shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
        QStringList offered;
        // Row 1 has display text but nothing under the image file name role, so text in a cell is
        // not enough to bring up the menu.
        QVERIFY(!useContextMenu(shown.view, 1, QString(), &offered));
        QCOMPARE(offered, QStringList());
    }

    void runsFromBottom()
    {
        using Runs = std::vector<std::pair<int, int>>;
        QCOMPARE(CTableView::runsFromBottom({}), Runs{});
        QCOMPARE(CTableView::runsFromBottom({0, 1, 2}), (Runs{{0, 3}}));
        // Each pair is first row and count: 9 alone, 3 and 4 as {3, 2}, then 1 alone. The outer
        // parentheses keep the macro from splitting its arguments at the commas in the braces.
        QCOMPARE(CTableView::runsFromBottom({1, 3, 4, 9}), (Runs{{9, 1}, {3, 2}, {1, 1}}));
    }
};

QTEST_MAIN(TestTableView)
#include "tst_tableview.moc"
