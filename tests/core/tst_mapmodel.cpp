/*
 * Drives CGenericMapModel, a flat table of points with five columns, through its own setters and
 * through the QAbstractItemModel interface. Points get one-letter keys, so a whole arrangement of
 * rows is compared as one word. QAbstractItemModelTester watches the model under test and aborts
 * the run on a breach of the model contract, while signal spies check that each change is
 * announced once and that refused calls announce nothing. Drag and drop is played without a view:
 * the payload from mimeData() goes straight into dropMimeData(), inside one model and between two.
 */
#include "CGenericMapModel.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <functional>
#include <memory>

namespace {

using Tester = QAbstractItemModelTester;

// Points keyed "a", "b", "c"... so that the order of rows reads as a word.
void fill(CGenericMapModel& model, const QString& keys)
{
    // With "abc", row 2 gets x 0.2, y 0.8, key "c", text "text 2" and file "img2.png". Later tests
    // count on row 0 having x 0, y 1, "text 0" and "img0.png".
    for (int i = 0; i < keys.size(); ++i)
        model.addData(i / 10.0, 1.0 - i / 10.0, keys.mid(i, 1), QStringLiteral("text %1").arg(i),
                      QStringLiteral("img%1.png").arg(i));
}

QString order(const CGenericMapModel& model)
{
    QString keys;
    for (int i = 0; i < model.count(); ++i)
        keys += model.item(i).key;
    return keys;
}

// Copies whole points, so a comparison before and after also catches a changed field that order()
// would miss.
QList<MapModelItem> items(const CGenericMapModel& model)
{
    QList<MapModelItem> result;
    for (int i = 0; i < model.count(); ++i)
        result.append(model.item(i));
    return result;
}

// Counts every change notification a model can send.
class ChangeLog
{
public:
    explicit ChangeLog(QAbstractItemModel* model)
    {
        // Structural changes are counted by their "about to" signals only; adding the matching
        // completion signals would count each change twice. The strings must match the signatures
        // exactly, as a spy on an unknown signal is invalid and its count stays at 0.
        const char* signalNames[] = {
            SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)),
            SIGNAL(rowsAboutToBeInserted(QModelIndex, int, int)),
            SIGNAL(rowsAboutToBeRemoved(QModelIndex, int, int)),
            SIGNAL(rowsAboutToBeMoved(QModelIndex, int, int, QModelIndex, int)),
            SIGNAL(modelAboutToBeReset()),
        };
        // A QSignalSpy is a QObject and can be neither copied nor moved, so the vector holds
        // pointers.
        for (const char* name : signalNames)
            m_spies.emplace_back(std::make_unique<QSignalSpy>(model, name));
    }
    int total() const
    {
        int sum = 0;
        for (const auto& spy : m_spies)
            sum += spy->count();
        return sum;
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

} // namespace

using Operation = std::function<void(CGenericMapModel&)>;
// Lets a std::function travel through a test table's column and come back out with QFETCH.
Q_DECLARE_METATYPE(Operation)

class MapModelTest : public QObject
{
    Q_OBJECT

private slots:
    void pointsAreAddedChangedAndReadBack();
    void removeAndInsertShiftLaterPoints();
    void outOfRangeCallsChangeNothing_data();
    void outOfRangeCallsChangeNothing();
    void moveRows_data();
    void moveRows();
    void dragAndDropInsideTheModelMovesRows_data();
    void dragAndDropInsideTheModelMovesRows();
    void dropFromAnotherModelInsertsCopies();
    void badDropsAreRefused_data();
    void badDropsAreRefused();
    void clearAndCopyResetTheModel();
    void tableInterface();
    void setDataConvertsPerColumn_data();
    void setDataConvertsPerColumn();
};

void MapModelTest::pointsAreAddedChangedAndReadBack()
{
    CGenericMapModel model;
    // Attached before the first change, so that every insertion and write below is checked as it
    // happens.
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // addData() returns the row of the new point.
    QCOMPARE(model.addData(0.1, 0.2, "k", "t", "a.png"), 0);
    QCOMPARE(model.addData(0.3, 0.4, "", "", ""), 1);
    QCOMPARE(model.addData(0.5, 0.6, "", "x", "b.jpg"), 2);
    QCOMPARE(model.count(), 3);
    QCOMPARE(inserted.count(), 3);
    // The arguments of rowsInserted are parent, first row and last row, so 1 and 2 hold the range;
    // for a single point both are the same.
    QCOMPARE(inserted.at(2).at(1).toInt(), 2);
    QCOMPARE(inserted.at(2).at(2).toInt(), 2);
    QCOMPARE(model.item(0), (MapModelItem{0.1, 0.2, "k", "t", "a.png"}));
    QCOMPARE(model.getData(2, 0).toDouble(), 0.5);
    QCOMPARE(model.getData(2, 1).toDouble(), 0.6);
    QCOMPARE(model.getData(0, 2).toString(), QString("k"));
    QCOMPARE(model.getData(2, 3).toString(), QString("x"));
    QCOMPARE(model.getData(2, 4).toString(), QString("b.jpg"));
    // Three points but two names: the point without a file is left out.
    QCOMPARE(model.files(), QStringList({"a.png", "b.jpg"}));

    // Each setter changes one field and announces exactly the cells that changed.
    struct Step {
        Operation change;
        int firstColumn;
        int lastColumn;
    };
    // The steps build on one another, all on row 1. It was added at (0.3, 0.4), so moving it to
    // (0.7, 0.4) touches only x, column 0, while (0.8, 0.9) touches both. The last step repeats
    // the position and the key already there, so only columns 3 and 4 may be announced.
    const Step steps[] = {
        {[](CGenericMapModel& m) { m.setItemKey(1, "key"); }, 2, 2},
        {[](CGenericMapModel& m) { m.setItemText(1, "text"); }, 3, 3},
        {[](CGenericMapModel& m) { m.setItemFile(1, "c.png"); }, 4, 4},
        {[](CGenericMapModel& m) { m.moveItem(1, 0.7, 0.4); }, 0, 0},
        {[](CGenericMapModel& m) { m.moveItem(1, 0.8, 0.9); }, 0, 1},
        {[](CGenericMapModel& m) { m.setItem(1, {0.8, 0.9, "key", "other", "d.png"}); }, 3, 4},
    };
    for (const Step& step : steps) {
        // Cleared for each step, so that at(0) is this step's own signal.
        changed.clear();
        step.change(model);
        // Two changed cells still come as one signal that spans both columns.
        QCOMPARE(changed.count(), 1);
        const auto topLeft = changed.at(0).at(0).value<QModelIndex>();
        const auto bottomRight = changed.at(0).at(1).value<QModelIndex>();
        QCOMPARE(topLeft.row(), 1);
        QCOMPARE(bottomRight.row(), 1);
        QCOMPARE(topLeft.column(), step.firstColumn);
        QCOMPARE(bottomRight.column(), step.lastColumn);
        // The same write again is no change.
        step.change(model);
        QCOMPARE(changed.count(), 1);
    }
    QCOMPARE(model.item(1), (MapModelItem{0.8, 0.9, "key", "other", "d.png"}));
    QCOMPARE(model.item(0), (MapModelItem{0.1, 0.2, "k", "t", "a.png"}));
    // Names come in row order: d.png belongs to row 1 and stands between the other two.
    QCOMPARE(model.files(), QStringList({"a.png", "d.png", "b.jpg"}));
    QCOMPARE(inserted.count(), 3);
}

void MapModelTest::removeAndInsertShiftLaterPoints()
{
    CGenericMapModel model;
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    fill(model, "abcde");
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    // Copies taken before the removal, as an undo would keep them.
    const MapModelItem b = model.item(1);
    const MapModelItem d = model.item(3);
    // Removing 3 then 1 and inserting back 1 then 3 restores the list (undo of a removal).
    model.removeItem(3);
    model.removeItem(1);
    QCOMPARE(order(model), QString("ace"));
    QCOMPARE(removed.count(), 2);
    QCOMPARE(removed.at(0).at(1).toInt(), 3);
    QCOMPARE(removed.at(1).at(1).toInt(), 1);
    // The lower row goes back first: "ace" becomes "abce", then "abcde". Putting d back at 3 first
    // would give "aced" and then "abced".
    model.insertItem(1, b);
    model.insertItem(3, d);
    QCOMPARE(order(model), QString("abcde"));
    QCOMPARE(model.item(3), d);
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(inserted.at(1).at(1).toInt(), 3);

    // Inserting at count() appends; removeRows takes a block.
    model.insertItem(5, MapModelItem{0, 0, "f", "", ""});
    QCOMPARE(order(model), QString("abcdef"));
    // Takes b, c and d in one call, reported below as the single range 1 to 3.
    QVERIFY(model.removeRows(1, 3));
    QCOMPARE(order(model), QString("aef"));
    QCOMPARE(removed.last().at(1).toInt(), 1);
    QCOMPARE(removed.last().at(2).toInt(), 3);
}

void MapModelTest::outOfRangeCallsChangeNothing_data()
{
    QTest::addColumn<Operation>("operation");
    // The model under test has three points, so 3 is the first row past the end. The extremes of
    // int catch checks that do arithmetic on the row before comparing it.
    const int rows[] = {-1, 3, INT_MAX, INT_MIN};
    for (int row : rows) {
        const QByteArray r = QByteArray::number(row);
        QTest::newRow("setItemKey " + r) << Operation([row](CGenericMapModel& m) { m.setItemKey(row, "z"); });
        QTest::newRow("setItemText " + r) << Operation([row](CGenericMapModel& m) { m.setItemText(row, "z"); });
        QTest::newRow("setItemFile " + r) << Operation([row](CGenericMapModel& m) { m.setItemFile(row, "z"); });
        QTest::newRow("moveItem " + r) << Operation([row](CGenericMapModel& m) { m.moveItem(row, 5, 5); });
        QTest::newRow("setItem " + r) << Operation([row](CGenericMapModel& m) { m.setItem(row, {}); });
        QTest::newRow("removeItem " + r) << Operation([row](CGenericMapModel& m) { m.removeItem(row); });
        QTest::newRow("setData " + r) << Operation([row](CGenericMapModel& m) {
            // QVERIFY returns only from the lambda. The failure is still recorded, and the test
            // body goes on to compare the model.
            QVERIFY(!m.setData(m.index(row, 2), "z"));
        });
    }
    QTest::newRow("insertItem -1") << Operation([](CGenericMapModel& m) { m.insertItem(-1, {}); });
    // One past the append position: with three points, row 3 would still be accepted as an
    // insertion at the end.
    QTest::newRow("insertItem 4") << Operation([](CGenericMapModel& m) { m.insertItem(4, {}); });
    // Rows 1 to 3 are asked for but the last is 2. The call must refuse as a whole and not remove
    // the part that exists.
    QTest::newRow("removeRows too many") << Operation([](CGenericMapModel& m) {
        QVERIFY(!m.removeRows(1, 3));
    });
    // 1 + INT_MAX does not fit an int, so a range check that adds the two numbers would break
    // here.
    QTest::newRow("removeRows overflow") << Operation([](CGenericMapModel& m) {
        QVERIFY(!m.removeRows(1, INT_MAX));
    });
    // A cell as the parent: the table is flat and has no rows below its cells.
    QTest::newRow("removeRows child") << Operation([](CGenericMapModel& m) {
        QVERIFY(!m.removeRows(0, 1, m.index(0, 0)));
    });
    QTest::newRow("setData column 5") << Operation([](CGenericMapModel& m) {
        QVERIFY(!m.setData(m.index(0, 5), "z"));
    });
    // Reads outside the table give a default point or an invalid QVariant.
    QTest::newRow("reads") << Operation([](CGenericMapModel& m) {
        QCOMPARE(m.item(3), MapModelItem());
        QCOMPARE(m.item(-1), MapModelItem());
        QVERIFY(!m.getData(3, 0).isValid());
        QVERIFY(!m.getData(0, 5).isValid());
        QVERIFY(!m.getData(0, -1).isValid());
        QVERIFY(!m.data(m.index(3, 0)).isValid());
    });
}

void MapModelTest::outOfRangeCallsChangeNothing()
{
    QFETCH(Operation, operation);
    CGenericMapModel model;
    fill(model, "abc");
    const QList<MapModelItem> before = items(model);
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    // Created after fill(), so the insertions that set up the model are not counted.
    ChangeLog log(&model);

    operation(model);
    QCOMPARE(items(model), before);
    QCOMPARE(log.total(), 0);
}

// The destination is counted in the list before the move, as Qt does: the block lands in front of
// the row that has that number now. In "block down", b and c go before row 4, which is e, and
// "abcde" becomes "adbce".
void MapModelTest::moveRows_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("destination");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("result");

    QTest::newRow("first to end") << 0 << 1 << 5 << true << "bcdea";
    QTest::newRow("last to front") << 4 << 1 << 0 << true << "eabcd";
    QTest::newRow("block down") << 1 << 2 << 4 << true << "adbce";
    QTest::newRow("block up") << 2 << 3 << 0 << true << "cdeab";
    // One step down needs destination 3; destination 2 would be the place right after the row
    // itself, which is no move.
    QTest::newRow("one step down") << 1 << 1 << 3 << true << "acbde";
    QTest::newRow("onto itself") << 1 << 1 << 1 << false << "abcde";
    // Any destination from the block's first row to the one just after its last leaves the order
    // as it is, so it is refused and not announced as an empty move.
    QTest::newRow("right after itself") << 1 << 2 << 3 << false << "abcde";
    QTest::newRow("inside the block") << 1 << 3 << 2 << false << "abcde";
    QTest::newRow("count 0") << 1 << 0 << 4 << false << "abcde";
    // 4 + 2 is 6, past the five rows.
    QTest::newRow("past the end") << 4 << 2 << 0 << false << "abcde";
    // Destination 5 is the end of the list, and 6 lies beyond it.
    QTest::newRow("destination too far") << 0 << 1 << 6 << false << "abcde";
    QTest::newRow("negative source") << -1 << 1 << 3 << false << "abcde";
    QTest::newRow("negative destination") << 1 << 1 << -1 << false << "abcde";
}

void MapModelTest::moveRows()
{
    QFETCH(int, source);
    QFETCH(int, count);
    QFETCH(int, destination);
    QFETCH(bool, moved);
    QFETCH(QString, result);

    CGenericMapModel model;
    fill(model, "abcde");
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    QSignalSpy movedSpy(&model, &QAbstractItemModel::rowsMoved);
    ChangeLog log(&model);

    QCOMPARE(model.moveRows(QModelIndex(), source, count, QModelIndex(), destination), moved);
    QCOMPARE(order(model), result);
    QCOMPARE(movedSpy.count(), moved ? 1 : 0);
    // A total of 1 shows that the move was not accompanied by removals, insertions or a reset.
    QCOMPARE(log.total(), moved ? 1 : 0);
    if (moved) {
        QCOMPARE(movedSpy.at(0).at(1).toInt(), source);
        QCOMPARE(movedSpy.at(0).at(2).toInt(), source + count - 1);
        // rowsMoved carries the source parent, first row, last row, destination parent and
        // destination row; the last of these is argument 4.
        QCOMPARE(movedSpy.at(0).at(4).toInt(), destination);
    }
    // Moves between parents other than the root are refused.
    QVERIFY(!model.moveRows(model.index(0, 0), 0, 1, QModelIndex(), 3));
    QCOMPARE(order(model), result);
}

// The row is again a position in the list before the drop; -1 with no item under it means the end.
// Dropping on an item puts the rows in front of it: e on b gives "aebcd".
void MapModelTest::dragAndDropInsideTheModelMovesRows_data()
{
    QTest::addColumn<QList<int>>("dragged");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("onItem"); // drop on that item's cell (row -1), or -1
    QTest::addColumn<QString>("result");

    QTest::newRow("one row down") << QList<int>{0} << 3 << -1 << "bcade";
    QTest::newRow("one row to the end") << QList<int>{1} << 5 << -1 << "acdeb";
    QTest::newRow("empty area") << QList<int>{1} << -1 << -1 << "acdeb";
    QTest::newRow("on an item") << QList<int>{4} << -1 << 1 << "aebcd";
    // Dragged rows keep their order in the list, not the order of selection. Of the rows that
    // stay, b lies before position 3 and d and f after it, so a, c and e go between them:
    // "bacedf".
    QTest::newRow("scattered, into the middle") << QList<int>{0, 4, 2} << 3 << -1 << "bacedf";
    QTest::newRow("scattered, to the front") << QList<int>{1, 3, 5} << 0 << -1 << "bdface";
    QTest::newRow("scattered, to the end") << QList<int>{0, 2} << 6 << -1 << "bdefac";
    QTest::newRow("onto its own place") << QList<int>{2, 3} << 3 << -1 << "abcdef";
}

void MapModelTest::dragAndDropInsideTheModelMovesRows()
{
    QFETCH(QList<int>, dragged);
    QFETCH(int, row);
    QFETCH(int, onItem);
    QFETCH(QString, result);

    CGenericMapModel model;
    // Takes as many letters as the expected result has, five or six.
    fill(model, QString("abcdef").left(result.size()));
    Tester tester(&model, Tester::FailureReportingMode::Fatal);

    QModelIndexList indexes;
    // Lists every cell of a dragged row, as a selection of whole rows does; the payload must still
    // count each row once.
    for (int r : dragged) {
        for (int column = 0; column < model.columnCount(); ++column)
            indexes.append(model.index(r, column));
    }
    std::unique_ptr<QMimeData> mime(model.mimeData(indexes));
    QVERIFY(mime);
    QCOMPARE(mime->formats(), model.mimeTypes());
    // An invalid index stands for the root, that is, a drop between rows or on the empty area.
    const QModelIndex parent = onItem >= 0 ? model.index(onItem, 3) : QModelIndex();
    QVERIFY(model.canDropMimeData(mime.get(), Qt::MoveAction, row, 0, parent));
    // A view offers a drop only where this flag is set, so the root needs it as much as the cells
    // do.
    QVERIFY(model.flags(parent) & Qt::ItemIsDropEnabled);

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // The move is done by the model; "not done" keeps the view from removing the rows.
    QVERIFY(!model.dropMimeData(mime.get(), Qt::MoveAction, row, 0, parent));
    QCOMPARE(order(model), result);
    // The rows must be moved in place: a removal and a new insertion would give the same order but
    // lose selections and persistent indexes.
    QCOMPARE(removed.count(), 0);
    QCOMPARE(inserted.count(), 0);

    // Once the points have moved, the same payload is stale: dropping it again
    // changes nothing.
    if (result != QString("abcdef").left(result.size())) {
        ChangeLog log(&model);
        QVERIFY(!model.dropMimeData(mime.get(), Qt::MoveAction, 0, 0, QModelIndex()));
        QCOMPARE(order(model), result);
        QCOMPARE(log.total(), 0);
    }
}

void MapModelTest::dropFromAnotherModelInsertsCopies()
{
    CGenericMapModel source;
    fill(source, "xyz");
    CGenericMapModel target;
    fill(target, "ab");
    Tester tester(&target, Tester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&target, &QAbstractItemModel::rowsInserted);
    QSignalSpy moved(&target, &QAbstractItemModel::rowsMoved);

    // Row 2 comes first and twice, through two of its cells. The target must still receive x once
    // and z once, in the order of the source's rows.
    std::unique_ptr<QMimeData> mime(
        source.mimeData({source.index(2, 0), source.index(0, 4), source.index(2, 1)}));
    QVERIFY(mime);
    // Unlike a move inside one model, this returns true: the points were taken in as new ones.
    QVERIFY(target.dropMimeData(mime.get(), Qt::MoveAction, 1, 0, QModelIndex()));
    QCOMPARE(order(target), QString("axzb"));
    QCOMPARE(target.item(1), source.item(0));
    QCOMPARE(target.item(2), source.item(2));
    // Both points arrive as one block, rows 1 to 2.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    QCOMPARE(inserted.at(0).at(2).toInt(), 2);
    QCOMPARE(moved.count(), 0);
    // The drop itself leaves the source alone; in a real drag it is the source's view that removes
    // moved rows.
    QCOMPARE(order(source), QString("xyz"));
}

void MapModelTest::badDropsAreRefused_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("row");

    CGenericMapModel other;
    fill(other, "xy");
    // A well-formed payload from another model. The first three rows and the truncated one each
    // spoil a single thing about it, so that a refusal has one cause.
    std::unique_ptr<QMimeData> good(other.mimeData({other.index(0, 0), other.index(1, 0)}));
    const QByteArray valid = good->data(CGenericMapModel::mimeType());
    const QString format = CGenericMapModel::mimeType();

    QTest::newRow("copy action") << format << valid << int(Qt::CopyAction) << 0;
    // The target has two points: row 2 would append, row 3 is out of range.
    QTest::newRow("row beyond the end") << format << valid << int(Qt::MoveAction) << 3;
    QTest::newRow("other format") << QString("text/plain") << valid << int(Qt::MoveAction) << 0;
    QTest::newRow("empty") << format << QByteArray() << int(Qt::MoveAction) << 0;
    QTest::newRow("truncated") << format << valid.left(valid.size() - 3) << int(Qt::MoveAction) << 0;

    // A payload built by hand whose count claims INT_MAX points while none follow. It has to be
    // refused without trusting the count.
    QByteArray huge;
    QDataStream stream(&huge, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    stream << quint64(0) << qint64(0) << qint32(INT_MAX);
    QTest::newRow("huge count") << format << huge << int(Qt::MoveAction) << 0;
    QByteArray negative;
    QDataStream negativeStream(&negative, QIODevice::WriteOnly);
    negativeStream.setVersion(QDataStream::Qt_5_15);
    negativeStream << quint64(0) << qint64(0) << qint32(-1);
    QTest::newRow("negative count") << format << negative << int(Qt::MoveAction) << 0;
}

void MapModelTest::badDropsAreRefused()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);
    QFETCH(int, action);
    QFETCH(int, row);

    CGenericMapModel model;
    fill(model, "ab");
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    ChangeLog log(&model);
    QMimeData mime;
    mime.setData(format, bytes);

    // Both calls are checked, since dropMimeData() can be reached without canDropMimeData() being
    // asked first and must refuse by itself.
    QVERIFY(!model.canDropMimeData(&mime, Qt::DropAction(action), row, 0, QModelIndex()));
    QVERIFY(!model.dropMimeData(&mime, Qt::DropAction(action), row, 0, QModelIndex()));
    QVERIFY(!model.dropMimeData(nullptr, Qt::MoveAction, 0, 0, QModelIndex()));
    QCOMPARE(order(model), QString("ab"));
    QCOMPARE(log.total(), 0);
}

void MapModelTest::clearAndCopyResetTheModel()
{
    CGenericMapModel source;
    fill(source, "abc");
    CGenericMapModel copy;
    Tester tester(&copy, Tester::FailureReportingMode::Fatal);
    QSignalSpy reset(&copy, &QAbstractItemModel::modelReset);
    ChangeLog log(&copy);

    copy.copyData(&source);
    QCOMPARE(items(copy), items(source));
    QCOMPARE(reset.count(), 1);
    // The copy is independent of its source.
    source.setItemText(0, "changed");
    source.removeItem(2);
    QCOMPARE(order(copy), QString("abc"));
    QCOMPARE(copy.item(0).text, QString("text 0"));

    // A null source, or the model itself, changes nothing.
    const int signalsBefore = log.total();
    copy.copyData(nullptr);
    copy.copyData(&copy);
    QCOMPARE(order(copy), QString("abc"));
    QCOMPARE(log.total(), signalsBefore);

    copy.clearModel();
    QCOMPARE(copy.count(), 0);
    QCOMPARE(copy.rowCount(), 0);
    QVERIFY(copy.files().isEmpty());
    QCOMPARE(reset.count(), 2);
    copy.clearModel(); // already empty: no reset
    QCOMPARE(reset.count(), 2);

    // Copying back restores points after a clear (undo of a conversion).
    copy.copyData(&source);
    // The source has changed since the first copy: it now holds two points, the first with the
    // text "changed". The copy must match that state, not the earlier one.
    QCOMPARE(items(copy), items(source));
    QCOMPARE(reset.count(), 3);
}

void MapModelTest::tableInterface()
{
    CGenericMapModel model;
    model.addData(0.25, 0.75, "key", "text", "photo.png");
    Tester tester(&model, Tester::FailureReportingMode::Fatal);

    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 5);
    // Cells have no children; a count other than 0 here would make the table look like a tree.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    // In column order: x, y, key, text, file. The roles starting at XRole follow the same order,
    // which lets the loop add the column to the role.
    const QVariant expected[] = {0.25, 0.75, "key", "text", "photo.png"};
    for (int column = 0; column < 5; ++column) {
        const QModelIndex cell = model.index(0, column);
        QCOMPARE(model.data(cell, Qt::DisplayRole), expected[column]);
        QCOMPARE(model.data(cell, Qt::EditRole), expected[column]);
        // The whole-point roles ignore the column.
        QCOMPARE(model.data(model.index(0, 0), CGenericMapModel::XRole + column), expected[column]);
        QVERIFY(!model.headerData(column, Qt::Horizontal).toString().isEmpty());
        const Qt::ItemFlags flags = model.flags(cell);
        QVERIFY(flags & Qt::ItemIsDragEnabled);
        QVERIFY(flags & Qt::ItemIsEnabled);
        // The editor's table decides which cells are editable.
        QVERIFY(!(flags & Qt::ItemIsEditable));
    }
    // The file column holds a name only and offers no picture of its own.
    QVERIFY(!model.data(model.index(0, 4), Qt::DecorationRole).isValid());
    QCOMPARE(model.roleNames().value(CGenericMapModel::FileRole), QByteArray("pointFile"));
    QCOMPARE(model.supportedDropActions(), Qt::DropActions(Qt::MoveAction));
    QCOMPARE(model.mimeTypes(), QStringList{CGenericMapModel::mimeType()});
    // Without any index there is nothing to drag, and the result is null, not an empty payload.
    QVERIFY(!model.mimeData({}));
    QVERIFY(!model.headerData(5, Qt::Horizontal).isValid());

    // errorDialog() is a plain relay for the scene.
    QSignalSpy error(&model, &CGenericMapModel::errorDialog);
    emit model.errorDialog();
    QCOMPARE(error.count(), 1);
}

void MapModelTest::setDataConvertsPerColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVariant>("stored");

    // Row 0 starts as x 0, y 1, "text 0" and "img0.png", so the stored value of a refused row is
    // what fill() put there.
    QTest::newRow("x from text") << 0 << int(Qt::EditRole) << QVariant("0.25") << true << QVariant(0.25);
    QTest::newRow("y from number") << 1 << int(Qt::EditRole) << QVariant(0.5) << true << QVariant(0.5);
    QTest::newRow("x not a number") << 0 << int(Qt::EditRole) << QVariant("abc") << false << QVariant(0.0);
    // Infinity is a valid double and converts without error, so it has to be refused by a check of
    // its own.
    QTest::newRow("y infinite") << 1 << int(Qt::EditRole) << QVariant(qInf()) << false << QVariant(1.0);
    QTest::newRow("key") << 2 << int(Qt::EditRole) << QVariant("k2") << true << QVariant("k2");
    QTest::newRow("text by display role") << 3 << int(Qt::DisplayRole) << QVariant("t2") << true << QVariant("t2");
    QTest::newRow("file") << 4 << int(Qt::EditRole) << QVariant("b.png") << true << QVariant("b.png");
    // A list has no conversion to a string; writing it anyway would wipe the text.
    QTest::newRow("list into text") << 3 << int(Qt::EditRole) << QVariant(QVariantList{1, 2}) << false << QVariant("text 0");
    QTest::newRow("decoration role") << 4 << int(Qt::DecorationRole) << QVariant("b.png") << false << QVariant("img0.png");
    // A role of the model's own wins over the column: the index points at x, but the key is
    // written.
    QTest::newRow("key by role") << 0 << int(CGenericMapModel::KeyRole) << QVariant("k3") << true << QVariant("k3");
}

void MapModelTest::setDataConvertsPerColumn()
{
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(QVariant, stored);

    CGenericMapModel model;
    fill(model, "a");
    Tester tester(&model, Tester::FailureReportingMode::Fatal);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QCOMPARE(model.setData(model.index(0, column), value, role), accepted);
    // A refused value must not be announced either, or views would refresh for nothing.
    QCOMPARE(changed.count(), accepted ? 1 : 0);
    // Finds the column that was really written: for KeyRole the distance from XRole is 2, the
    // key's column, while the standard Qt roles lie below XRole and leave the column as given.
    const int storedColumn = role >= CGenericMapModel::XRole ? role - CGenericMapModel::XRole : column;
    QCOMPARE(model.getData(0, storedColumn), stored);
}

// Item models and QMimeData belong to QtCore, so the test runs without a display.
QTEST_GUILESS_MAIN(MapModelTest)
#include "tst_mapmodel.moc"
