/*
 * Runs the editable content model on the sample project of ContentTreeFixture and checks what
 * views, the undo stack and the project get from it. An edit makes a round trip: setData() emits a
 * command, the fixture passes it to the fake editor, its stack runs it, and the changed object
 * makes the model emit dataChanged. Tests therefore count commands on f.editor.stack and notices
 * with QSignalSpy. Each test function builds its own Fixture, and as that sets the global
 * IEditor::instance, only one should live at a time.
 */
#include "CBasePropertyCommand.h"
#include "CCreateItemCommand.h"
#include "CModelWriter.h"
#include "CStyle.h"
#include "CScriptAdaptor.h"
#include "CScriptEntry.h"
#include "ContentTreeFixture.h"
#include "ItemModelExtensions.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

using Fixture = ContentTreeFixture;

class tst_ContentModel : public QObject
{
    Q_OBJECT

private slots:
    void indexByPath_data();
    void indexByPath();
    void flagsLeaveTheMasterTitleAlone();
    void tooltipsReadTheObject_data();
    void tooltipsReadTheObject();
    void boldPageFollowsItsId();
    void heldNoticesComeOncePerPath();
    void resetWhileResettingOnlyEnds();
    void countersNumberNewObjects();
    void sharedIdsStayFoundAndTheFirstHolderKeepsIt();
    void replacedPageEndsAsItsSource_data();
    void replacedPageEndsAsItsSource();
    void idCheckAfterRemovalWalksWhenObjectsMayShareIds_data();
    void idCheckAfterRemovalWalksWhenObjectsMayShareIds();
    void renamesAndTicksBecomeCommands();
    void transactionsGroupEdits();
    void removedPagesAreDisconnected();
    void capabilities();
};

void tst_ContentModel::indexByPath_data()
{
    QTest::addColumn<QString>("path");
    // An empty title means that the path must give an invalid index.
    QTest::addColumn<QString>("title");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("spaces only") << "   " << "";
    QTest::newRow("the master page") << "0" << "Master";
    QTest::newRow("nested") << "1 1 1" << "I1";
    // Runs of spaces separate steps just as one space does, so this is "1 1 1".
    QTest::newRow("loose spaces") << "  1   1  1 " << "I1";
    QTest::newRow("beyond the last page") << "9" << "";
    // Page A has the rows 0 to 2. A step that finds nothing makes the whole path fail; the result
    // is not the page reached so far.
    QTest::newRow("a step that fails") << "1 7 0" << "";
    // A step that is no number counts as row 0, which makes "x" the same as "0".
    QTest::newRow("a word reads as 0") << "x" << "Master";
}

void tst_ContentModel::indexByPath()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    Fixture f;
    const QModelIndex index = f.model->indexByPath(path);
    QCOMPARE(index.isValid(), !title.isEmpty());
    if (index.isValid())
        QCOMPARE(index.data().toString(), title);
}

// Uses one object of each sort: the master page "0", page A "1", the text T1 "1 0" and the group
// G1 "1 1".
void tst_ContentModel::flagsLeaveTheMasterTitleAlone()
{
    Fixture f;
    const QModelIndex master = f.model->indexByPath("0");
    QVERIFY(!(f.model->flags(master) & Qt::ItemIsEditable));
    QVERIFY(f.model->flags(f.model->indexByPath("1")) & Qt::ItemIsEditable);
    // Ticks are for groups and blocks; the two pages looked at here have none, in flags() or in
    // data().
    QVERIFY(!(f.model->flags(master) & Qt::ItemIsUserCheckable));
    QVERIFY(f.model->flags(f.model->indexByPath("1 1")) & Qt::ItemIsUserCheckable);
    // A block is a leaf: views need not ask it for children, and nothing can be dropped into it.
    QVERIFY(f.model->flags(f.model->indexByPath("1 0")) & Qt::ItemNeverHasChildren);
    QVERIFY(!(f.model->flags(f.model->indexByPath("1 0")) & Qt::ItemIsDropEnabled));
    // sibling(1, 0) of the index at row 1 is page A again, whose three rows are T1, G1 and T3.
    QCOMPARE(f.model->rowCount(f.model->index(1, 0).sibling(1, 0)), 3);
    QCOMPARE(f.model->columnCount(f.model->indexByPath("1")), 1);
    QVERIFY(!f.model->data(f.model->indexByPath("1 0"), Qt::CheckStateRole).isNull());
    QVERIFY(f.model->data(f.model->indexByPath("1"), Qt::CheckStateRole).isNull());
}

void tst_ContentModel::tooltipsReadTheObject_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("tooltip");
    // Bits that a row may combine: SoftStatic | Scripts is 2 | 4 = 6. The names are local to this
    // function and tooltipsReadTheObject() tests the plain numbers, so both have to change
    // together.
    enum { Static = 1, SoftStatic = 2, Scripts = 4, Database = 8, NullField = 16, Field = 32, UserQml = 64 };
    QTest::newRow("a static page") << "1" << int(Static) << "Static page";
    QTest::newRow("a soft static page with actions")
        << "1" << int(SoftStatic | Scripts) << "Soft static page. Actions are used";
    // The field name "_null_" counts as no field: neither the arrow nor a name follows the
    // database.
    QTest::newRow("a block on a database, field _null_") << "1 0" << int(Database | NullField)
                                                          << "Binded to a database: ";
    QTest::newRow("a block on a database field") << "1 0" << int(Database | Field)
                                                  << QStringLiteral("Binded to a database: \u2192name");
    // User QML alone adds nothing to the tooltip.
    QTest::newRow("user QML only") << "1 0" << int(UserQml) << "";
    QTest::newRow("a plain block") << "1 2" << 0 << "";
}

void tst_ContentModel::tooltipsReadTheObject()
{
    QFETCH(QString, path);
    QFETCH(int, setup);
    QFETCH(QString, tooltip);
    Fixture f;
    CBase* base = f.project->baseByPath(path);
    if (auto* page = qobject_cast<CPage*>(base)) {
        // Both flags are written for a page whatever the setup, so a bit that is not set clears
        // its flag.
        page->setIsStatic(setup & 1);
        page->setIsSoftStatic(setup & 2);
    }
    // An entry with nothing filled in is enough for the object to count as having actions.
    if (setup & 4)
        base->scriptAdaptor()->addEntry(CScriptEntry());
    // The cast gives null for a page, so the database and field bits matter for blocks only.
    if (auto* block = qobject_cast<CBlock*>(base)) {
        if (setup & 8)
            block->setDatabase(QStringLiteral("shop.db"));
        if (setup & 16)
            block->setDbFieldName(QStringLiteral("_null_"));
        if (setup & 32)
            block->setDbFieldName(QStringLiteral("name"));
    }
    if (setup & 64)
        base->setUserQml(QStringLiteral("user.qml"));
    const QString text = f.model->data(f.model->indexByPath(path), Qt::ToolTipRole).toString();
    // The database's display text depends on the project's databases; the rest is fixed.
    if (setup & 8) {
        // The first 22 characters are "Binded to a database: " with its closing space; the
        // database's own text comes after them.
        QVERIFY2(text.startsWith(tooltip.left(22)), qPrintable(text));
        // The conversion to bool is needed because setup & 32 is 32 when set, which would not
        // compare equal to true.
        QCOMPARE(text.contains(QChar(0x2192)), bool(setup & 32));
        QCOMPARE(text.endsWith(QStringLiteral("name")), bool(setup & 32));
    } else {
        QCOMPARE(text, tooltip);
    }
}

void tst_ContentModel::boldPageFollowsItsId()
{
    Fixture f;
    const QModelIndex a = f.model->indexByPath("1");
    const QModelIndex b = f.model->indexByPath("2");
    // Until a default font is set, the model gives no font and leaves the choice to the view.
    QVERIFY(f.model->data(a, Qt::FontRole).isNull());
    f.model->setDefaultFont(QFont(QStringLiteral("Sans"), 8));
    QSignalSpy changes(f.model.get(), &QAbstractItemModel::dataChanged);
    f.model->setBoldBaseId(f.page(1)->id());
    // No page was bold before, so only the page that becomes bold is announced.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(qvariant_cast<QFont>(f.model->data(a, Qt::FontRole)).weight(), 75);
    QCOMPARE(qvariant_cast<QFont>(f.model->data(b, Qt::FontRole)).weight(), 50);
    f.model->setBoldBaseId(f.page(1)->id());
    // Setting the same id again changes nothing and sends no notice.
    QCOMPARE(changes.count(), 1);
    f.model->setBoldBaseId(f.page(2)->id());
    // Two more notices: first for page A, which loses the bold font, then for page B, which gets
    // it.
    QCOMPARE(changes.count(), 3);
    QCOMPARE(changes.at(1).at(0).toModelIndex(), a);
    QCOMPARE(changes.at(2).at(0).toModelIndex(), b);
    // Only the font role is named, so views need not fetch the other data again.
    QCOMPARE(changes.at(2).at(2).value<QVector<int>>(), QVector<int>{Qt::FontRole});
}

void tst_ContentModel::heldNoticesComeOncePerPath()
{
    Fixture f;
    QSignalSpy structure(f.project.get(), &CProject::structureChanged);
    f.model->holdStructureChanged(true);
    // "1" comes twice, to show that a path already held is not held again.
    for (const char* path : {"1", "0", "1", "2"})
        f.model->emitStructureChanged(QLatin1String(path));
    QCOMPARE(structure.count(), 0);
    f.model->holdStructureChanged(false);
    QStringList paths;
    for (const QList<QVariant>& args : structure)
        paths << args.at(0).toString();
    // Sent in the order in which the paths first came, not sorted.
    QCOMPARE(paths, (QStringList{"1", "0", "2"}));
}

void tst_ContentModel::resetWhileResettingOnlyEnds()
{
    Fixture f;
    QSignalSpy begins(f.model.get(), &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy ends(f.model.get(), &QAbstractItemModel::modelReset);
    f.model->setResetInProgress(true);
    QVERIFY(f.model->isResetInProgress());
    // A reset is already under way, so this call leaves out the begin and only closes it. Views
    // see one matching pair of signals instead of two begins.
    f.model->reset();
    QCOMPARE(begins.count(), 1);
    QCOMPARE(ends.count(), 1);
    QVERIFY(!f.model->isResetInProgress());
    // The project's own reset drives the model.
    f.project->reset();
    QCOMPARE(begins.count(), 2);
    QCOMPARE(ends.count(), 2);
    // The project's reset leaves no pages, so the model has no rows at the top level.
    QCOMPARE(f.model->rowCount(), 0);
}

void tst_ContentModel::countersNumberNewObjects()
{
    Fixture f;
    // These four objects stay outside the tree; currentId() needs them only to know which counter
    // is asked for.
    CPage page;
    CBlockGroup group;
    CBlock text(CBlock::DelegateArticle);
    CBlock web(CBlock::DelegateWeb);
    // The fixture has three pages beside the master, two groups, four texts and no web block, so
    // the next numbers are 4, 3, 5 and 1.
    QCOMPARE(f.model->currentId(&page), 4);
    QCOMPARE(f.model->currentId(&group), 3);
    QCOMPARE(f.model->currentId(&text), 5);
    QCOMPARE(f.model->currentId(&web), 1);
    // The magazine itself is not numbered and gives 0.
    QCOMPARE(f.model->currentId(f.project->magazineBase()), 0);
    f.editor.execCommand(CCreateItemCommand::addBlock(f.byTitle("C"), -1, CBlock::DelegateArticle, nullptr));
    QVERIFY(f.byTitle("Text 5"));
    // The counter has moved on because the command put a fifth text into the tree.
    QCOMPARE(f.model->currentId(&text), 6);
    f.editor.execCommand(CCreateItemCommand::addPage(f.project->magazineBase(), nullptr));
    // The new page stands behind the master page and A, B and C, at row 4.
    QCOMPARE(f.pathOf("Page 4"), QStringLiteral("4"));
}

void tst_ContentModel::sharedIdsStayFoundAndTheFirstHolderKeepsIt()
{
    Fixture f;
    CBase* t1 = f.byTitle("T1");
    CBase* a1 = f.byTitle("A1");
    const quint32 shared = t1->id();
    // Sets the id on the object directly, past the model, to produce the shared id.
    a1->setId(shared);
    // Returns the id that is held twice, or 0 when the ids are distinct.
    QCOMPARE(f.model->checkForIdDuplication(), shared);
    QCOMPARE(f.project->baseById(shared), t1);
    // The reset repairs the ids. T1 at "1 0" comes before A1 at "2 1" in the tree and keeps its
    // id; A1 gets a new one, and the project then finds both objects by their ids.
    f.model->reset();
    QCOMPARE(f.model->checkForIdDuplication(), 0u);
    QCOMPARE(t1->id(), shared);
    QVERIFY(a1->id() != shared);
    QCOMPARE(f.project->baseById(shared), t1);
    QCOMPARE(f.project->baseById(a1->id()), a1);
    QCOMPARE(f.editor.removeErrorCalls, 1);

    // Replacing a page by a copy of another keeps the source's entry in the index.
    CPage* c = qobject_cast<CPage*>(f.byTitle("C"));
    CPage* a = qobject_cast<CPage*>(f.byTitle("A"));
    f.editor.execCommand(CCreateItemCommand::replacePage(c, a, nullptr));
    // Page A is still in the tree beside its copy, so looking up an id of A or T1 must give the
    // original and not its counterpart in C.
    QCOMPARE(f.project->baseById(a->id()), a);
    QCOMPARE(f.project->baseById(c->id()), c);
    QCOMPARE(f.project->baseById(t1->id()), t1);
    QCOMPARE(c->childCount(), a->childCount());
}

namespace {

// An edit of page A ("1": T1, G1 with T2 and I1, T3), made alike on the page itself or on a copy
// of it; `block` is a free block that an addition inserts (a clone, so both get its id).
using PageEdit = void (*)(CPage* page, const CBlock* block);

// Looks at direct children only, so a block in a group takes two calls. The first row with the
// title wins, and null is returned if there is none, as for the empty title in the last row of
// replacedPageEndsAsItsSource_data().
CBase* childTitled(const CBase* parent, const char* title)
{
    for (CBase* child : parent->children())
        if (child->title() == QLatin1String(title))
            return child;
    return nullptr;
}

} // namespace

// Makes the function pointer usable as a table column. It stands outside the unnamed namespace
// because the macro specialises a template of Qt's.
Q_DECLARE_METATYPE(PageEdit)

void tst_ContentModel::replacedPageEndsAsItsSource_data()
{
    // The lambdas capture nothing and so convert to plain function pointers. The conversion is
    // written out in each row, as the streaming operator would otherwise take the lambda's own
    // type, which does not fit the column.
    QTest::addColumn<PageEdit>("edit");
    // A child that no edit touches stays the same object, or null where none stays.
    QTest::addColumn<QString>("staying");
    QTest::newRow("a block's title") << PageEdit([](CPage* page, const CBlock*) {
        childTitled(page, "T3")->setTitle(QStringLiteral("T3 renamed"));
    }) << "T1";
    QTest::newRow("a block's text") << PageEdit([](CPage* page, const CBlock*) {
        qobject_cast<CBlock*>(childTitled(page, "T1"))->delegate()->setProperty("text", QStringLiteral("edited"));
    }) << "T3";
    QTest::newRow("a block's style") << PageEdit([](CPage* page, const CBlock*) {
        childTitled(page, "T1")->style()->setProperty(8, QStringLiteral("#80102030"));
    }) << "T3";
    QTest::newRow("a block's scripts") << PageEdit([](CPage* page, const CBlock*) {
        childTitled(page, "T3")->scriptAdaptor()->addEntry(CScriptEntry());
    }) << "T1";
    // The change lies two levels below the page, so the comparison of pages has to look into
    // groups.
    QTest::newRow("a block inside a group") << PageEdit([](CPage* page, const CBlock*) {
        childTitled(childTitled(page, "G1"), "I1")->setTitle(QStringLiteral("I1 renamed"));
    }) << "T1";
    // Only the page itself changes here, and its children must not be rebuilt for that.
    QTest::newRow("the page's own title") << PageEdit([](CPage* page, const CBlock*) {
        page->setTitle(QStringLiteral("A renamed"));
    }) << "G1";
    QTest::newRow("the page's own style") << PageEdit([](CPage* page, const CBlock*) {
        page->style()->setProperty(8, QStringLiteral("#80405060"));
    }) << "G1";
    // Gives the order T1, new block, G1, T3. Both runs insert a clone of the same block, so the
    // two saves can be equal down to the id.
    QTest::newRow("a block added between two") << PageEdit([](CPage* page, const CBlock* block) {
        page->insertChild(block->clone(1), 1);
    }) << "G1";
    // Row 1 is the group G1, so T2 and I1 go with it.
    QTest::newRow("a block taken out") << PageEdit([](CPage* page, const CBlock*) {
        delete page->takeChild(1);
    }) << "T3";
    // Moves T3 from row 2 to row 0, giving T3, T1, G1. takeChild() hands the block over and
    // insertChild() gives it back to the page.
    QTest::newRow("two blocks swapped") << PageEdit([](CPage* page, const CBlock*) {
        page->insertChild(page->takeChild(2), 0);
    }) << "G1";
    // No child stays, so both sides of the comparisons with `stays` are null.
    QTest::newRow("every block taken out") << PageEdit([](CPage* page, const CBlock*) {
        while (page->childCount() > 0)
            delete page->takeChild(0);
    }) << "";
}

// A page replaced by an edited copy of itself saves exactly as the page edited in place, its
// rows in the model following every change, and the undo gives back exactly what was saved
// before; what the edit left alone stays the same object.
void tst_ContentModel::replacedPageEndsAsItsSource()
{
    QFETCH(PageEdit, edit);
    QFETCH(QString, staying);
    Fixture f;
    // Checks the model's signals and row counts on each change during the replacement and the
    // undo, and reports what does not fit as a test failure.
    auto tester = std::make_unique<QAbstractItemModelTester>(f.model.get(),
                                                             QAbstractItemModelTester::FailureReportingMode::QtTest);
    CPage* page = f.page(1);
    // Stays outside the tree; only clones of it are inserted.
    CBlock block(CBlock::DelegateArticle);
    block.setTitle(QStringLiteral("T5"));
    // Watched, as a new object may come at the address of one deleted.
    const QPointer<CBase> stays = childTitled(page, qPrintable(staying));
    const QByteArray before = CModelWriter::write(f.project.get(), false);
    // Cloned from the page before any edit, so what the edit leaves alone matches the page and can
    // be recognised as unchanged.
    std::unique_ptr<CPage> source(static_cast<CPage*>(page->clone(1)));
    edit(source.get(), &block);
    f.editor.execCommand(CCreateItemCommand::replacePage(page, source.get(), nullptr));
    const QByteArray replaced = CModelWriter::write(f.project.get(), false);
    // Makes the later comparisons mean something: with an edit that changes nothing they would
    // hold by themselves.
    QVERIFY(replaced != before);
    QCOMPARE(childTitled(page, qPrintable(staying)), stays.data());
    QCOMPARE(f.model->rowCount(f.model->indexByPath(QStringLiteral("1"))), source->childCount());
    f.editor.stack.undo();
    QCOMPARE(CModelWriter::write(f.project.get(), false), before);
    QCOMPARE(childTitled(page, qPrintable(staying)), stays.data());
    // The edit in place goes round the model, which then no longer follows the page.
    tester.reset();
    // Starts from the state the undo gave back, which is also what the clone was made from, so the
    // two saves must match byte for byte.
    edit(page, &block);
    QCOMPARE(CModelWriter::write(f.project.get(), false), replaced);
    QCOMPARE(f.model->checkForIdDuplication(), 0u);
}

void tst_ContentModel::idCheckAfterRemovalWalksWhenObjectsMayShareIds_data()
{
    // Chooses what happens between the first check and the moment the id is shared.
    QTest::addColumn<int>("since");
    QTest::newRow("an object came in") << 0;
    QTest::newRow("rows moved") << 1;
    QTest::newRow("the last check found a shared id") << 2;
}

// The check after a removal leaves its walk out only while the ids are known distinct: after an
// object came in, rows moved or the last check found a shared id, it walks and repairs.
void tst_ContentModel::idCheckAfterRemovalWalksWhenObjectsMayShareIds()
{
    QFETCH(int, since);
    Fixture f;
    // This check finds distinct ids. Without one of the events below, the check after a removal
    // could leave out its walk.
    f.model->checkIntegrity();
    CBase* t1 = f.byTitle("T1");
    CBase* a1 = f.byTitle("A1");
    if (since == 0) {
        QVERIFY(f.model->insertItem(f.model->indexByPath("1"), new CBlock(CBlock::DelegateArticle), -1));
    } else if (since == 1) {
        QVERIFY(f.model->moveBases({a1->id()}, QStringLiteral("1"), 0));
    } else {
        a1->setId(t1->id());
        // Repairs the id just shared; what counts for the next check is that this one found
        // something.
        f.model->checkIntegrity();
        QVERIFY(a1->id() != t1->id());
    }
    // The model does not learn of this change, so only the event above can make the next check
    // walk.
    a1->setId(t1->id());
    f.model->checkIntegrityAfterRemoval();
    QCOMPARE(f.model->checkForIdDuplication(), 0u);
    // After the move A1 stands at "1 0", ahead of T1, so the first holder is not the same object
    // in each row. The test asks only that the ids differ.
    QVERIFY(a1->id() != t1->id());
    QCOMPARE(f.project->baseById(a1->id()), a1);
}

void tst_ContentModel::renamesAndTicksBecomeCommands()
{
    Fixture f;
    // A plain index may be kept for the whole test, as none of the edits adds, moves or removes
    // rows.
    const QModelIndex t1 = f.model->indexByPath("1 0");
    // The unchanged title is accepted, but no command is made for it, so the undo stack gets no
    // step without effect.
    QVERIFY(f.model->setData(t1, QStringLiteral("T1"), Qt::EditRole));
    QCOMPARE(f.editor.stack.count(), 0);
    QVERIFY(f.model->setData(t1, QStringLiteral("Renamed"), Qt::EditRole));
    QCOMPARE(f.editor.stack.count(), 1);
    QCOMPARE(f.byTitle("Renamed"), f.project->baseByPath("1 0"));
    // The model has one column, so this index is invalid. The next two calls are refused because a
    // page has no tick and because an empty index names nothing.
    QVERIFY(!f.model->setData(f.model->index(0, 1, t1.parent()), QStringLiteral("x"), Qt::EditRole));
    QVERIFY(!f.model->setData(f.model->indexByPath("1"), Qt::Unchecked, Qt::CheckStateRole));
    QVERIFY(!f.model->setData(QModelIndex(), QStringLiteral("x"), Qt::EditRole));
    QCOMPARE(f.editor.stack.count(), 1);
    QSignalSpy changes(f.model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(f.model->setData(t1, Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(f.editor.stack.count(), 2);
    QCOMPARE(f.model->data(t1, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(!changes.isEmpty());
    f.editor.stack.undo();
    QCOMPARE(f.model->data(t1, Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

void tst_ContentModel::transactionsGroupEdits()
{
    Fixture f;
    // With null the model makes a command of its own to collect the edits.
    QVERIFY(ItemModelExtensions::beginSetDataTransaction(f.model.get(), nullptr));
    CUndoCommand* group = ItemModelExtensions::getSetDataTransactionCommand(f.model.get());
    QVERIFY(group);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("already has a transaction in progress"));
    // A second begin is refused, and the transaction already running keeps its command.
    QVERIFY(!ItemModelExtensions::beginSetDataTransaction(f.model.get(), nullptr));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("makes no sense"));
    f.model->setDataTransactionInProgress(true);
    QCOMPARE(ItemModelExtensions::getSetDataTransactionCommand(f.model.get()), group);
    // Each edit becomes a child of the collecting command, and nothing reaches the stack before
    // the end.
    for (const char* path : {"1 0", "1 2", "2 1"})
        QVERIFY(f.model->setData(f.model->indexByPath(QLatin1String(path)), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(f.editor.stack.count(), 0);
    QVERIFY(ItemModelExtensions::endSetDataTransaction(f.model.get()));
    // The end pushes the collected edits as one command, which makes the three changes a single
    // undo step.
    QCOMPARE(f.editor.stack.count(), 1);
    // The pointer is still good because the command now lives on the stack.
    QCOMPARE(group->childCount(), 3);
    QCOMPARE(ItemModelExtensions::getSetDataTransactionCommand(f.model.get()), nullptr);
    // Later edits are pushed one by one again.
    QVERIFY(f.model->setData(f.model->indexByPath("1 0"), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(f.editor.stack.count(), 2);
    // A caller's own command collects the edits and stays the caller's.
    CUndoCommand mine;
    QVERIFY(ItemModelExtensions::beginSetDataTransaction(f.model.get(), &mine));
    QVERIFY(f.model->setData(f.model->indexByPath("1 2"), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(ItemModelExtensions::endSetDataTransaction(f.model.get()));
    QCOMPARE(mine.childCount(), 1);
    // The count stays at 2: `mine` is a local object and must not be pushed, since a QUndoStack
    // deletes the commands it holds.
    QCOMPARE(f.editor.stack.count(), 2);
}

void tst_ContentModel::removedPagesAreDisconnected()
{
    Fixture f;
    CBase* t4 = f.byTitle("T4");
    auto* a1 = qobject_cast<CPageItem*>(f.byTitle("A1"));
    QVERIFY(a1);
    // Resets never double a notice.
    f.model->reset();
    f.model->reset();
    QSignalSpy changes(f.model.get(), &QAbstractItemModel::dataChanged);
    t4->setTitle(QStringLiteral("T4 again"));
    // Resets that connected to the objects again without dropping the earlier connections would
    // give several notices for one rename.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.last().at(0).toModelIndex(), f.model->indexByPath("2 0 0"));
    // A new title names the display and tick roles, a change of visibility only the tick role.
    QCOMPARE(changes.last().at(2).value<QVector<int>>(), (QVector<int>{Qt::DisplayRole, Qt::CheckStateRole}));
    a1->setVisible(false);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.last().at(0).toModelIndex(), f.model->indexByPath("2 1"));
    QCOMPARE(changes.last().at(2).value<QVector<int>>(), QVector<int>{Qt::CheckStateRole});
    // The index of page A. Page B, removed next, stands behind it, so the row is still right after
    // the removal.
    const QModelIndex b1 = f.model->indexByPath("1");
    // Row 2 is page B with T4 and A1, so neither of their pointers is used after this.
    f.model->removeRows(2, 1, QModelIndex());
    f.byTitle("A")->setTitle(QStringLiteral("A again"));
    QCOMPARE(changes.count(), 3);
    QCOMPARE(changes.last().at(0).toModelIndex(), b1);
    // Objects taken out of the tree fall silent.
    CBase* t1 = f.byTitle("T1");
    // takeChild() hands T1 over, and the scoped pointer deletes it at the end of the test, before
    // the fixture goes.
    QScopedPointer<CBase> taken(t1->parentBase()->takeChild(t1->row()));
    t1->setTitle(QStringLiteral("T1 outside"));
    qobject_cast<CPageItem*>(t1)->setVisible(false);
    QCOMPARE(changes.count(), 3);
    // So does the tree while the project resets.
    CBase* t3 = f.byTitle("T3");
    f.model->setResetInProgress(true);
    t3->setTitle(QStringLiteral("T3 during a reset"));
    // The reset is closed before the count is read, which shows that the rename is not announced
    // late either.
    f.model->setResetInProgress(false);
    QCOMPARE(changes.count(), 3);
}

void tst_ContentModel::capabilities()
{
    Fixture f;
    QVERIFY(ItemModelExtensions::getCapabilities(f.model.get()).testFlag(ItemModelExtensions::SetDataTransaction));
    QStandardItemModel plain;
    // Neither name sets a flag: the first is not known, and the second differs in case from
    // "edit-text-list".
    plain.setProperty(CapabilitiesPropertyName, QStringList{"deletion-series", "EDIT-TEXT-LIST"});
    QCOMPARE(int(ItemModelExtensions::getCapabilities(&plain)), 0);
    // 31 = 1 + 2 + 4 + 8 + 16 sets five flags, one for each name expected below. The earlier list
    // is replaced, not added to.
    ItemModelExtensions::setCapabilities(ItemModelExtensions::CapabilityFlags(31), &plain);
    QCOMPARE(ItemModelExtensions::getCapabilitiesList(&plain),
             (QStringList{"edit-text-list", "edit-data-list", "edit-data-tree", "edit-extended-spinbox",
                          "edit-extended-double-spinbox"}));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not support transactions"));
    // The transaction flag is not among those five, so the begin warns and fails.
    QVERIFY(!ItemModelExtensions::beginSetDataTransaction(&plain, nullptr));
    // An invalid index gives the neutral results, an empty list and 0.0.
    QCOMPARE(ItemModelExtensions::getEditTextList(QModelIndex()), QStringList());
    QCOMPARE(ItemModelExtensions::getUiValueFactor(QModelIndex()), 0.0);
}

QTEST_MAIN(tst_ContentModel)
#include "tst_contentmodel.moc"
