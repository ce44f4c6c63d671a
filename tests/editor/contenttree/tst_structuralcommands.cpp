/*
 * Runs the commands that create, insert, remove, move and group pages and blocks against a small
 * fixture project and checks the tree, the model signals and the undo stack after them. Commands
 * come from static builders that read the current tree, return null when they refuse a request,
 * and take effect once execCommand pushes them. Snapshots taken before and after show whether undo
 * and redo restore the project exactly. Paths are space-separated row numbers from the magazine
 * down, so they go stale when rows shift, while ids stay with their objects. A shared script table
 * drives both the long undo/redo run and the check that classifies commands as pure removal or
 * insertion.
 */
#include "CAddRemoveItemCommand.h"
#include "CCreateItemCommand.h"
#include "CMoveItemCommand.h"
#include "CScriptAdaptor.h"
#include "ContentTreeFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using Fixture = ContentTreeFixture;

// One step of the script: builds its command (null when the builder refuses) and says whether
// the builder must refuse.
struct ScriptStep
{
    // Serves as the failure message in the script run and as the data row name in the
    // classification test.
    const char* name;
    // Must be called just before the command is executed: it looks up titles and paths in the tree
    // as the earlier steps left it. The caller owns the result until it is pushed.
    CUndoCommand* (*build)(Fixture&);
    // Concerns the builder alone. A step whose insertion is turned down later, on execution, still
    // has false here, because a command was made and pushed.
    bool refused;
};

// A null return would mean a refusal. The page this step makes is the one the replace step later
// finds as "Page 4".
CUndoCommand* createPage(Fixture& f) { return CCreateItemCommand::addPage(f.project->magazineBase(), nullptr); }

// Sets no title itself; the multi move step later looks a block up as "Text 5", so this step has
// to run before it.
CUndoCommand* createBlock(Fixture& f)
{
    return CCreateItemCommand::addBlock(f.byTitle("A"), -1, CBlock::DelegateArticle, nullptr);
}

// Asks for row 0 of B, so the objects already in B move down one row and any path into B read
// earlier is out of date.
CUndoCommand* createGroup(Fixture& f) { return CCreateItemCommand::addBlockGroup(f.byTitle("B"), 0, nullptr); }

// Both items already sit in the project and are taken out of their places into a new group inside
// G1. Later steps know that group as "Group 4".
CUndoCommand* groupTwoBlocks(Fixture& f)
{
    const QList<CPageItem*> items{qobject_cast<CPageItem*>(f.byTitle("T2")), qobject_cast<CPageItem*>(f.byTitle("I1"))};
    return CCreateItemCommand::addBlockGroupWithItems(f.byTitle("G1"), items, nullptr);
}

// The page and the block are locals that die when this function returns, before the command runs.
// The command therefore has to work from copies of its own, in the order given: Nested at row 0,
// Inserted at row 1.
CUndoCommand* insertTwo(Fixture& f)
{
    CPage nested(QStringLiteral("Nested"));
    CBlock inserted(CBlock::DelegateArticle);
    inserted.setTitle(QStringLiteral("Inserted"));
    return CAddRemoveItemCommand::addToRow({&nested, &inserted}, f.byTitle("C"), 0, nullptr);
}

// All three paths are read before anything is removed, so they describe one and the same state.
// The command has to allow for rows that shift as its own removals proceed.
CUndoCommand* deleteThree(Fixture& f)
{
    return CAddRemoveItemCommand::remove({f.pathOf("T1"), f.pathOf("A1"), f.pathOf("T3")}, nullptr);
}

// The two objects come from different parents and land side by side from row 1 of G1: Group 4
// stays at row 0, followed by T4 and Text 5.
CUndoCommand* multiMove(Fixture& f)
{
    return CMoveItemCommand::moveBases({f.pathOf("T4"), f.pathOf("Text 5")}, f.pathOf("G1"), 1, nullptr);
}

// Built in two stages: the constructor names the object by its path and moveTo sets the target. T4
// is already at row 1 of G1 after the multi move, so going to row 0 turns Group 4, T4, Text 5 into
// T4, Group 4, Text 5.
CUndoCommand* singleMove(Fixture& f)
{
    auto* command = new CMoveItemCommand(f.pathOf("T4"), nullptr);
    command->moveTo(f.pathOf("G1"), 0);
    return command;
}

// The source page and its two blocks vanish on return, so the command must not depend on them when
// it is executed or redone.
CUndoCommand* replacePage(Fixture& f)
{
    CPage source(QStringLiteral("Source"));
    Fixture::addBlock(&source, CBlock::DelegateWeb, "W1");
    Fixture::addBlock(&source, CBlock::DelegateArticle, "W2");
    return CCreateItemCommand::replacePage(qobject_cast<CPage*>(f.byTitle("Page 4")), &source, nullptr);
}

// A group holds no pages, yet the builder still returns a command. The refusal comes on execution,
// and the step takes its place on the undo stack without changing the tree.
CUndoCommand* pageIntoGroup(Fixture& f)
{
    CPage page(QStringLiteral("Stray page"));
    return CAddRemoveItemCommand::createCommand(&page, f.pathOf("G1"), 0, nullptr);
}

// Relies on the insert step having put a nested page at row 0 of C. Pages come before items within
// a parent, so a block may not take that row, and the refusal again comes on execution.
CUndoCommand* blockBeforeNestedPage(Fixture& f)
{
    CBlock block(CBlock::DelegateArticle);
    block.setTitle(QStringLiteral("Stray block"));
    return CAddRemoveItemCommand::createCommand(&block, f.pathOf("C"), 0, nullptr);
}

// Group 4 lies inside G1, so the move would cut the branch off from the tree. Here the builder
// itself returns null and nothing is pushed.
CUndoCommand* groupIntoItsChild(Fixture& f)
{
    return CMoveItemCommand::moveBases({f.pathOf("G1")}, f.pathOf("Group 4"), 0, nullptr);
}

// The order matters in two ways. Later steps use objects made by earlier ones: "Text 5", "Group 4"
// and "Page 4" do not come from the fixture. The classification test also picks steps by index, so
// a step added or removed in the middle means its index list has to be adapted.
const ScriptStep kScript[] = {
    {"create page", createPage, false},
    {"create block", createBlock, false},
    {"create group", createGroup, false},
    {"group two blocks", groupTwoBlocks, false},
    {"insert two objects", insertTwo, false},
    {"delete three paths", deleteThree, false},
    {"multi move", multiMove, false},
    {"single move", singleMove, false},
    {"replace page", replacePage, false},
    {"refused page into a group", pageIntoGroup, false},
    {"refused block before a nested page", blockBeforeNestedPage, false},
    {"refused move into a descendant", groupIntoItsChild, true},
};

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Tests that need a project build their own fixture, so none depends on what another
// left behind.
class tst_StructuralCommands : public QObject
{
    Q_OBJECT

private slots:
    // Pushes 11 commands from 12 steps, since one builder refuses. After each push the stack count
    // must have grown by exactly one, which also shows that neighbouring steps are not merged.
    void scriptKeepsViewsConsistentAndUndoRedoExact();
    void refusedInsertionsChangeNothing();
    void canInsertChildAgreesWithInsertChild_data();
    void canInsertChildAgreesWithInsertChild();
    void sortPathsGivesDocumentOrder_data();
    void sortPathsGivesDocumentOrder();
    void removalSelectsTheNeighbourAndRestoresIds_data();
    void removalSelectsTheNeighbourAndRestoresIds();
    void removalOfAPathThatNoLongerResolvesRemovesNothing();
    void moveOfPages_data();
    void moveOfPages();
    void moveNotifiesOncePerPath();
    void groupingMakesGeometryRelative_data();
    void groupingMakesGeometryRelative();
    void commandsReadTheCurrentModel();
    void insertedScriptsRestartDepthFirst();
    void createCommandsNameAndPlaceTheirObjects();
    void stepsThatOnlyTakeObjectsAwayAreKnown_data();
    void stepsThatOnlyTakeObjectsAwayAreKnown();
};

void tst_StructuralCommands::scriptKeepsViewsConsistentAndUndoRedoExact()
{
    Fixture f;
    // Watches the model's signals through the whole run, the undo and redo included, and reports a
    // broken model contract as a test failure.
    QAbstractItemModelTester tester(f.model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto start = f.snapshot();
    int pushed = 0;
    for (const ScriptStep& step : kScript) {
        CUndoCommand* command = step.build(f);
        QVERIFY2((command == nullptr) == step.refused, step.name);
        if (!command)
            continue;
        f.editor.execCommand(command);
        ++pushed;
        QCOMPARE(f.editor.stack.count(), pushed);
    }
    // The steps did what they say.
    // The new page took the source's values and content.
    QCOMPARE(f.pathOf("Source"), QStringLiteral("4"));
    // These checks compare the end state with the intended one. Without them a command that did
    // nothing would still pass the snapshot comparisons below.
    QCOMPARE(Fixture::titles(f.byTitle("Source")), (QStringList{"W1", "W2"}));
    QCOMPARE(Fixture::titles(f.byTitle("G1")), (QStringList{"T4", "Group 4", "Text 5"}));
    QCOMPARE(Fixture::titles(f.byTitle("Group 4")), (QStringList{"T2", "I1"}));
    QCOMPARE(Fixture::titles(f.byTitle("C")), (QStringList{"Nested", "Inserted"}));
    QVERIFY(!f.byTitle("T1") && !f.byTitle("T3") && !f.byTitle("A1"));
    QVERIFY(!f.byTitle("Stray page") && !f.byTitle("Stray block"));
    const auto end = f.snapshot();

    // Going to index 0 undoes all steps in reverse order, and going back to the count redoes them
    // all. A step that restores its part inexactly shows up as a difference from the start or end
    // snapshot.
    f.editor.stack.setIndex(0);
    QCOMPARE(f.snapshot(), start);
    f.editor.stack.setIndex(f.editor.stack.count());
    QCOMPARE(f.snapshot(), end);
}

void tst_StructuralCommands::refusedInsertionsChangeNothing()
{
    Fixture f;
    // Watches rowsAboutToBeInserted rather than rowsInserted: a refusal has to come before the
    // model announces anything, or attached views would expect a row that never arrives.
    QSignalSpy inserted(f.model.get(), &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy added(f.model.get(), &CEditorContentModel::emitItemAdded);
    CBlock block(CBlock::DelegateArticle);
    // A page item under the root, and a page under a group.
    QVERIFY(!f.model->insertItem(QModelIndex(), block.clone(1), 0));
    auto* page = new CPage(QStringLiteral("P"));
    QVERIFY(!f.model->insertItem(f.model->indexByPath(f.pathOf("G1")), page, 0));
    delete page;
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(added.count(), 0);
    QCOMPARE(f.model->lastAddedItem(), nullptr);
    // The command's undo must not remove whatever stands at the refused path.
    const auto before = f.snapshot();
    // A refused command is still pushed and can be undone. If its undo removed by path without
    // knowing that the redo had failed, it would delete the object that already stands at row 0 of
    // G1.
    CPage stray(QStringLiteral("Stray"));
    f.editor.execCommand(CAddRemoveItemCommand::createCommand(&stray, f.pathOf("G1"), 0, nullptr));
    QCOMPARE(f.snapshot(), before);
    f.editor.stack.undo();
    QCOMPARE(f.snapshot(), before);
}

void tst_StructuralCommands::canInsertChildAgreesWithInsertChild_data()
{
    // An empty parent stands for the magazine. childType is 1 for a page, 2 for a group and 3 for
    // a block, and row -1 asks for an append.
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("childType");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("accepted");
    // Page C holds a nested page, then two blocks: pages 0..1, items 1..3.
    QTest::newRow("page at the front of a page") << "C" << 1 << 0 << true;
    // Row 1 is the border of the two bands and is valid for both kinds: a page there ends the
    // pages band, a block there starts the items band. Row 0 takes only pages, and rows 2 and 3
    // only items.
    QTest::newRow("page at the end of the pages band") << "C" << 1 << 1 << true;
    QTest::newRow("page among the items") << "C" << 1 << 2 << false;
    QTest::newRow("page appended") << "C" << 1 << -1 << true;
    QTest::newRow("block before the nested page") << "C" << 3 << 0 << false;
    QTest::newRow("block at the start of the items band") << "C" << 3 << 1 << true;
    QTest::newRow("block at the end") << "C" << 3 << 3 << true;
    QTest::newRow("block past the end") << "C" << 3 << 4 << false;
    QTest::newRow("block appended") << "C" << 3 << -1 << true;
    QTest::newRow("group into a group") << "G1" << 2 << 2 << true;
    QTest::newRow("page into a group") << "G1" << 1 << 0 << false;
    QTest::newRow("block into the magazine") << "" << 3 << 0 << false;
    QTest::newRow("page into the magazine at its end") << "" << 1 << 4 << true;
    QTest::newRow("page into the magazine past its end") << "" << 1 << 5 << false;
}

void tst_StructuralCommands::canInsertChildAgreesWithInsertChild()
{
    QFETCH(QString, parent);
    QFETCH(int, childType);
    QFETCH(int, row);
    QFETCH(bool, accepted);
    Fixture f;
    CBase* c = f.byTitle("C");
    // Gives C the layout the data rows count on: page N at row 0, X1 at row 1, X2 at row 2.
    c->insertChild(new CPage(QStringLiteral("N")), -1);
    Fixture::addBlock(c, CBlock::DelegateArticle, "X1");
    Fixture::addBlock(c, CBlock::DelegateArticle, "X2");
    CBase* target = parent.isEmpty() ? f.project->magazineBase() : f.byTitle(parent);
    CBase* child = childType == 1 ? static_cast<CBase*>(new CPage())
                   : childType == 2 ? static_cast<CBase*>(new CBlockGroup())
                                    : static_cast<CBase*>(new CBlock(CBlock::DelegateArticle));
    // canInsertChild has to be asked first, because a successful insertChild gives the child a
    // parent and changes the rows. On success the parent owns the child; after a refusal it stays
    // with the caller, which is why it is deleted below.
    QCOMPARE(target->canInsertChild(child, row), accepted);
    QCOMPARE(target->insertChild(child, row), accepted);
    if (!accepted)
        delete child;
    // An object never goes into itself, its descendant or a second parent.
    QVERIFY(!f.byTitle("G1")->canInsertChild(f.byTitle("G1"), 0));
    QVERIFY(!f.byTitle("T2")->canInsertChild(f.byTitle("A"), 0));
    QVERIFY(!f.byTitle("G2")->canInsertChild(f.byTitle("T1"), 0));
}

void tst_StructuralCommands::sortPathsGivesDocumentOrder_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("sorted");
    // Compared as text, "1 10" would come before "1 9" because '1' sorts before '9'.
    QTest::newRow("numbers, not text") << QStringList{"1 10", "1 9"} << QStringList{"1 9", "1 10"};
    QTest::newRow("a parent before its content")
        << QStringList{"2 1", "2 0 5", "2", "2 0"} << QStringList{"2", "2 0", "2 0 5", "2 1"};
    // If rows were cut to one byte, 256 would become 0 and sort before 255.
    QTest::newRow("rows above 255 keep their value")
        << QStringList{"1 256", "1 255"} << QStringList{"1 255", "1 256"};
    // Cut to one byte, 70000 would become 112 and land before 200.
    QTest::newRow("large rows after small ones") << QStringList{"0 70000", "0 200", "0 1"}
                                                 << QStringList{"0 1", "0 200", "0 70000"};
    // The result is the path in its plain form, not the input string with its blanks.
    QTest::newRow("spaces do not count") << QStringList{" 3 "} << QStringList{"3"};
    QTest::newRow("duplicates kept") << QStringList{"4", "1", "4"} << QStringList{"1", "4", "4"};
    QTest::newRow("nothing") << QStringList{} << QStringList{};
}

void tst_StructuralCommands::sortPathsGivesDocumentOrder()
{
    QFETCH(QStringList, paths);
    QFETCH(QStringList, sorted);
    QCOMPARE(CAddRemoveItemCommand::sortPaths(paths), sorted);
}

// The rows fit one rule: select the first surviving row below the topmost removed one, else the
// survivor above it, else the parent page. With rows 1, 3 and 4 of six removed, row 2 is the first
// survivor below row 1. With rows 1 and 2 of three removed, nothing is left below, so row 0 is
// selected.
void tst_StructuralCommands::removalSelectsTheNeighbourAndRestoresIds_data()
{
    QTest::addColumn<int>("items");
    // The rows may be listed in any order, as 4, 1, 3 shows; the command has to sort them itself.
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<int>("selected"); // the row of the selected item before the removal; -1 the page
    QTest::addColumn<QString>("text");
    QTest::newRow("rows 1, 3 and 4 of six select row 2") << 6 << QList<int>{4, 1, 3} << 2 << "Delete items";
    QTest::newRow("rows 1 and 2 of three select row 0") << 3 << QList<int>{1, 2} << 0 << "Delete items";
    QTest::newRow("both items of a page select the page") << 2 << QList<int>{0, 1} << -1 << "Delete items";
    QTest::newRow("one block") << 3 << QList<int>{1} << 2 << "Delete article block";
}

void tst_StructuralCommands::removalSelectsTheNeighbourAndRestoresIds()
{
    QFETCH(int, items);
    QFETCH(QList<int>, removed);
    QFETCH(int, selected);
    QFETCH(QString, text);
    Fixture f;
    CPage* page = qobject_cast<CPage*>(f.byTitle("C"));
    for (int i = 0; i < items; ++i)
        Fixture::addBlock(page, CBlock::DelegateArticle, "X");
    QStringList paths;
    for (int row : removed)
        paths << QStringLiteral("3 %1").arg(row);
    // The id is taken before the removal because the row will not hold afterwards: with row 1
    // removed, the neighbour from row 2 stands at row 1.
    const quint32 selectedId = selected < 0 ? page->id() : page->childAt(selected)->id();
    const auto before = f.snapshot();
    CUndoCommand* command = CAddRemoveItemCommand::remove(paths, nullptr);
    QVERIFY(command);
    QCOMPARE(command->text(), text);
    f.editor.execCommand(command);
    // Several removed items form a single undo step, so one undo has to bring them all back.
    QCOMPARE(f.editor.stack.count(), 1);
    QCOMPARE(page->childCount(), items - removed.size());
    QCOMPARE(command->selectIds().value(0), selectedId);
    f.editor.stack.undo();
    QCOMPARE(f.snapshot(), before);
    f.editor.stack.redo();
    QCOMPARE(page->childCount(), items - removed.size());
}

void tst_StructuralCommands::removalOfAPathThatNoLongerResolvesRemovesNothing()
{
    Fixture f;
    // The group's only child selects the group.
    CUndoCommand* onlyChild = CAddRemoveItemCommand::remove(QStringList{f.pathOf("T4")}, nullptr);
    // The selection is already known when the command is built, before anything is executed. The
    // command is never pushed, so the test deletes it.
    QCOMPARE(onlyChild->selectIds(), QList<unsigned int>{f.byTitle("G2")->id()});
    delete onlyChild;
    CUndoCommand* late = CAddRemoveItemCommand::remove(QStringList{f.pathOf("T4")}, nullptr);
    // Deletes the group behind the command's back, without going through the stack. T4 goes with
    // its parent, and the command built just before now names an object that is gone.
    delete f.byTitle("G2");
    const auto before = f.snapshot();
    f.editor.execCommand(late);
    QCOMPARE(f.snapshot(), before);
    // The magazine itself must survive: a path that leads nowhere must not be taken for the root.
    QVERIFY(f.project->magazine());
    QCOMPARE(f.project->magazine()->childCount(), 4);
    f.editor.stack.undo();
    QCOMPARE(f.snapshot(), before);
    // A path that already leads nowhere at build time gives null instead of a command without
    // effect.
    QVERIFY(!CAddRemoveItemCommand::remove(QStringLiteral("7 7"), nullptr));
    QVERIFY(!f.model->removeRows(-1, 1, QModelIndex()));
    // With four pages the valid rows are 0 to 3. Rows 3 and 4 are asked for, and since row 4 does
    // not exist the whole call is refused, leaving row 3 in place too.
    QVERIFY(!f.model->removeRows(3, 2, QModelIndex()));
    QCOMPARE(f.project->magazine()->childCount(), 4);
}

void tst_StructuralCommands::moveOfPages_data()
{
    QTest::addColumn<QStringList>("moved");
    // The target row is counted with the moved pages still in place. For A and B to row 3, the
    // target is the gap before D; once both are taken out it is row 1, which gives C, A, B, D.
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("A and B after C") << QStringList{"A", "B"} << 3 << QStringList{"C", "A", "B", "D"};
    // Row 2 is the gap right after B, so the order stays as it is. The builder still has to return
    // a command.
    QTest::newRow("A and B just below themselves") << QStringList{"A", "B"} << 2
                                                  << QStringList{"A", "B", "C", "D"};
    QTest::newRow("A listed twice moves once") << QStringList{"A", "A"} << 4 << QStringList{"B", "C", "D", "A"};
    QTest::newRow("D to the front") << QStringList{"D"} << 0 << QStringList{"D", "A", "B", "C"};
}

void tst_StructuralCommands::moveOfPages()
{
    QFETCH(QStringList, moved);
    QFETCH(int, row);
    QFETCH(QStringList, order);
    Fixture f;
    // Pages A, B, C, D stand at the rows 0 to 3 of the master page.
    CBase* master = f.page(0);
    // The prefix keeps these titles apart from the fixture's own A, B and C, which a lookup by
    // title could otherwise return.
    for (const char* title : {"A", "B", "C", "D"})
        master->insertChild(new CPage(QLatin1String("n") + QLatin1String(title)), -1);
    QList<unsigned int> ids;
    for (const QString& title : moved)
        ids << f.byTitle(QLatin1Char('n') + title)->id();
    QStringList expected;
    for (const QString& title : order)
        expected << QLatin1Char('n') + title;
    QAbstractItemModelTester tester(f.model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto before = f.snapshot();
    QStringList paths;
    for (unsigned int id : ids)
        paths << f.model->baseById(id)->path();
    // The paths may contain the same page twice; the command has to drop the repeat, or the second
    // move would act on a row that has already changed.
    CMoveItemCommand* command = CMoveItemCommand::moveBases(paths, QStringLiteral("0"), row, nullptr);
    QVERIFY(command);
    f.editor.execCommand(command);
    QCOMPARE(Fixture::titles(master), expected);
    f.editor.stack.undo();
    QCOMPARE(f.snapshot(), before);
}

void tst_StructuralCommands::moveNotifiesOncePerPath()
{
    Fixture f;
    QSignalSpy structure(f.project.get(), &CProject::structureChanged);
    CBase* g2 = f.byTitle("G2");
    Fixture::addBlock(g2, CBlock::DelegateArticle, "T5");
    Fixture::addBlock(g2, CBlock::DelegateArticle, "T6");
    const QList<unsigned int> ids{f.byTitle("T4")->id(), f.byTitle("T5")->id(), f.byTitle("T6")->id()};
    // Calls the model directly, without a command. Three objects leave G2 for G1, and
    // structureChanged must come once for the source "2 0" and once for the target "1 1", not once
    // per object.
    QVERIFY(f.model->moveBases(ids, f.pathOf("G1"), -1));
    QCOMPARE(structure.count(), 2);
    QCOMPARE(structure.at(0).at(0).toString(), QStringLiteral("2 0"));
    QCOMPARE(structure.at(1).at(0).toString(), QStringLiteral("1 1"));
    // A group never goes into its own child, and nothing moves when one id is unknown.
    CBase* inner = Fixture::addGroup(f.byTitle("G1"), "Inner", QRectF(0, 0, 1, 1));
    const auto before = f.snapshot();
    // The same rule is checked at both entrances: the model, which takes ids, and the command
    // builder, which takes paths.
    QVERIFY(!f.model->moveBases({f.byTitle("G1")->id()}, inner->path(), 0));
    QVERIFY(!CMoveItemCommand::moveBases({f.pathOf("G1")}, inner->path(), 0, nullptr));
    // T1 alone could be moved, but the unknown id makes the whole call fail. The ids have to be
    // checked before the first object moves.
    QVERIFY(!f.model->moveBases({f.byTitle("T1")->id(), 999999u}, f.pathOf("G2"), 0));
    QCOMPARE(f.snapshot(), before);
    // The hold is released after a refusal.
    f.model->emitStructureChanged(QStringLiteral("1"));
    // The count goes from 2 to 3 only if the signal gets through at once. A refusal that returned
    // early with notifications still held back would leave it at 2.
    QCOMPARE(structure.count(), 3);

    // A single move within one parent, undone, gives the exact order back.
    CBase* g1 = f.byTitle("G1");
    const QStringList order = Fixture::titles(g1);
    // Within one parent, taking T2 out shifts the rows after it, so the undo cannot simply swap
    // the two row numbers.
    auto* single = new CMoveItemCommand(f.pathOf("T2"), nullptr);
    single->moveTo(g1->path(), 4);
    f.editor.execCommand(single);
    QVERIFY(Fixture::titles(g1) != order);
    f.editor.stack.undo();
    QCOMPARE(Fixture::titles(g1), order);
    // A single move made for a path without object moves nothing, even once the row exists.
    auto* stray = new CMoveItemCommand(f.pathOf("G1") + QStringLiteral(" 9"), nullptr);
    stray->moveTo(f.pathOf("G2"), 0);
    for (int i = 0; i < 8; ++i)
        Fixture::addBlock(g1, CBlock::DelegateArticle, "Filler");
    // The fillers joined the tree without a command, so the model is reset before the snapshot and
    // the move.
    f.model->reset();
    const auto unchanged = f.snapshot();
    f.editor.execCommand(stray);
    QCOMPARE(f.snapshot(), unchanged);
    f.editor.stack.undo();
    QCOMPARE(f.snapshot(), unchanged);
}

void tst_StructuralCommands::groupingMakesGeometryRelative_data()
{
    QTest::addColumn<QRectF>("first");
    QTest::addColumn<QRectF>("second");
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<QRectF>("firstInside");
    QTest::addColumn<QRectF>("secondInside");
    // The frame is the bounding box of both items: x runs from 0.1 to 0.7 and y from 0.1 to 0.7,
    // hence 0.6 by 0.6. Inside it the second item starts at (0.5 - 0.1) / 0.6 = 2/3 and (0.4 -
    // 0.1) / 0.6 = 0.5, and measures 0.2 / 0.6 = 1/3 by 0.3 / 0.6 = 0.5.
    QTest::newRow("two items") << QRectF(0.1, 0.1, 0.2, 0.2) << QRectF(0.5, 0.4, 0.2, 0.3)
                               << QRectF(0.1, 0.1, 0.6, 0.6) << QRectF(0, 0, 1.0 / 3, 1.0 / 3)
                               << QRectF(2.0 / 3, 0.5, 1.0 / 3, 0.5);
    // The frame has no width, so dividing by it is impossible and the relative x and width must
    // come out as 0. The height of 0.5 still scales: (0.5 - 0.1) / 0.5 = 0.8 and 0.1 / 0.5 = 0.2.
    QTest::newRow("two zero-width items at one x") << QRectF(0.3, 0.1, 0, 0.2) << QRectF(0.3, 0.5, 0, 0.1)
                                                   << QRectF(0.3, 0.1, 0, 0.5) << QRectF(0, 0, 0, 0.4)
                                                   << QRectF(0, 0.8, 0, 0.2);
}

void tst_StructuralCommands::groupingMakesGeometryRelative()
{
    QFETCH(QRectF, first);
    QFETCH(QRectF, second);
    QFETCH(QRectF, frame);
    QFETCH(QRectF, firstInside);
    QFETCH(QRectF, secondInside);
    Fixture f;
    auto* t1 = qobject_cast<CPageItem*>(f.byTitle("T1"));
    auto* t3 = qobject_cast<CPageItem*>(f.byTitle("T3"));
    t1->setGeometry(first);
    t3->setGeometry(second);
    const auto before = f.snapshot();
    f.editor.execCommand(CCreateItemCommand::addBlockGroupWithItems(f.byTitle("A"), {t1, t3}, nullptr));
    const auto geometry = [](const CPageItem* item) {
        return QRectF(item->x(), item->y(), item->width(), item->height());
    };
    const auto text = [](const QRectF& r) {
        return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    // Thirds are not exact in binary, so the values are compared with a fixed tolerance. A NaN
    // from a division by zero fails as well, since comparing NaN with < is false.
    const auto close = [](const QRectF& a, const QRectF& b) {
        return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9 && qAbs(a.width() - b.width()) < 1e-9
               && qAbs(a.height() - b.height()) < 1e-9;
    };
    // The group is found through its children: the same two objects are moved into it, not copied,
    // so the pointers t1 and t3 stay valid and must share one parent.
    auto* group = qobject_cast<CPageItem*>(t1->parentBase());
    QVERIFY(group && group == t3->parentBase());
    QCOMPARE(group->path(), QStringLiteral("1 1"));
    QVERIFY2(close(geometry(group), frame), qPrintable(text(geometry(group))));
    QVERIFY2(close(geometry(t1), firstInside), qPrintable(text(geometry(t1))));
    QVERIFY2(close(geometry(t3), secondInside), qPrintable(text(geometry(t3))));
    f.editor.stack.undo();
    QCOMPARE(f.snapshot(), before);
}

void tst_StructuralCommands::commandsReadTheCurrentModel()
{
    {
        // The inner scope ends the fixture's life, and with it the model's, before the checks that
        // follow.
        Fixture f;
        QCOMPARE(CUpdatePageLayoutCommand::model(), f.model.get());
        QCOMPARE(CMoveItemCommand::model(), f.model.get());
    }
    // The model is gone, and so are the pointers to it.
    QCOMPARE(CUpdatePageLayoutCommand::model(), nullptr);
    QCOMPARE(CMoveItemCommand::model(), nullptr);
    Fixture second;
    QCOMPARE(CUpdatePageLayoutCommand::model(), second.model.get());
    // A command made after the model was replaced has to act on the new project: its four pages
    // become five.
    CUndoCommand* command = CCreateItemCommand::addPage(second.project->magazineBase(), nullptr);
    second.editor.execCommand(command);
    QCOMPARE(second.project->magazine()->childCount(), 5);
}

void tst_StructuralCommands::insertedScriptsRestartDepthFirst()
{
    Fixture f;
    QStringList events;
    // The inserted clones exist only inside the redo: follow them from the moment they join.
    QObject::connect(f.model.get(), &CEditorContentModel::emitItemAdded, f.model.get(), [&events](CBase* added) {
        CBase::Container<CBase*>::iterator it(added, 0);
        const CBase::Container<CBase*>::iterator end(added, -1);
        for (; it != end; ++it) {
            const QString title = (*it)->title();
            // The title is captured by value because the local variable is gone by the time the
            // signal fires. "-" records a script going inactive and "+" one becoming active.
            QObject::connect((*it)->scriptAdaptor(), &CScriptAdaptor::activeChanged, [&events, title](bool active) {
                events << title + (active ? QStringLiteral("+") : QStringLiteral("-"));
            });
        }
    });
    CBlockGroup group;
    group.setTitle(QStringLiteral("G"));
    auto* inner = Fixture::addGroup(&group, "H", QRectF(0, 0, 1, 1));
    Fixture::addBlock(inner, CBlock::DelegateArticle, "X");
    Fixture::addBlock(&group, CBlock::DelegateArticle, "Y");
    CUndoCommand* paste = CAddRemoveItemCommand::add({&group}, f.byTitle("C"), nullptr);
    QCOMPARE(paste->text(), QStringLiteral("Insert page"));
    f.editor.execCommand(paste);
    // Each object is switched off and on before the next one's turn. The descendants come depth
    // first, H before its child X and then Y, and the inserted group G comes last, when its
    // content is running again.
    QCOMPARE(events, (QStringList{"H-", "H+", "X-", "X+", "Y-", "Y+", "G-", "G+"}));
    // The inserted copies keep the ids of their sources, so the selection can be given by the id
    // of the local group.
    QCOMPARE(paste->selectIds(), QList<unsigned int>{group.id()});
    // Undo and redo bring back the same ids.
    f.editor.stack.undo();
    QVERIFY(!f.byTitle("G"));
    f.editor.stack.redo();
    QCOMPARE(f.byTitle("G")->id(), group.id());
    QCOMPARE(f.byTitle("X")->id(), inner->childAt(0)->id());
    // A removal's undo restores without restarting anything.
    f.editor.execCommand(CAddRemoveItemCommand::remove(QStringList{f.pathOf("G")}, nullptr));
    // Drops whatever was recorded so far, so that the check below sees the undo alone.
    events.clear();
    f.editor.stack.undo();
    QVERIFY(f.byTitle("G"));
    QVERIFY(events.isEmpty());
}

void tst_StructuralCommands::createCommandsNameAndPlaceTheirObjects()
{
    Fixture f;
    CBase* c = f.byTitle("C");
    c->insertChild(new CPage(QStringLiteral("N1")), -1);
    c->insertChild(new CPage(QStringLiteral("N2")), -1);
    Fixture::addBlock(c, CBlock::DelegateArticle, "X");
    f.model->reset();
    // Row 0 lies in the pages band taken by N1 and N2. The builder does not refuse but moves the
    // block to the first row of the items band, hence path "3 2".
    CCreateItemCommand* block = CCreateItemCommand::addBlock(c, 0, CBlock::DelegateWeb, nullptr);
    QCOMPARE(block->path(), QStringLiteral("3 2"));
    QCOMPARE(block->text(), QStringLiteral("Add %1").arg(CBlock::typeStrHuman(CBlock::DelegateWeb)));
    f.editor.execCommand(block);
    CBlock* added = qobject_cast<CBlock*>(f.project->baseByPath("3 2"));
    QVERIFY(added);
    QCOMPARE(QRectF(added->x(), added->y(), added->width(), added->height()), QRectF(0.25, 0.25, 0.5, 0.5));
    QVERIFY(added->title().at(0).isUpper());
    // The number counts objects of that kind: this is the first web block in the project.
    QVERIFY(added->title().endsWith(QStringLiteral(" 1")));
    QVERIFY(!CCreateItemCommand::addBlock(f.project->magazineBase(), 0, CBlock::DelegateWeb, nullptr));
    // Given a path, addPage refuses one that names an item instead of a page. Given an object, as
    // with T1 below, it goes up to the page around it and puts the new page in front of the items
    // of A.
    QVERIFY(!CCreateItemCommand::addPage(QStringLiteral("1 0"), nullptr));
    // Two creations stay two steps.
    f.editor.execCommand(CCreateItemCommand::addPage(f.project->magazineBase(), nullptr));
    f.editor.execCommand(CCreateItemCommand::addPage(f.byTitle("T1"), nullptr));
    QCOMPARE(f.editor.stack.count(), 3);
    QCOMPARE(Fixture::titles(f.byTitle("A")).first(), QStringLiteral("Page 5"));
    QCOMPARE(f.editor.stack.text(1), QStringLiteral("Add page"));
    // Three pasted objects are one step with a counted name.
    CBlock one(CBlock::DelegateArticle);
    // The same pointer listed three times counts as three objects. As the command is never
    // executed, the test has to delete it.
    CUndoCommand* three = CAddRemoveItemCommand::addToRow({&one, &one, &one}, f.byTitle("B"), 1, nullptr);
    QCOMPARE(three->text(), QStringLiteral("Insert 3 items"));
    delete three;
    // Pages go nowhere that holds no pages.
    CPage page;
    // The page is left out and the block kept, so the command has one child instead of being
    // refused as a whole.
    CUndoCommand* intoGroup = CAddRemoveItemCommand::add({&page, &one}, f.byTitle("G1"), nullptr);
    QCOMPARE(intoGroup->childCount(), 1);
    delete intoGroup;
}


void tst_StructuralCommands::stepsThatOnlyTakeObjectsAwayAreKnown_data()
{
    // An index into the script table. The steps that look up "Text 5", "Group 4" or "Page 4"
    // cannot be listed here, because each row builds its step on a fresh fixture.
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("doneTakesOnly");
    QTest::addColumn<bool>("undoneTakesOnly");
    // Steps that insert, move or make objects may let two objects share an id: they are not
    // counted as taking only, so the id check walks after them.
    // The steps of the script that build on the fixture alone.
    const struct
    {
        int step;
        bool done;
        bool undone;
    } rows[] = {{0, false, false}, {1, false, false}, {2, false, false}, {3, false, false},
                {4, false, true},  {5, true, false},  {7, false, false}};
    for (const auto& row : rows)
        QTest::newRow(kScript[row.step].name) << row.step << row.done << row.undone;
}

// After a step that only took objects away (a deletion done, a duplicate or paste undone) the
// editor leaves the walk of the whole project for repeated ids out.
void tst_StructuralCommands::stepsThatOnlyTakeObjectsAwayAreKnown()
{
    QFETCH(int, step);
    QFETCH(bool, doneTakesOnly);
    QFETCH(bool, undoneTakesOnly);
    Fixture f;
    // The command is classified without being executed, so it never reaches a stack and the smart
    // pointer has to free it.
    const std::unique_ptr<CUndoCommand> command(kScript[step].build(f));
    QVERIFY(command);
    QCOMPARE(CAddRemoveItemCommand::onlyRemoves(command.get()), doneTakesOnly);
    QCOMPARE(CAddRemoveItemCommand::onlyInserts(command.get()), undoneTakesOnly);
    // A group that also removes is no insertion alone.
    QVERIFY(CAddRemoveItemCommand::remove(f.pathOf("T1"), command.get()));
    QVERIFY(!CAddRemoveItemCommand::onlyInserts(command.get()));
}

// The moc file is included below because the Q_OBJECT class is defined in this .cpp file; without
// it the generated meta-object code would be missing when linking.
QTEST_MAIN(tst_StructuralCommands)
#include "tst_structuralcommands.moc"
