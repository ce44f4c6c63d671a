/*
 * Drives the table model that shows a block's map points and turns edits into undo commands.
 * show() fills the fixture block, then gives the editor the path its commands carry and the model
 * that supplies its rows. A lambda connected to execCommand notes each command and pushes it on
 * the stack, which runs it, so the points change while the edit call is still running. Tests can
 * therefore compare the points directly after an edit and again after an undo. Edits made on the
 * map model itself bypass the stack and serve to prepare a state or to see whether the table
 * follows.
 */
#include "CAppPaths.h"
#include "CMapModelCommand.h"
#include "CMapModelEditor.h"
#include "CTableView.h"
#include "ItemModelExtensions.h"
#include "MapPointsFixture.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

// The table in front of a block's map points: every edit arrives as one command on a stack
// that stands for the editor's, and the rows change only when the command runs.
class MapModelEditorTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MapPointsFixture> m_fixture;
    std::unique_ptr<QUndoStack> m_stack;
    std::unique_ptr<CMapModelEditor> m_editor;
    // Listens to the editor's signals and fails the running test when they break the rules for
    // item models.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    // Not owning: the stack deletes the commands. A pointer here dangles once its command has
    // merged into another or been dropped from the stack, so look into one only while it is
    // stacked.
    QList<CMapModelCommand*> m_emitted;

    CBlock* block() const { return m_fixture->first; }
    QString state() const { return MapPointsFixture::state(block()); }

    // The table on the fixture block with `points` points.
    void show(int points)
    {
        MapPointsFixture::fill(block(), points);
        m_editor->setPath(block()->path());
        m_editor->setMapModel(MapPointsFixture::points(block()));
    }

private slots:
    void init()
    {
        m_fixture = std::make_unique<MapPointsFixture>();
        m_stack = std::make_unique<QUndoStack>();
        m_editor = std::make_unique<CMapModelEditor>();
        m_tester = std::make_unique<QAbstractItemModelTester>(m_editor.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_emitted.clear();
        connect(m_editor.get(), &CMapModelEditor::execCommand, this, [this](CUndoCommand* command) {
            // Noted before the push, because a merge during the push deletes the command. The cast
            // is unchecked and relies on the editor emitting map model commands only.
            m_emitted.append(static_cast<CMapModelCommand*>(command));
            m_stack->push(command);
        });
    }

    void cleanup()
    {
        // Torn down against the order of construction, as the tester watches the editor and the
        // editor shows the fixture's points. Left to init(), the fixture would be replaced first,
        // while the old editor and tester were still alive.
        m_tester.reset();
        m_editor.reset();
        m_stack.reset();
        m_fixture.reset();
    }

    void emptyTable()
    {
        QCOMPARE(m_editor->columnCount(), 5);
        QCOMPARE(m_editor->rowCount(), 0);
        QCOMPARE(m_editor->property("capabilities").toStringList(), QStringList{"deletion-series"});
        QCOMPARE(m_editor->pixmapSize(), QSize(80, 80));
        QVERIFY(!m_editor->enableKeyChange());
        // Without rows index(0, 0) is invalid, so this asks for the flags of an invalid index.
        QCOMPARE(m_editor->flags(m_editor->index(0, 0)), Qt::NoItemFlags);
        QVERIFY(!m_editor->mimeData({}));
        QVERIFY(!m_editor->removeRows(0, 1));
    }

    // The table follows its model without a reset for the same model, and drops it silently
    // when the model goes away.
    void followsTheMapModel()
    {
        show(3);
        QCOMPARE(m_editor->rowCount(), 3);
        QSignalSpy resets(m_editor.get(), &QAbstractItemModel::modelReset);
        m_editor->setMapModel(MapPointsFixture::points(block()));
        QCOMPARE(resets.count(), 0);
        QSignalSpy inserted(m_editor.get(), &QAbstractItemModel::rowsInserted);
        // Goes straight to the map model, past the editor and the stack; the table still has to
        // announce the new row.
        MapPointsFixture::points(block())->addData(0.1, 0.1, {}, {}, {});
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(m_editor->rowCount(), 4);
        m_editor->setMapModel(MapPointsFixture::points(m_fixture->second));
        // A different model does reset the table. The insertion into the former model below must
        // no longer reach it, so the count of inserted rows stays at 1.
        QCOMPARE(resets.count(), 1);
        MapPointsFixture::points(block())->addData(0.1, 0.1, {}, {}, {});
        QCOMPARE(inserted.count(), 1);
        m_tester.reset(); // the model disappears without a reset, which the tester would flag
        delete m_fixture->page->takeChild(1);
        m_fixture->second = nullptr;
        QCOMPARE(m_editor->rowCount(), 0);
    }

    // Cell edits become commands on the point of the row; the map model changes when they run.
    void cellEdits_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("keysEditable");
        QTest::addColumn<QString>("afterEdit"); // empty: no command

        // Only x is given, so y has to come from the point: 0.25 together with its 0 gives
        // @0.25,0.
        QTest::newRow("x of row 2 moves the point") << 2 << 0 << QVariant(0.25) << int(Qt::EditRole) << false
                                                    << "p0 p1@0,0.5 p2@0.25,0";
        QTest::newRow("y of row 1 keeps its x") << 1 << 1 << QVariant(0.75) << int(Qt::EditRole) << false
                                                << "p0 p1@0,0.75 p2";
        QTest::newRow("text") << 0 << 3 << QVariant("t") << int(Qt::EditRole) << false << "t p1@0,0.5 p2";
        // Editing a key is the one case here that has key changes enabled.
        QTest::newRow("key") << 0 << 2 << QVariant("k") << int(Qt::EditRole) << true << "p0#k p1@0,0.5 p2";
        QTest::newRow("image") << 2 << 4 << QVariant("i.png") << int(Qt::EditRole) << false
                               << "p0 p1@0,0.5 p2!i.png";
        QTest::newRow("display role") << 0 << 3 << QVariant("t") << int(Qt::DisplayRole) << false << "";
        // Columns run from 0 to 4, so the index for column 5 is invalid.
        QTest::newRow("column 5") << 0 << 5 << QVariant("t") << int(Qt::EditRole) << false << "";
    }

    void cellEdits()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QVariant, value);
        QFETCH(int, role);
        QFETCH(bool, keysEditable);
        QFETCH(QString, afterEdit);
        show(3);
        // Gives p1 a position of its own without using the stack, so the undo below returns to
        // this state and not to the freshly filled one.
        MapPointsFixture::points(block())->moveItem(1, 0.0, 0.5);
        m_editor->setEnableKeyChange(keysEditable);
        const QModelIndex cell = m_editor->index(row, column);
        QCOMPARE(m_editor->setData(cell, value, role), !afterEdit.isEmpty());
        if (afterEdit.isEmpty()) {
            QVERIFY(m_emitted.isEmpty());
            return;
        }
        QCOMPARE(m_emitted.size(), 1);
        QCOMPARE(m_emitted.first()->path(), block()->path());
        QCOMPARE(state(), afterEdit);
        m_stack->undo();
        QCOMPARE(state(), QStringLiteral("p0 p1@0,0.5 p2"));
    }

    void flags_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("keysEditable");
        QTest::addColumn<bool>("editable");
        QTest::newRow("x") << 0 << false << true;
        QTest::newRow("y") << 1 << false << true;
        QTest::newRow("key, changes disabled") << 2 << false << false;
        QTest::newRow("key, changes enabled") << 2 << true << true;
        QTest::newRow("text") << 3 << false << true;
        // The missing flag concerns editing in a view only: cellEdits() shows that setData() takes
        // a file name for this column. Key changes are enabled here to show that they do not
        // affect it.
        QTest::newRow("image") << 4 << true << false;
    }

    void flags()
    {
        QFETCH(int, column);
        QFETCH(bool, keysEditable);
        QFETCH(bool, editable);
        show(1);
        m_editor->setEnableKeyChange(keysEditable);
        const Qt::ItemFlags flags = m_editor->flags(m_editor->index(0, column));
        QCOMPARE(flags.testFlag(Qt::ItemIsEditable), editable);
        QVERIFY(flags.testFlag(Qt::ItemIsSelectable));
        QCOMPARE(flags.testFlag(Qt::ItemIsDragEnabled), true);
    }

    void removeRowsMakesOneCommand()
    {
        show(4);
        QVERIFY(m_editor->removeRows(1, 2));
        QCOMPARE(m_emitted.size(), 1);
        // The ids are row numbers from before the removal, largest first.
        QCOMPARE(m_emitted.first()->removalIds(), (QList<int>{2, 1}));
        QCOMPARE(state(), QStringLiteral("p0 p3"));
        // Two rows are left, so a run of rows 1 and 2 reaches past the end; the whole call is
        // refused and row 1 stays.
        QVERIFY(!m_editor->removeRows(1, 2));
        QVERIFY(!m_editor->removeRows(-1, 1));
        QCOMPARE(m_emitted.size(), 1);
        m_stack->undo();
        QCOMPARE(state(), QStringLiteral("p0 p1 p2 p3"));
    }

    // The view's deletion runs bottom run first inside one series: one command at its end.
    void tableViewDeletesInOneStep()
    {
        show(7);
        CTableView view;
        view.setModel(m_editor.get());
        for (int row : {1, 2, 5})
            view.selectionModel()->select(m_editor->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        view.deleteSelectedRows();
        QCOMPARE(m_emitted.size(), 1);
        // The ids still count rows of the full table, because no row goes before the series ends.
        // Removing 5, 2 and 1 of seven leaves p0 p3 p4 p6.
        QCOMPARE(m_emitted.first()->removalIds(), (QList<int>{5, 2, 1}));
        QCOMPARE(m_stack->count(), 1);
        QCOMPARE(state(), QStringLiteral("p0 p3 p4 p6"));
        m_stack->undo();
        QCOMPARE(state(), QStringLiteral("p0 p1 p2 p3 p4 p5 p6"));
    }

    void deletionSeries()
    {
        show(4);
        QVERIFY(m_editor->beginDeletionSeries());
        // Inside a series the rows are only gathered; the command follows at endDeletionSeries().
        m_editor->removeItem(QStringLiteral("ignored"), 3);
        // A nested begin is refused, yet the open series keeps row 3 and goes on gathering.
        QVERIFY(!m_editor->beginDeletionSeries());
        m_editor->removeItems(QStringLiteral("ignored"), 0, 1);
        QVERIFY(m_emitted.isEmpty());
        m_editor->endDeletionSeries();
        QCOMPARE(m_emitted.size(), 1);
        QCOMPARE(m_emitted.first()->removalIds(), (QList<int>{3, 0}));
        // A series that gathered nothing pushes nothing.
        QVERIFY(m_editor->beginDeletionSeries());
        m_editor->endDeletionSeries();
        QCOMPARE(m_emitted.size(), 1);
    }

    // A reorder inside the table is an undo step of its own, so older commands that address
    // points by index still find theirs.
    void reorderIsUndoable_data()
    {
        QTest::addColumn<bool>("byDrop");
        QTest::newRow("drop of the table's own drag") << true;
        QTest::newRow("moveRows") << false;
    }

    void reorderIsUndoable()
    {
        QFETCH(bool, byDrop);
        show(5);
        // Puts a command on the stack that addresses index 3, before the reorder changes which
        // point stands there.
        m_editor->setItemText(block()->path(), 3, QStringLiteral("changed"));
        QCOMPARE(state(), QStringLiteral("p0 p1 p2 changed p4"));
        if (byDrop) {
            // Two cells of the same row count as one row to move.
            std::unique_ptr<QMimeData> payload(m_editor->mimeData({m_editor->index(0, 0), m_editor->index(0, 3)}));
            QVERIFY(payload);
            // The result is false although the move has been made. A Qt view accepts a drop when
            // this returns true, and after an accepted move the source view removes the dragged
            // rows, which would delete points that have already been moved.
            QVERIFY(!m_editor->dropMimeData(payload.get(), Qt::MoveAction, 4, 0, QModelIndex()));
        } else {
            // Destination 4 counts rows before the move, so p0 lands at index 3, the former place
            // of the changed point.
            QVERIFY(m_editor->moveRows(QModelIndex(), 0, 1, QModelIndex(), 4));
        }
        QCOMPARE(m_stack->count(), 2);
        QCOMPARE(state(), QStringLiteral("p1 p2 changed p0 p4"));
        // Undoing the reorder first puts the changed point back at index 3, where the undo of the
        // text change expects it.
        m_stack->undo();
        QCOMPARE(state(), QStringLiteral("p0 p1 p2 changed p4"));
        m_stack->undo();
        QCOMPARE(state(), QStringLiteral("p0 p1 p2 p3 p4"));
        m_stack->redo();
        m_stack->redo();
        QCOMPARE(state(), QStringLiteral("p1 p2 changed p0 p4"));
    }

    // Drops that are not the table's own contiguous move change nothing.
    void otherDropsRefused_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("destination");
        QTest::addColumn<bool>("foreign");
        QTest::newRow("rows 0 and 2 are not one run") << QList<int>{0, 2} << int(Qt::MoveAction) << 4 << false;
        QTest::newRow("a copy") << QList<int>{0} << int(Qt::CopyAction) << 4 << false;
        QTest::newRow("onto itself") << QList<int>{1} << int(Qt::MoveAction) << 2 << false;
        QTest::newRow("the map model's own payload") << QList<int>{0} << int(Qt::MoveAction) << 4 << true;
    }

    void otherDropsRefused()
    {
        QFETCH(QList<int>, rows);
        QFETCH(int, action);
        QFETCH(int, destination);
        QFETCH(bool, foreign);
        show(5);
        QModelIndexList indexes;
        for (int row : rows)
            indexes.append(foreign ? MapPointsFixture::points(block())->index(row, 0) : m_editor->index(row, 0));
        std::unique_ptr<QMimeData> payload(foreign ? MapPointsFixture::points(block())->mimeData(indexes)
                                                   : m_editor->mimeData(indexes));
        QVERIFY(payload);
        // A false result alone proves no refusal, since the table's own valid move returns false
        // too; the missing command and the unchanged points do.
        QVERIFY(!m_editor->dropMimeData(payload.get(), Qt::DropAction(action), destination, 0, QModelIndex()));
        QVERIFY(m_emitted.isEmpty());
        QCOMPARE(state(), QStringLiteral("p0 p1 p2 p3 p4"));
    }

    void thumbnails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size"); // empty: the map model's own decoration
        // 200 x 100 scaled by 80 / 200 = 0.4 gives 80 x 40, so the aspect ratio is kept.
        QTest::newRow("a wide image fits 80 x 80") << "wide.png" << QSize(80, 40);
        QTest::newRow("a missing file") << "missing.png" << QSize();
        QTest::newRow("a name leaving the cache") << "../outside.png" << QSize();
    }

    void thumbnails()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QDir().mkpath(CAppPaths::cachePath());
        QImage wide(200, 100, QImage::Format_RGB32);
        wide.fill(Qt::red);
        // The name is appended directly, so cachePath() has to end with a separator.
        QVERIFY(wide.save(CAppPaths::cachePath() + QStringLiteral("wide.png")));
        // This file does exist, one directory above the cache, so its row gets no thumbnail
        // because of the name and not because the file is missing.
        QVERIFY(wide.save(CAppPaths::cachePath() + QStringLiteral("../outside.png")));
        // Drops pixmaps that an earlier row may have left in the cache.
        QPixmapCache::clear();
        show(1);
        MapPointsFixture::points(block())->setItemFile(0, name);
        const QModelIndex cell = m_editor->index(0, 4);
        QCOMPARE(cell.data(ItemModelExtensions::ImageFileNameRole).toString(), name);
        const QVariant decoration = cell.data(Qt::DecorationRole);
        // A default QSize is -1 x -1 and counts as empty.
        if (size.isEmpty())
            QCOMPARE(decoration, MapPointsFixture::points(block())->index(0, 4).data(Qt::DecorationRole));
        else
            QCOMPARE(decoration.value<QPixmap>().size(), size);
    }

    // The command slots use their path argument, not the table's.
    void slotsUseTheirPath()
    {
        show(2);
        MapPointsFixture::fill(m_fixture->second, 1);
        // The table stands on the first block, but the command has to change the second one.
        m_editor->addText(m_fixture->second->path(), 0.5, 0.5, QStringLiteral("t"));
        QCOMPARE(MapPointsFixture::state(m_fixture->second), QStringLiteral("p0 t@0.5,0.5"));
        QCOMPARE(state(), QStringLiteral("p0 p1"));
    }
};

// The table view and the pixmaps need an application object, which this main creates before the
// tests run.
QTEST_MAIN(MapModelEditorTest)
#include "tst_mapmodeleditor.moc"
