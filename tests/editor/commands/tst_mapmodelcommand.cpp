/*
 * Checks the undo command that edits a block's map points by running it through a QUndoStack and
 * comparing text snapshots of the points. Table rows name a setter and its arguments, configure()
 * applies them to a command, and pushing that command runs its first redo. Undo must then bring
 * back the snapshot taken before the push. Further tests cover the order of removal ids, which
 * commands merge, an index inside the path, and a block deleted while its command is still
 * stacked. A command has to be configured before it is pushed, because the push runs it at once.
 */
#include "CMapModelCommand.h"
#include "MapPointsFixture.h"

#include <QLoggingCategory>
#include <QUndoStack>
#include <QtTest>

// One change of a block's map points per command, on a fixture block whose points are named by
// their texts.
class MapModelCommandTest : public QObject
{
    Q_OBJECT

private:
    // Built anew by init() for each test function and data row, so no row sees points left by
    // another.
    std::unique_ptr<MapPointsFixture> m_fixture;

    // Configures `command` from a table row: the setter's name and its arguments.
    static void configure(CMapModelCommand* command, const QString& setter, const QVariantList& a)
    {
        // The argument order differs between setters: additions take x, y and then the string,
        // item changes take the index first, and setOrAddFile takes the file name before x and y.
        // moveItems takes the first row, the number of rows and the destination.
        if (setter == QLatin1String("addKey"))
            command->addKey(a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toString());
        else if (setter == QLatin1String("addText"))
            command->addText(a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toString());
        else if (setter == QLatin1String("addFile"))
            command->addFile(a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toString());
        else if (setter == QLatin1String("setItemKey"))
            command->setItemKey(a.at(0).toInt(), a.at(1).toString());
        else if (setter == QLatin1String("setItemText"))
            command->setItemText(a.at(0).toInt(), a.at(1).toString());
        else if (setter == QLatin1String("setItemFile"))
            command->setItemFile(a.at(0).toInt(), a.at(1).toString());
        else if (setter == QLatin1String("moveItem"))
            command->moveItem(a.at(0).toInt(), a.at(1).toDouble(), a.at(2).toDouble());
        else if (setter == QLatin1String("moveItems"))
            command->moveItems(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt());
        else if (setter == QLatin1String("setOrAddFile"))
            command->setOrAddFile(a.at(0).toString(), a.at(1).toDouble(), a.at(2).toDouble());
        else {
            // Any name not matched above ends here and is treated as removeItems, with the whole
            // argument list read as ids. A new setter therefore needs its own branch before this
            // one.
            QList<int> ids;
            for (const QVariant& id : a)
                ids.append(id.toInt());
            command->removeItems(ids);
        }
    }

private slots:
    void initTestCase()
    {
        // The lines this test expects are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("quillora.editor.commands.debug=true"));
    }

    void init() { m_fixture = std::make_unique<MapPointsFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // Redo, undo and redo again; a command whose indexes do not fit the points changes nothing
    // either way (the undo of a void removal must not insert blank points).
    void redoUndo_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("setter");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("text");
        // Points in list order, separated by spaces: the text, then @x,y, #key or !image where a
        // row sets them. An untouched fixture point shows only its name; a point without text
        // starts with its position.
        QTest::addColumn<QString>("afterRedo");

        QTest::newRow("a text added on two points stands at index 2")
            << 2 << "addText" << QVariantList{0.3, 0.4, "new"} << "Add text item on delegate" << "p0 p1 new@0.3,0.4";
        QTest::newRow("a key point") << 1 << "addKey" << QVariantList{0.5, 0.5, "k"} << "Add key item on delegate"
                                     << "p0 @0.5,0.5#k";
        QTest::newRow("an image point") << 1 << "addFile" << QVariantList{0.5, 0.5, "a.png"}
                                        << "Add image item on delegate" << "p0 @0.5,0.5!a.png";
        QTest::newRow("a text change restores the whole point")
            << 3 << "setItemText" << QVariantList{1, "changed"} << "Change item text on delegate" << "p0 changed p2";
        QTest::newRow("a key change") << 2 << "setItemKey" << QVariantList{0, "k"} << "Change item key on delegate"
                                      << "p0#k p1";
        QTest::newRow("an image change") << 2 << "setItemFile" << QVariantList{1, "b.png"}
                                         << "Change item image on delegate" << "p0 p1!b.png";
        QTest::newRow("a point moved") << 3 << "moveItem" << QVariantList{2, 0.25, 0.75} << "Move item on delegate"
                                       << "p0 p1 p2@0.25,0.75";
        // The ids run as 5, 3, 1, so each removal leaves the lower indexes valid. In the given
        // order, removing 1 first would shift p5 to index 4 and id 5 would miss it.
        QTest::newRow("removals largest first restore the list")
            << 6 << "removeItems" << QVariantList{1, 5, 3} << "Remove item on delegate" << "p0 p2 p4";
        // The first removal takes p3, p4 slides down to index 3, and the second removal takes p4.
        QTest::newRow("a duplicate id removes the two points that stood there")
            << 5 << "removeItems" << QVariantList{3, 3} << "Remove item on delegate" << "p0 p1 p2";
        // The destination counts rows before the move: p0 and p1 go in front of what was row 4 and
        // end up at 2 and 3.
        QTest::newRow("a run moved down") << 5 << "moveItems" << QVariantList{0, 2, 4} << "Move item on delegate"
                                          << "p2 p3 p0 p1 p4";
        // A destination equal to the number of points means behind the last one; anything larger
        // is void.
        QTest::newRow("a run moved to the end") << 4 << "moveItems" << QVariantList{1, 1, 4} << "Move item on delegate"
                                                << "p0 p2 p3 p1";
        QTest::newRow("a run moved up") << 5 << "moveItems" << QVariantList{3, 2, 0} << "Move item on delegate"
                                        << "p3 p4 p0 p1 p2";
        // Void commands: the points stay as they were.
        QTest::newRow("a duplicate id past the last point is void")
            << 4 << "removeItems" << QVariantList{3, 3} << "Remove item on delegate" << "p0 p1 p2 p3";
        // Id 1 alone would fit, but 3 does not, so p1 stays as well: the removal runs completely
        // or not at all.
        QTest::newRow("a removal past the points is void")
            << 3 << "removeItems" << QVariantList{1, 3} << "Remove item on delegate" << "p0 p1 p2";
        QTest::newRow("a negative removal is void")
            << 3 << "removeItems" << QVariantList{-1} << "Remove item on delegate" << "p0 p1 p2";
        QTest::newRow("a text change of point 9 of 3 is void")
            << 3 << "setItemText" << QVariantList{9, "x"} << "Change item text on delegate" << "p0 p1 p2";
        QTest::newRow("a key change of point -1 is void")
            << 3 << "setItemKey" << QVariantList{-1, "x"} << "Change item key on delegate" << "p0 p1 p2";
        QTest::newRow("a move of point 3 of 3 is void")
            << 3 << "moveItem" << QVariantList{3, 0.5, 0.5} << "Move item on delegate" << "p0 p1 p2";
        QTest::newRow("a run past the points is void")
            << 3 << "moveItems" << QVariantList{2, 2, 0} << "Move item on delegate" << "p0 p1 p2";
        // Destination 2 is the slot right behind rows 0 and 1, so the order would not change.
        QTest::newRow("a run onto itself is void")
            << 3 << "moveItems" << QVariantList{0, 2, 2} << "Move item on delegate" << "p0 p1 p2";
        QTest::newRow("a destination past the points is void")
            << 3 << "moveItems" << QVariantList{0, 1, 4} << "Move item on delegate" << "p0 p1 p2";
    }

    void redoUndo()
    {
        QFETCH(int, points);
        QFETCH(QString, setter);
        QFETCH(QVariantList, args);
        QFETCH(QString, text);
        QFETCH(QString, afterRedo);
        CBlock* block = m_fixture->first;
        MapPointsFixture::fill(block, points);
        const QString before = MapPointsFixture::state(block);
        QUndoStack stack;
        // The command is given the block's path, not a pointer to it. From the push on, the stack
        // owns the command.
        auto* command = new CMapModelCommand(block->path());
        QCOMPARE(command->id(), 12);
        configure(command, setter, args);
        QCOMPARE(command->text(), text);
        stack.push(command);
        // The push has already run the first redo. The second round shows that undo leaves the
        // command able to run again with the same result.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(MapPointsFixture::state(block), afterRedo);
            stack.undo();
            QCOMPARE(MapPointsFixture::state(block), before);
            stack.redo();
        }
    }

    void removalIdsDescending()
    {
        // The path needs no block here: the order of the ids can be read before the command ever
        // runs.
        CMapModelCommand command(QStringLiteral("0 0"));
        // The repeated 5 is kept, since a repeated id stands for the point that slides into the
        // freed place.
        command.removeItems({1, 5, 3, 5});
        QCOMPARE(command.removalIds(), (QList<int>{5, 5, 3, 1}));
    }

    // Repeated key, text, image and position changes of one point merge; additions, removals and
    // row moves never do, nor do changes of another point or another block.
    void merging_data()
    {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<QVariantList>("firstArgs");
        QTest::addColumn<QVariantList>("secondArgs");
        // When true, the second command goes to the fixture's second block, while afterRedo still
        // describes the first.
        QTest::addColumn<bool>("otherBlock");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("afterRedo");

        QTest::newRow("two moves of point 2 merge")
            << "moveItem" << QVariantList{2, 0.5, 0.5} << QVariantList{2, 0.25, 0.75} << false << 1
            << "p0 p1 p2@0.25,0.75";
        QTest::newRow("moves on two blocks stay two")
            << "moveItem" << QVariantList{2, 0.5, 0.5} << QVariantList{2, 0.25, 0.75} << true << 2
            << "p0 p1 p2@0.5,0.5";
        QTest::newRow("moves of two points stay two")
            << "moveItem" << QVariantList{2, 0.5, 0.5} << QVariantList{1, 0.25, 0.75} << false << 2
            << "p0 p1@0.25,0.75 p2@0.5,0.5";
        QTest::newRow("two text changes merge")
            << "setItemText" << QVariantList{0, "a"} << QVariantList{0, "b"} << false << 1 << "b p1 p2";
        QTest::newRow("text additions never merge")
            << "addText" << QVariantList{0.1, 0.1, "a"} << QVariantList{0.1, 0.1, "b"} << false << 2
            << "p0 p1 p2 a@0.1,0.1 b@0.1,0.1";
        // The same id names different points: the first command removes p0, the second finds p1 at
        // index 0.
        QTest::newRow("removals never merge")
            << "removeItems" << QVariantList{0} << QVariantList{0} << false << 2 << "p2";
        // Each command sends the front point to the end: p1 p2 p0 after the first, p2 p0 p1 after
        // the second.
        QTest::newRow("row moves never merge")
            << "moveItems" << QVariantList{0, 1, 3} << QVariantList{0, 1, 3} << false << 2 << "p2 p0 p1";
    }

    void merging()
    {
        QFETCH(QString, setter);
        QFETCH(QVariantList, firstArgs);
        QFETCH(QVariantList, secondArgs);
        QFETCH(bool, otherBlock);
        QFETCH(int, steps);
        QFETCH(QString, afterRedo);
        CBlock* block = m_fixture->first;
        CBlock* second = otherBlock ? m_fixture->second : block;
        MapPointsFixture::fill(block, 3);
        // Filled for every row, so that a move of point 2 on the second block is a real change and
        // not a void one.
        MapPointsFixture::fill(m_fixture->second, 3);
        const QString before = MapPointsFixture::state(block);
        QUndoStack stack;
        auto* older = new CMapModelCommand(block->path());
        configure(older, setter, firstArgs);
        stack.push(older);
        auto* newer = new CMapModelCommand(second->path());
        configure(newer, setter, secondArgs);
        // A merge deletes the pushed command, so newer may dangle after this line; the checks
        // below use only the stack and the block.
        stack.push(newer);
        QCOMPARE(stack.count(), steps);
        QCOMPARE(MapPointsFixture::state(block), afterRedo);
        while (stack.canUndo())
            stack.undo();
        QCOMPARE(MapPointsFixture::state(block), before);
        while (stack.canRedo())
            stack.redo();
        // A merged command has to redo to the second value, not to the first.
        QCOMPARE(MapPointsFixture::state(block), afterRedo);
    }

    // "path:index" names a point whose image changes; a plain path adds an image point.
    void setOrAddFile_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("afterRedo");
        QTest::newRow("with an index") << ":4" << int(CMapModelCommand::SetFile) << "p0 p1 p2 p3 p4!f.png";
        QTest::newRow("without") << "" << int(CMapModelCommand::AddFile) << "p0 p1 p2 p3 p4 @0.5,0.5!f.png";
    }

    void setOrAddFile()
    {
        QFETCH(QString, suffix);
        QFETCH(int, kind);
        QFETCH(QString, afterRedo);
        CBlock* block = m_fixture->first;
        MapPointsFixture::fill(block, 5);
        auto* command = new CMapModelCommand(block->path() + suffix);
        command->setOrAddFile(QStringLiteral("f.png"), 0.5, 0.5);
        // The setter settles the kind before the push, and the block is found although the path
        // may carry an index.
        QCOMPARE(command->kind(), kind);
        QCOMPARE(command->getBlock(), block);
        QCOMPARE(command->path(), block->path() + suffix);
        QUndoStack stack;
        stack.push(command);
        QCOMPARE(MapPointsFixture::state(block), afterRedo);
    }

    void deletedBlockChangesNothing()
    {
        CBlock* block = m_fixture->first;
        MapPointsFixture::fill(block, 2);
        QUndoStack stack;
        auto* command = new CMapModelCommand(block->path());
        command->setItemText(0, QStringLiteral("x"));
        stack.push(command);
        // Copied while the block exists, since the pointer dangles after the deletes below.
        const QString path = block->path();
        // Both blocks go, so that no other block takes the path the command names.
        delete m_fixture->page->takeChild(1);
        delete m_fixture->page->takeChild(0);
        m_fixture->first = m_fixture->second = nullptr;
        // ignoreMessage() also fails the test when the message does not arrive, so undo and redo
        // must each report the lost block. The lines appear only with the logging category that
        // initTestCase() enables.
        QTest::ignoreMessage(QtDebugMsg, "virtual void CMapModelCommand::undoImplementation() Not a block");
        stack.undo();
        QTest::ignoreMessage(QtDebugMsg, "virtual void CMapModelCommand::redoImplementation() Not a block");
        stack.redo();
        QVERIFY(!CProject::instance()->blockByPath(path));
    }
};

QTEST_MAIN(MapModelCommandTest)
#include "tst_mapmodelcommand.moc"
