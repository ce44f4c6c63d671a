/*
 * Checks the document tree of a project: a magazine holding pages, pages holding nested pages,
 * groups and blocks, and the project that finds them by id and path. Most tests build a new
 * project, let Fixture fill it with the same small tree, then move, copy, delete or reload parts
 * of it and look at the lookups, signals and values that result. Fixture keeps plain pointers
 * while the tree owns the objects, so a test must mind what a deletion takes along. Styles, script
 * adaptors and block content are made on first request, which makes the order of calls matter.
 */
#include "CAppPaths.h"
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CBlockProcessor.h"
#include "CChartModel.h"
#include "CGenericMapModel.h"
#include "CStyle.h"
#include "CContentController.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CXmlData.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Master page, three pages (the second with a nested page), groups within groups and
// blocks of five kinds.
struct Fixture
{
    // Page 0, the master page, is empty. Page 1 holds outer and then blocks[0]; outer holds inner
    // and then blocks[1]; inner holds blocks[2]. Page 2 holds nested and then blocks[3]; nested
    // holds blocks[4]; page 3 is empty. The expected rows, paths and counts in the tests follow
    // from this shape, so a change here breaks them: blocks[2], for instance, has the path "1 0 0
    // 0".
    explicit Fixture(CProject* project) : magazine(project->magazine())
    {
        for (int i = 0; i < 4; ++i) {
            pages.append(new CPage(QStringLiteral("Page %1").arg(i)));
            magazine->insertChild(pages.last(), -1);
        }
        nested = new CPage(QStringLiteral("Nested"));
        pages[2]->insertChild(nested, -1);
        // Passing the parent to the constructor places the object behind the children already
        // there, so outer gets row 0 on page 1 and blocks[0], made later, gets row 1.
        outer = new CBlockGroup(pages[1]);
        inner = new CBlockGroup(outer);
        const CBlock::DelegateEnum kinds[] = {CBlock::DelegateArticle, CBlock::DelegateGallery,
                                              CBlock::DelegateCharts, CBlock::DelegateControls,
                                              CBlock::DelegateTable};
        blocks.append(new CBlock(kinds[0], pages[1]));
        blocks.append(new CBlock(kinds[1], outer));
        blocks.append(new CBlock(kinds[2], inner));
        blocks.append(new CBlock(kinds[3], pages[2]));
        blocks.append(new CBlock(kinds[4], nested));
    }

    // Walks the tree from the magazine down. The magazine is already in the list, so the loop
    // steps past it before it appends. The fixture gives 13 objects: the magazine, five pages, two
    // groups and five blocks.
    QList<CBase*> all() const
    {
        QList<CBase*> result{magazine};
        CBase::Container<CBase*>::iterator it(magazine, 0);
        const CBase::Container<CBase*>::iterator end(magazine, -1);
        for (++it; it != end; ++it)
            result.append(*it);
        return result;
    }

    CMagazine* magazine;
    QList<CPage*> pages;
    CPage* nested = nullptr;
    CBlockGroup* outer = nullptr;
    CBlockGroup* inner = nullptr;
    QList<CBlock*> blocks;
};

// Ids of root and everything below it in walk order, parent before children. Two trees of the same
// shape give lists that can be compared place by place, which the clone and copy tests rely on.
QList<quint32> idsOf(CBase* root)
{
    QList<quint32> ids;
    CBase::Container<CBase*>::iterator it(root, 0);
    const CBase::Container<CBase*>::iterator end(root, -1);
    for (; it != end; ++it)
        ids.append((*it)->id());
    return ids;
}

} // namespace

// Qt Test runs the private slots one after the other and feeds a slot from the function of the
// same name ending in _data, once per row. The class keeps no state between them: each test has a
// local project, except displayedPageFollowsTheModel, which works on the one that belongs to the
// controller.
class DocumentModelTest : public QObject
{
    Q_OBJECT

private slots:
    void lookupsFindEveryObject();
    void pathRules_data();
    void pathRules();
    void iteratorOrderAndPageSkipping();
    void pagesComeBeforeItems();
    void projectFollowsEveryMove();
    void cloneKeepsIdsCopyRenews();
    void pageCopyKeepsItsIdentity();
    void pageDestroyedBeforeChildrenGo();
    void idsStayUniqueInAProject();
    void cloneKeepsEveryValue();
    void scriptMappingRewritesIds();
    void scriptChangesReachTouchedPages();
    void projectAnnouncesScriptChanges();
    void containersCountPagesAndItems();
    void blocksListTheirMedia();
    void displayedPageFollowsTheModel();
    void partsAreMadeOnFirstUse();
    void madeStylesFollowTheStylesAbove();
    void copiesLeaveUnmadePartsUnmade();
    void clearingForgetsEveryObject();
    void groupsCountTheirItems();
    void blockContentIsMadeOnFirstUse_data();
    void blockContentIsMadeOnFirstUse();
    void kindChangesReachWhoListens();
    void copiesTakeContentMadeOnEitherSide();
    void projectTellsOfTitlesAndTicks();
    void idIndexFollowsIdChanges();
};

// Each object must be found both by its path and by its id, and the id index has to keep up when
// objects leave, join, change their id, are reset or are deleted.
void DocumentModelTest::lookupsFindEveryObject()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    for (CBase* base : f.all()) {
        QCOMPARE(project.baseByPath(base->path()), base);
        QCOMPARE(project.baseById(base->id()), base);
    }
    // Objects that left the tree are no longer found; ones that joined are.
    CBase* taken = f.pages[2]->takeChild(f.pages[2]->childCount() - 1);
    // The last child of page 2 is blocks[3]. It keeps its id while it is outside, but the project
    // no longer answers for it.
    QVERIFY(!project.baseById(taken->id()));
    QVERIFY(f.pages[3]->insertChild(taken, -1));
    QCOMPARE(project.baseById(taken->id()), taken);
    const quint32 oldId = taken->id();
    taken->setId(CBase::getNewId());
    QVERIFY(!project.baseById(oldId));
    QCOMPARE(project.baseById(taken->id()), taken);
    // A reset sets values back, never the identity.
    CBase* kept = f.blocks[0];
    const quint32 keptId = kept->id();
    kept->setTitle(QStringLiteral("Changed"));
    kept->reset();
    QCOMPARE(kept->id(), keptId);
    QVERIFY(kept->title().isEmpty());
    QCOMPARE(project.baseById(keptId), kept);
    // The id is read before the delete, since blocks[2] dies with outer: it sits in inner, which
    // sits in outer.
    const quint32 insideGroup = f.blocks[2]->id();
    delete f.outer; // with everything inside it
    QVERIFY(!project.baseById(insideGroup));
}

// A path lists the rows from the magazine down, separated by spaces, so "1 0 0 0" leads to page 1,
// outer, inner and blocks[2]. A lone "-1" means the magazine, but a -1 after another row finds
// nothing.
void DocumentModelTest::pathRules_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected"); // path of the object found, "none" when null
    QTest::newRow("empty is the magazine") << "" << "";
    QTest::newRow("-1 is the magazine") << "-1" << "";
    QTest::newRow("master page") << "0" << "0";
    QTest::newRow("spaces around and between") << " 1  1 " << "1 1";
    QTest::newRow("nested page") << "2 0" << "2 0";
    QTest::newRow("deep block") << "1 0 0 0" << "1 0 0 0";
    QTest::newRow("row past the end") << "9" << "none";
    // "1 1" is blocks[0], and a block has no children to go on to.
    QTest::newRow("below a block") << "1 1 0" << "none";
    QTest::newRow("not a number") << "1 x" << "none";
    QTest::newRow("negative inside") << "1 -1" << "none";
}

// The path read back from the object is the normal form: " 1  1 " finds the object whose path is
// "1 1", and "-1" comes back as an empty path.
void DocumentModelTest::pathRules()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    CProject project(nullptr, false);
    Fixture f(&project);
    CBase* found = project.baseByPath(path);
    if (expected == QLatin1String("none")) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    QCOMPARE(found->path(), expected);
    QVERIFY(!found->path().contains(QLatin1Char(':')));
}

void DocumentModelTest::iteratorOrderAndPageSkipping()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    QStringList visited;
    CBase::Container<const CBase*>::iterator it(f.pages[2], 0);
    const CBase::Container<const CBase*>::iterator end(f.pages[2], -1);
    for (; it != end; ++it)
        visited.append((*it)->title());
    // The base itself, then the nested page with its block, then the page's own block.
    QCOMPARE(visited.first(), QStringLiteral("Page 2"));
    // Page 2, nested, blocks[4] and blocks[3] make four.
    QCOMPARE(visited.size(), 4);
    QCOMPARE(visited.at(1), QStringLiteral("Nested"));

    visited.clear();
    // The third argument leaves out the pages below the start with everything in them, so both
    // nested and blocks[4] drop out. The end iterator is built with the same flag.
    CBase::Container<const CBase*>::iterator skipping(f.pages[2], 0, true);
    for (; skipping != CBase::Container<const CBase*>::iterator(f.pages[2], -1, true); ++skipping)
        visited.append((*skipping)->title());
    QCOMPARE(visited.size(), 2); // page and its block; the nested page is not entered

    // Pre-order on the page with groups; skipChildren jumps over a subtree.
    QList<const CBase*> order;
    // skipChildren is called while the walk stands on outer, and the loop's own ++ then goes to
    // the next sibling, blocks[0]. Without it inner, blocks[2] and blocks[1] would come in
    // between.
    CBase::Container<const CBase*>::iterator walk(f.pages[1], 0);
    for (; walk != CBase::Container<const CBase*>::iterator(f.pages[1], -1); ++walk) {
        order.append(*walk);
        if (*walk == f.outer)
            walk.skipChildren();
    }
    QCOMPARE(order, (QList<const CBase*>{f.pages[1], f.outer, f.blocks[0]}));
}

// In a page's child list the nested pages form the front and the items the rest. An index of -1
// means the last place allowed for that kind of object, not the end of the list, and a given index
// that breaks the order is refused.
void DocumentModelTest::pagesComeBeforeItems()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    CPage* page = f.pages[2];
    auto* extra = new CPage();
    QVERIFY(page->insertChild(extra, -1)); // appended after the nested page, before the block
    QCOMPARE(page->childAt(1), extra);
    QCOMPARE(page->childAt(2), f.blocks[3]);
    auto* late = new CPage();
    // The children are now nested at 0, extra at 1 and blocks[3] at 2, so index 3 would put the
    // page behind the block.
    QVERIFY(!page->insertChild(late, 3)); // a page cannot stand behind an item
    auto* block = new CBlock(CBlock::DelegateAudio);
    QVERIFY(!page->insertChild(block, 0)); // an item cannot stand before a page
    QVERIFY(!f.magazine->insertChild(block, -1)); // the magazine holds pages only
    QVERIFY(!f.blocks[0]->insertChild(late, -1)); // blocks hold nothing
    QVERIFY(!f.inner->insertChild(f.outer, -1)); // never inside itself
    QCOMPARE(page->blocksCount(), 1);
    QCOMPARE(page->blockAt(0), static_cast<CPageItem*>(f.blocks[3]));
    // A refused insertion leaves the object with the caller, so the test still has to delete both.
    delete late;
    delete block;
}

// An object belongs to the project only while it hangs below the project's magazine. Taking a
// group out or putting it elsewhere changes the answer for everything inside it at once, here down
// to blocks[2].
void DocumentModelTest::projectFollowsEveryMove()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    CBase* deepest = f.blocks[2]; // in inner, in outer, on page 1
    QCOMPARE(deepest->project(), &project);
    QCOMPARE(deepest->magazine(), f.magazine);

    CBase* taken = f.pages[1]->takeChild(f.outer->row());
    QCOMPARE(taken, static_cast<CBase*>(f.outer));
    QVERIFY(!deepest->project());
    QVERIFY(!deepest->magazine());
    QVERIFY(!f.inner->insertChild(f.outer, -1)); // the free top cannot go below itself
    QVERIFY(!f.blocks[2]->parentBase()->insertChild(f.outer, -1));
    // nested already holds blocks[4], so outer becomes its row 1. The way to the cloned block
    // further down uses that row.
    QVERIFY(f.nested->insertChild(f.outer, -1));
    QCOMPARE(deepest->project(), &project);
    QCOMPARE(project.baseById(deepest->id()), deepest);

    // A copy stands alone until it is inserted, however deep its objects are.
    CBase* clone = f.pages[2]->clone(1);
    CBase* clonedDeepest = clone->childAt(0)->childAt(1)->childAt(0)->childAt(0); // nested, outer, inner
    QCOMPARE(clonedDeepest->id(), deepest->id());
    QVERIFY(!clonedDeepest->project());
    // Refused because nested lies inside the clone. The chain of four parents, inner, outer,
    // nested and the clone itself, must still be whole afterwards.
    QVERIFY(!clone->childAt(0)->insertChild(clone, -1));
    QCOMPARE(clonedDeepest->parentBase()->parentBase()->parentBase()->parentBase(), clone);
    delete clone;

    // Below a page deleted in place, objects still waiting for their turn belong to no project.
    QList<CProject*> projectsSeen;
    // The lambda runs inside the delete of page 2, while blocks[2] still exists, and stores what
    // it sees. Both the page being destroyed and the block far below it must already answer null.
    connect(f.nested, &CPage::pageDestroyed, this, [&](CPage* page) {
        projectsSeen << deepest->project() << page->project();
    });
    const quint32 deepestId = deepest->id();
    delete f.pages[2];
    QCOMPARE(projectsSeen, (QList<CProject*>{nullptr, nullptr}));
    QVERIFY(!project.baseById(deepestId));
    QCOMPARE(f.magazine->childCount(), 3);
}

// clone keeps the ids and gives a tree without a parent; copy gives new ids and reports each pair
// in the map, with the old id as the key.
void DocumentModelTest::cloneKeepsIdsCopyRenews()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    f.blocks[0]->setTitle(QStringLiteral("Styled"));
    f.blocks[0]->style()->setProperty(8, QStringLiteral("#112233"));
    f.blocks[1]->processor()->mapModel()->addData(0.5, 0.5, "k", "t", "a.png");

    CBase* clone = f.pages[1]->clone(1);
    QVERIFY(!clone->parentBase());
    QCOMPARE(idsOf(clone), idsOf(f.pages[1]));
    CBase* clonedBlock = clone->childAt(1);
    QCOMPARE(clonedBlock->title(), QStringLiteral("Styled"));
    QCOMPARE(clonedBlock->style()->getProperty(8), QStringLiteral("#112233"));
    // Child 0 is the clone of outer, and its child 1 the clone of blocks[1]. The point added to
    // the gallery must have travelled along, two levels down.
    auto* clonedGallery = qobject_cast<CBlock*>(clone->childAt(0)->childAt(1));
    QVERIFY(clonedGallery);
    QCOMPARE(clonedGallery->processor()->mapModel()->count(), 1);

    QMap<unsigned, unsigned> map;
    CBase* copy = f.pages[1]->copy(&map);
    const QList<quint32> original = idsOf(f.pages[1]);
    const QList<quint32> renewed = idsOf(copy);
    QCOMPARE(renewed.size(), original.size());
    // Page 1 and what is below it make six objects, so the map needs six pairs. A missing pair, or
    // two objects sharing an old id, would make the sizes differ.
    QCOMPARE(map.size(), original.size());
    for (int i = 0; i < original.size(); ++i) {
        QVERIFY(renewed.at(i) != original.at(i));
        QCOMPARE(map.value(original.at(i)), renewed.at(i));
    }
    // Neither tree was inserted anywhere, so no parent would delete them.
    delete clone;
    delete copy;
}

// This form of copy writes page 1 into the existing page 3. Title and children are replaced, while
// the id and the place in the tree stay, so whatever refers to page 3 by id still finds it.
void DocumentModelTest::pageCopyKeepsItsIdentity()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    const quint32 id = f.pages[3]->id();
    const QString path = f.pages[3]->path();
    f.pages[3]->copy(f.pages[1], true);
    QCOMPARE(f.pages[3]->id(), id);
    QCOMPARE(f.pages[3]->path(), path);
    QCOMPARE(f.pages[3]->title(), f.pages[1]->title());
    QCOMPARE(f.pages[3]->childCount(), f.pages[1]->childCount());
    QCOMPARE(project.baseById(id), static_cast<CBase*>(f.pages[3]));
}

// pageDestroyed has to come while the page still has its children, so that a listener can look at
// them one last time. The start values -1 and null make the test fail if the signal does not come.
void DocumentModelTest::pageDestroyedBeforeChildrenGo()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    int childrenAtSignal = -1;
    CBase* blockAtSignal = nullptr;
    connect(f.pages[1], &CPage::pageDestroyed, this, [&](CPage* page) {
        childrenAtSignal = page->childCount();
        blockAtSignal = page->childAt(1);
        QCOMPARE(blockAtSignal->id(), f.blocks[0]->id()); // still a whole object
    });
    const quint32 blockId = f.blocks[0]->id();
    // Here the page is taken out before it is deleted, so the signal comes from a page that is
    // already outside the tree.
    delete f.magazine->takeChild(1);
    QCOMPARE(childrenAtSignal, 2);
    // The block is gone by now, so only the two addresses are compared.
    QCOMPARE(blockAtSignal, static_cast<CBase*>(f.blocks[0]));
    QVERIFY(!project.baseById(blockId));
    QCOMPARE(f.magazine->childCount(), 3);
}

void DocumentModelTest::idsStayUniqueInAProject()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    // A copy that kept its ids joins the project: the newcomer is renumbered.
    CBase* clone = f.blocks[0]->clone(1);
    QCOMPARE(clone->id(), f.blocks[0]->id());
    // Must stand before the insertion that logs the warning. Qt Test also fails the test when the
    // expected message does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Duplicate object id"));
    QVERIFY(f.pages[3]->insertChild(clone, -1));
    QVERIFY(clone->id() != f.blocks[0]->id());
    QCOMPARE(project.baseById(f.blocks[0]->id()), static_cast<CBase*>(f.blocks[0]));
    QCOMPARE(project.baseById(clone->id()), clone);
    // The counter never goes back and stays below 2^31.
    const quint32 next = CBase::getNewId();
    // Reserving an id below the counter must not pull it back: if next were 50, reserving 49 and
    // asking again would still have to give more than 50.
    CBase::reserveId(next - 1);
    QVERIFY(CBase::getNewId() > next);
    QVERIFY(next < 0x80000000u);
}

void DocumentModelTest::cloneKeepsEveryValue()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    CBlock* block = static_cast<CBlock*>(f.blocks[0]);
    block->setTitle(QStringLiteral("Copied title"));
    block->setGeometry(QRectF(0.1, 0.2, 0.3, 0.4));
    // QObject::setProperty is named in full because the delegate has a setProperty of its own that
    // takes a row number. It returns true only for a declared property, so a wrong name fails here
    // instead of quietly adding a dynamic property.
    QVERIFY(block->delegate()->QObject::setProperty("text", QStringLiteral("Copied text")));
    QScopedPointer<CBase> clone(block->clone(1));
    auto* copy = static_cast<CBlock*>(clone.data());
    // Every row of the item and of its widget content, as stored.
    for (int i = 0; i < block->propertiesCount(); ++i)
        QCOMPARE(copy->getProperty(i), block->getProperty(i));
    // The row counts must match before the rows are compared, or a copy with more rows than its
    // source would go unnoticed.
    QCOMPARE(copy->delegate()->propertiesCount(), block->delegate()->propertiesCount());
    for (int i = 0; i < block->delegate()->propertiesCount(); ++i)
        QCOMPARE(copy->delegate()->getProperty(i), block->delegate()->getProperty(i));
    QCOMPARE(copy->title(), QStringLiteral("Copied title"));
    QCOMPARE(copy->delegate()->QObject::property("text").toString(), QStringLiteral("Copied text"));
}

// Script entries name objects by id, and copy gives the objects new ids. So the map that copy
// fills is applied to the copied tree afterwards, and it has to reach the source, the target and
// the property argument of an entry alike.
void DocumentModelTest::scriptMappingRewritesIds()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    CScriptEntry entry;
    entry.setSource(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), f.blocks[0]->id()));
    entry.setTarget(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), f.blocks[1]->id()));
    entry.setArguments({CScriptArgument::createPropertyArg(f.blocks[1]->id(), QStringLiteral("x"))});
    f.blocks[0]->scriptAdaptor()->addEntry(entry);

    QMap<unsigned, unsigned> map;
    CBase* copy = f.pages[1]->copy(&map);
    CScriptAdaptor::recursiveApplyScriptMapping(copy, map);
    // blocks[0] is row 1 on page 1, behind outer, and its copy has the same row.
    CBase* copiedBlock = copy->childAt(1);
    const CScriptEntry rewritten = copiedBlock->scriptAdaptor()->entries().value(0);
    QCOMPARE(rewritten.source().id(), map.value(f.blocks[0]->id()));
    QCOMPARE(rewritten.target().id(), map.value(f.blocks[1]->id()));
    QCOMPARE(rewritten.argument(0).propertyObjId(), map.value(f.blocks[1]->id()));
    // The original is untouched.
    QCOMPARE(f.blocks[0]->scriptAdaptor()->entries().value(0), entry);
    delete copy;
}

// An entry touches the page of its owner and the page of its target. This one goes from blocks[0]
// on page 1 to blocks[3] on page 2, so those two pages signal and page 3 stays quiet.
void DocumentModelTest::scriptChangesReachTouchedPages()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    QSignalSpy ownPage(f.pages[1], &CPage::aggregatedScriptContentChanged);
    QSignalSpy targetPage(f.pages[2], &CPage::aggregatedScriptContentChanged);
    QSignalSpy otherPage(f.pages[3], &CPage::aggregatedScriptContentChanged);
    QSignalSpy entries(f.blocks[0]->scriptAdaptor(), &CScriptAdaptor::entriesChanged);
    CScriptEntry entry;
    entry.setSource(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), f.blocks[0]->id()));
    entry.setTarget(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), f.blocks[3]->id()));
    f.blocks[0]->scriptAdaptor()->addEntry(entry);
    // Synchronous: counted before any event loop runs.
    QCOMPARE(entries.count(), 1);
    QCOMPARE(ownPage.count(), 1);
    QCOMPARE(targetPage.count(), 1);
    QCOMPARE(otherPage.count(), 0);
    // The target page must be told of the removal too, although the entry that named it has left
    // the list.
    f.blocks[0]->scriptAdaptor()->removeEntry(entry);
    QCOMPARE(entries.count(), 2);
    QCOMPARE(targetPage.count(), 2);
    QVERIFY(f.blocks[0]->scriptAdaptor()->entries().isEmpty());

    // The project's list of script holders follows entries and moves in and out of the tree.
    using Owners = QSet<CBase*>;
    QCOMPARE(project.scriptOwners(), Owners());
    f.blocks[0]->scriptAdaptor()->setEntries({entry});
    f.blocks[2]->scriptAdaptor()->addEntry(entry);
    QCOMPARE(project.scriptOwners(), Owners({f.blocks[0], f.blocks[2]}));
    CBase* taken = f.blocks[2]->parentBase()->takeChild(f.blocks[2]->row());
    QCOMPARE(project.scriptOwners(), Owners({f.blocks[0]}));
    taken->scriptAdaptor()->setEntries({entry, entry}); // a free object tells nobody
    // The entries were set while the block was free, so the insertion itself has to add it to the
    // script owners.
    QVERIFY(f.pages[3]->insertChild(taken, -1));
    QCOMPARE(project.scriptOwners(), Owners({f.blocks[0], taken}));
    f.blocks[0]->scriptAdaptor()->setEntries({});
    QCOMPARE(project.scriptOwners(), Owners({taken}));
    // taken sits on page 3 and dies with it, so the project must not keep its pointer in the set.
    delete f.pages[3];
    QCOMPARE(project.scriptOwners(), Owners());
}

// Every change of an entry is announced once by the project, after the pages; a load is not.
void DocumentModelTest::projectAnnouncesScriptChanges()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    // scriptEntriesChanged is overloaded, and qOverload<>() picks the form without arguments.
    QSignalSpy announced(&project, qOverload<>(&CProject::scriptEntriesChanged));
    QSignalSpy page(f.pages[2], &CPage::aggregatedScriptContentChanged);
    // Holds how often the page had signalled at the moment the project announced. It must be 1 by
    // then, so a listener of the project finds the page already told; -1 would mean that no
    // announcement came.
    int pageCountAtAnnouncement = -1;
    connect(&project, qOverload<>(&CProject::scriptEntriesChanged), this,
            [&] { pageCountAtAnnouncement = page.count(); });
    CScriptEntry entry;
    entry.setSource(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), f.blocks[3]->id()));
    // Source and target are the same block, and its page must still signal only once for the new
    // entry.
    entry.setTarget(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), f.blocks[3]->id()));
    f.blocks[3]->scriptAdaptor()->addEntry(entry);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(pageCountAtAnnouncement, 1);
    f.blocks[3]->scriptAdaptor()->removeEntry(entry);
    QCOMPARE(announced.count(), 2);

    f.blocks[3]->scriptAdaptor()->addEntry(entry);
    const QByteArray xml = project.generateXmlContent();
    CProject loaded(nullptr, false);
    QSignalSpy loadAnnounced(&loaded, qOverload<>(&CProject::scriptEntriesChanged));
    // The XML contains the entry added above, so the silence is that of a load with scripts and
    // not of an empty one.
    QVERIFY(loaded.loadFromData(xml, false));
    QCOMPARE(loadAnnounced.count(), 0);
}

void DocumentModelTest::containersCountPagesAndItems()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    // pagesCount takes the magazine's direct pages, the master page included. The Abs calls number
    // all pages in walk order: 0, 1 and 2, then nested as 3 and page 3 as 4.
    QCOMPARE(f.magazine->pagesCount(), 4);
    QCOMPARE(f.magazine->pageCountAbs(), 5);
    QCOMPARE(f.magazine->pageAtAbs(3), f.nested);
    QCOMPARE(f.magazine->pageAtAbs(4), f.pages[3]);
    QVERIFY(!f.magazine->pageAtAbs(5));
    QCOMPARE(f.nested->indexAbs(), 3);
    QCOMPARE(f.pages[1]->itemsCountAbs(), 5);
    // The walk order on page 1 is outer, inner, blocks[2], blocks[1], blocks[0]. With a type
    // given, only objects of that type are counted, so block 0 is blocks[2] and group 1 is inner;
    // without one, item 4 is blocks[0].
    QCOMPARE(f.pages[1]->itemAtAbs(0, CEnums::ObjectTypeBlock), static_cast<CPageItem*>(f.blocks[2]));
    QCOMPARE(f.pages[1]->itemAtAbs(4), static_cast<CPageItem*>(f.blocks[0]));
    QCOMPARE(f.pages[1]->itemsCount(), 2);
    QCOMPARE(f.pages[1]->itemAtAbs(1, CEnums::ObjectTypeGroup), static_cast<CPageItem*>(f.inner));
    QCOMPARE(f.blocks[2]->page(), f.pages[1]);
    QCOMPARE(f.blocks[2]->level(), 2);
    QCOMPARE(qobject_cast<CPagesContainer*>(project.baseByPath("2")), static_cast<CPagesContainer*>(f.pages[2]));
    QVERIFY(qobject_cast<CItemsContainer*>(static_cast<CBase*>(f.outer)));
    QSignalSpy count(f.magazine, &CMagazine::pageCountAbsChanged);
    QVERIFY(f.magazine->createPage());
    QCOMPARE(count.count(), 1);
    // The signal carries the new total: five pages from the fixture and the one just made.
    QCOMPARE(count.first().first().toInt(), 6);
    // The order of the names is neither that of creation, where controls come before table, nor
    // that of the walk, which meets charts first.
    QCOMPARE(project.getDependencyInfo(), QStringLiteral("article,gallery,charts,table,controls"));
}

// The names come from three places: the points of the gallery inside outer, the QML file of
// blocks[0] and a row of its style. They are sorted so that the test does not depend on the order
// in which they are collected.
void DocumentModelTest::blocksListTheirMedia()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    f.blocks[1]->processor()->mapModel()->addData(0.1, 0.2, "a", "", "photo1.jpg");
    f.blocks[1]->processor()->mapModel()->addData(0.3, 0.4, "b", "", "photo2.jpg");
    f.blocks[0]->setUserQml(QStringLiteral("code.qml"));
    f.blocks[0]->style()->setProperty(9, QStringLiteral("background.png"));
    QStringList files = f.pages[1]->filesRecursive();
    files.sort();
    QCOMPARE(files, (QStringList{"background.png", "code.qml", "photo1.jpg", "photo2.jpg"}));
}

// prepare and init have to run before the controller and its project can be used. The controller
// holds the path of the page shown; when that page is destroyed or the project is reset, the path
// becomes empty and this is announced once.
void DocumentModelTest::displayedPageFollowsTheModel()
{
    CContentController::prepare(qApp, CContentController::Editor);
    QCOMPARE(CContentController::init(CContentController::Editor, qApp, nullptr), 0);
    CContentController* controller = CContentController::m_instance;
    CProject* project = controller->project();
    QVERIFY(project);
    QCOMPARE(project, CProject::instance());
    QCOMPARE(controller->magazine(), project->magazine());
    Fixture f(project);
    CMagazine* magazine = project->magazine();
    // The controller asks for pages by absolute number, so 2 is page 2 and nested would be 3. The
    // cast gives the lambda the return type CBase*.
    controller->setPageSource([magazine](int i) { return static_cast<CBase*>(magazine->pageAtAbs(i)); },
                              [magazine] { return magazine->pageCountAbs(); });
    QSignalSpy paths(controller, &CContentController::currentPathChanged);

    controller->setCurrentPageNumber(2, false);
    QCOMPARE(controller->currentPath(), magazine->pageAtAbs(2)->path());
    // Drops the signals of going to the page, so that only the deletion is counted.
    paths.clear();
    delete magazine->takeChild(2);
    QCOMPARE(controller->currentPath(), QString());
    QCOMPARE(paths.count(), 1);
    QCOMPARE(paths.first().first().toString(), QString());

    // Asked for a block, the controller shows the page that holds it: blocks[2] leads to page 1,
    // past both groups.
    QVERIFY(controller->showObjectById(f.blocks[2]->id(), false));
    QCOMPARE(controller->currentPath(), f.pages[1]->path());
    paths.clear();
    project->reset();
    QCOMPARE(controller->currentPath(), QString());
    QCOMPARE(paths.count(), 1);
    QCOMPARE(magazine->childCount(), 0);
    QVERIFY(!controller->showObjectById(12345678, false));
}

// The IfMade calls only look, while style() and scriptAdaptor() make the part when it is missing.
// The checks for unmade parts therefore have to come before the first plain call.
void DocumentModelTest::partsAreMadeOnFirstUse()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    CBlock* deep = f.blocks[2];
    QVERIFY(!deep->styleIfMade());
    QVERIFY(!deep->scriptAdaptorIfMade());
    QVERIFY(!f.inner->styleIfMade());
    QVERIFY(!deep->holdsScripts());

    // A style comes with the styles of every object above it.
    CStyle* style = deep->style();
    QVERIFY(style);
    QCOMPARE(deep->styleIfMade(), style);
    QCOMPARE(deep->style(), style);
    QCOMPARE(style->owner(), deep);
    QCOMPARE(style->baseType(), CEnums::ObjectTypeBlock);
    QVERIFY(style->font(0));
    // The chain above blocks[2] is inner, outer and page 1. Page 2 is not part of it and must stay
    // without a style.
    QVERIFY(f.inner->styleIfMade() && f.outer->styleIfMade() && f.pages[1]->styleIfMade());
    QVERIFY(!f.pages[2]->styleIfMade());

    // The adaptor is the plugged object of its name, listed before it is made.
    QVERIFY(deep->pluggedObjectNames().contains(QStringLiteral("scriptAdaptor")));
    // Asking by name makes the adaptor just as scriptAdaptor() would, and from then on both ways
    // return the same object.
    QObject* plugged = deep->getPluggedObject(QStringLiteral("scriptAdaptor"));
    QVERIFY(plugged && plugged->inherits("CBlockScriptAdaptor"));
    QCOMPARE(deep->scriptAdaptorIfMade(), plugged);
    QCOMPARE(deep->scriptAdaptor(), plugged);
    QCOMPARE(deep->getPluggedObject(QStringLiteral("scriptAdaptor")), plugged);
    QVERIFY(f.pages[0]->scriptAdaptor()->inherits("CPageScriptAdaptor"));
    QVERIFY(!f.blocks[0]->scriptAdaptorIfMade());
}

void DocumentModelTest::madeStylesFollowTheStylesAbove()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    // Made before a value is set above it, so the width 7 has to travel from page 1 through outer
    // and inner, whose styles came into being with this one.
    CStyle* early = f.blocks[2]->style();
    QSignalSpy changed(early, &CStyle::pageItemBorderWidthChanged);
    f.pages[1]->style()->setPageItemBorderWidth(7);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(early->pageItemBorderWidth(), 7);
    // The style of blocks[1] is made only now, after the change, and has to pick up the value from
    // above.
    QCOMPARE(f.blocks[1]->style()->pageItemBorderWidth(), 7);

    // A styled block moved into a group whose style was never asked for.
    auto* group = new CBlockGroup();
    QVERIFY(f.pages[3]->insertChild(group, -1));
    QVERIFY(!group->styleIfMade());
    auto* block = new CBlock(CBlock::DelegateArticle);
    // The block has a style before it has a parent. When it joins, the group's style has to be
    // made as the link between the block and page 3.
    QSignalSpy moved(block->style(), &CStyle::pageItemBorderWidthChanged);
    QVERIFY(group->insertChild(block, -1));
    QVERIFY(group->styleIfMade());
    // Joining may signal as well, and only the change on page 3 is to be counted.
    moved.clear();
    f.pages[3]->style()->setPageItemBorderWidth(3);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(block->style()->pageItemBorderWidth(), 3);
    // Taken out, it has nothing above it to inherit from; nobody draws it there, so nothing is
    // announced until it is put back, and then its values are those of its new place.
    moved.clear();
    QScopedPointer<CBase> taken(group->takeChild(0));
    QCOMPARE(block->style()->pageItemBorderWidth(), 0);
    QCOMPARE(moved.count(), 0);
    f.pages[2]->style()->setPageItemBorderWidth(9);
    // take() gives up the ownership as the page takes it over. The width 9 was set while the block
    // was outside, so the one signal comes from the move itself.
    QVERIFY(f.pages[2]->insertChild(taken.take(), -1));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().first().toInt(), 9);
    QCOMPARE(block->style()->pageItemBorderWidth(), 9);
}

void DocumentModelTest::copiesLeaveUnmadePartsUnmade()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    QScopedPointer<CBase> plain(f.pages[1]->clone(1));
    CBase::Container<CBase*>::iterator it(plain.data(), 0);
    // An end iterator built without a root also ends the walk over the clone.
    const CBase::Container<CBase*>::iterator end(nullptr, -1);
    for (; it != end; ++it) {
        QVERIFY(!(*it)->styleIfMade());
        QVERIFY(!(*it)->scriptAdaptorIfMade());
    }

    f.blocks[0]->style()->setPageItemBorderWidth(5);
    QScopedPointer<CBase> styled(f.blocks[0]->clone(1));
    QVERIFY(styled->styleIfMade());
    // The clone has no parent to inherit from, so the 5 must have been copied as a value of its
    // own.
    QVERIFY(styled->style()->hasOwnValue(2));
    QCOMPARE(styled->style()->pageItemBorderWidth(), 5);

    // A page copied from one without a style or scripts loses its own.
    CScriptEntry entry;
    entry.setSource(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypePage, CEnums::SubObjectSelf), f.pages[3]->id()));
    f.pages[3]->scriptAdaptor()->addEntry(entry);
    f.pages[3]->style()->setPageItemBorderWidth(9);
    // Page 0 has neither a style nor an adaptor. The copy must read that as no own values and no
    // entries, clearing both on page 3, and must not make the parts on page 0 just to read them.
    f.pages[3]->copy(f.pages[0], true);
    QVERIFY(!f.pages[3]->style()->hasOwnValues());
    QCOMPARE(f.pages[3]->scriptAdaptor()->count(), 0);
    QVERIFY(!f.pages[0]->styleIfMade());
    QVERIFY(!f.pages[0]->scriptAdaptorIfMade());
}

void DocumentModelTest::clearingForgetsEveryObject()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    CScriptEntry entry;
    entry.setSource(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), f.blocks[0]->id()));
    f.blocks[0]->scriptAdaptor()->addEntry(entry);
    // The magazine survives the clear, so its script entry has to go by itself; otherwise the
    // magazine would remain among the script owners.
    f.magazine->scriptAdaptor()->addEntry(entry);
    QList<quint32> ids = idsOf(f.magazine);
    // The magazine comes first in the walk and stays known by its id, so it is left out of the ids
    // expected to vanish.
    ids.removeFirst();
    QPointer<CBase> watched(f.blocks[4]);
    QSignalSpy removed(f.magazine, &CBase::childrenChanged);

    project.clearModel();
    QVERIFY(watched.isNull());
    // One signal for each of the four pages directly below the magazine; nested goes with page 2
    // and adds none.
    QCOMPARE(removed.count(), 4);
    QCOMPARE(f.magazine->childCount(), 0);
    for (quint32 id : qAsConst(ids))
        QVERIFY(!project.baseById(id));
    QCOMPARE(project.baseById(f.magazine->id()), f.magazine);
    QVERIFY(project.scriptOwners().isEmpty());

    // The ids are free again for the next model.
    auto* page = new CPage(QStringLiteral("Again"));
    // This is the id page 0 had. If the index still knew it, the page would be renumbered on
    // insertion.
    page->setId(ids.first());
    QVERIFY(f.magazine->insertChild(page, -1));
    QCOMPARE(page->id(), ids.first());
    QCOMPARE(project.baseById(ids.first()), page);
}

// Scripts read a group's child count: it holds whatever way the items came or went.
void DocumentModelTest::groupsCountTheirItems()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    // Only direct children count: outer has inner and blocks[1], and inner has blocks[2].
    QCOMPARE(f.outer->childElementCount(), 2);
    QCOMPARE(f.inner->childElementCount(), 1);

    CBase* taken = f.outer->takeChild(f.blocks[1]->row());
    QCOMPARE(f.outer->childElementCount(), 1);
    QVERIFY(f.inner->insertChild(taken, -1));
    QCOMPARE(f.inner->childElementCount(), 2);
    // Row 0 of inner is blocks[2]. It is deleted in place, without takeChild, and the count must
    // drop all the same.
    delete f.inner->childAt(0);
    QCOMPARE(f.inner->childElementCount(), 1);
    std::unique_ptr<CBase> copy(f.outer->clone());
    QCOMPARE(static_cast<CBlockGroup*>(copy.get())->childElementCount(), 1);

    // Read from a file, where the count is not stored.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("counts.xml"));
    QVERIFY(project.saveToFile(path, false));
    CProject loaded(nullptr, false);
    QVERIFY2(loaded.loadFromFile(path), qPrintable(loaded.lastError()));
    // The file keeps the ids, so the loaded groups are found by the ids of the originals.
    auto* outer = qobject_cast<CBlockGroup*>(loaded.baseById(f.outer->id()));
    auto* inner = qobject_cast<CBlockGroup*>(loaded.baseById(f.inner->id()));
    QVERIFY(outer && inner);
    QCOMPARE(outer->childElementCount(), 1);
    QCOMPARE(inner->childElementCount(), 1);
}

void DocumentModelTest::blockContentIsMadeOnFirstUse_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("delegateClass");
    QTest::addColumn<bool>("chart");
    QTest::newRow("text") << int(CBlock::DelegateArticle) << "CArticleDelegate" << false;
    QTest::newRow("chart") << int(CBlock::DelegateCharts) << "CChartsDelegate" << true;
    QTest::newRow("unknown kind stands for none") << 27 << "CNoneDelegate" << false;
}

// The parts are made one by one: the processor on its first request, then the delegate, the map
// model and the chart model. Making one must not bring in the others, so the earlier steps check
// that later parts are still missing.
void DocumentModelTest::blockContentIsMadeOnFirstUse()
{
    QFETCH(int, kind);
    QFETCH(QString, delegateClass);
    QFETCH(bool, chart);
    CProject project(nullptr, false);
    Fixture f(&project);
    // The column is an int so that a row can hold a number outside the enum, such as 27.
    auto* block = new CBlock(CBlock::DelegateEnum(kind), f.pages[0]);
    QVERIFY(!block->processorIfMade());

    CBlockProcessor* processor = block->processor();
    QVERIFY(processor);
    QCOMPARE(block->processorIfMade(), processor);
    QCOMPARE(processor->parent(), block);
    QVERIFY(!processor->delegateIfMade() && !processor->mapModelIfMade() && !processor->chartModelIfMade());

    CGeneratedClass* delegate = block->delegate();
    QVERIFY(delegate);
    QCOMPARE(QString::fromLatin1(delegate->metaObject()->className()), delegateClass);
    QCOMPARE(processor->delegateIfMade(), delegate);
    QCOMPARE(block->delegate(), delegate);
    QVERIFY(delegate->getPluggedObject(QStringLiteral("scriptAdaptor")));
    QVERIFY(!processor->mapModelIfMade());

    CGenericMapModel* points = processor->mapModel();
    QVERIFY(points);
    QCOMPARE(processor->mapModel(), points);
    QCOMPARE(points->count(), 0);
    // chartModel() returns null in the rows without a chart, while the map model exists, empty, in
    // all three.
    QCOMPARE(bool(processor->chartModel()), chart);
    if (chart) {
        CChartModel fresh;
        QCOMPARE(processor->chartModel()->toText(), fresh.toText());
    }
}

// A kind change makes the new delegate at once when someone listens to delegateChanged, since the
// signal has to carry it. With no listener and nothing made yet, only the kind is kept, and the
// next delegate() call makes a delegate of that kind.
void DocumentModelTest::kindChangesReachWhoListens()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    // Connected before the delegate was ever asked for.
    auto* block = new CBlock(CBlock::DelegateArticle, f.pages[0]);
    QList<CGeneratedClass*> changed;
    connect(block->processor(), &CBlockProcessor::delegateChanged, this,
            [&changed](CGeneratedClass* delegate) { changed.append(delegate); });
    block->setDelegateType(CBlock::DelegateCharts);
    QCOMPARE(changed.count(), 1);
    CGeneratedClass* announced = changed.at(0);
    QVERIFY(announced);
    QCOMPARE(block->delegate(), announced);
    QVERIFY(announced->inherits("CChartsDelegate"));
    QVERIFY(block->processor()->chartModel());

    // A delegate that was shown is replaced by a fresh one of the new kind.
    QPointer<CGeneratedClass> shown(block->delegate());
    block->setDelegateType(CBlock::DelegateTable);
    QCOMPARE(changed.count(), 2);
    // The old delegate is already deleted when setDelegateType returns, so a plain pointer to it
    // must not be kept across the call.
    QVERIFY(shown.isNull());
    QCOMPARE(changed.at(1), block->delegate());
    QVERIFY(block->delegate()->inherits("CTableDelegate"));
    QVERIFY(!block->processor()->chartModel());

    // Nobody listening and nothing asked for: the change makes nothing.
    auto* quiet = new CBlock(CBlock::DelegateArticle, f.pages[0]);
    // Called for its effect alone: the processor now exists, but nothing is connected to it.
    quiet->processor();
    quiet->setDelegateType(CBlock::DelegateGallery);
    QVERIFY(!quiet->processor()->delegateIfMade());
    QVERIFY(quiet->delegate()->inherits("CGalleryDelegate"));
    auto* untouched = new CBlock(CBlock::DelegateArticle, f.pages[0]);
    untouched->setDelegateType(CBlock::DelegateTable);
    QVERIFY(!untouched->processorIfMade());
    QVERIFY(untouched->delegate()->inherits("CTableDelegate"));
}

void DocumentModelTest::copiesTakeContentMadeOnEitherSide()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    // Unmade on both sides: the copy makes nothing.
    QScopedPointer<CBase> plain(f.blocks[0]->clone(1));
    QVERIFY(!qobject_cast<CBlock*>(plain.data())->processorIfMade());

    // Made on the source: values and points travel.
    f.blocks[0]->delegate()->setProperty(0, QStringLiteral("hello"));
    f.blocks[0]->processor()->mapModel()->addData(0.5, 0.5, QStringLiteral("k"), QString(), QStringLiteral("a.png"));
    QScopedPointer<CBase> copied(f.blocks[0]->clone(1));
    auto* copy = qobject_cast<CBlock*>(copied.data());
    QCOMPARE(copy->delegate()->getProperty(0), QStringLiteral("hello"));
    QCOMPARE(copy->processor()->mapModel()->count(), 1);

    // Made only on the target: its own values give way to the source's defaults.
    auto* fresh = new CBlock(CBlock::DelegateArticle, f.pages[0]);
    // copy holds "hello" and one point, while fresh has no delegate or map model yet. Taking over
    // from it must bring the defaults instead of leaving the old content in place: the text goes
    // back and the count falls from 1 to 0.
    copy->processor()->copyFrom(fresh->processor());
    QCOMPARE(copy->delegate()->getProperty(0), fresh->delegate()->getProperty(0));
    QCOMPARE(copy->processor()->mapModel()->count(), 0);
}

void DocumentModelTest::projectTellsOfTitlesAndTicks()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    QList<CBase*> titles;
    QList<CBase*> ticks;
    // The project passes on changes from objects at different depths, here a block two groups
    // down, a page and the magazine, and hands over the object itself, so one connection serves
    // the whole tree.
    connect(&project, &CProject::titleChanged, this, [&titles](CBase* object) { titles.append(object); });
    connect(&project, &CProject::itemVisibleChanged, this, [&ticks](CBase* object) { ticks.append(object); });
    f.blocks[2]->setTitle(QStringLiteral("deep"));
    f.pages[1]->setTitle(QStringLiteral("page"));
    f.magazine->setTitle(QStringLiteral("project"));
    f.inner->setVisible(false);
    f.blocks[0]->setVisible(false);
    f.blocks[0]->setVisible(false); // unchanged: no notice
    QCOMPARE(titles.count(), 3);
    QCOMPARE(titles.at(0), static_cast<CBase*>(f.blocks[2]));
    QCOMPARE(titles.at(1), static_cast<CBase*>(f.pages[1]));
    QCOMPARE(titles.at(2), static_cast<CBase*>(f.magazine));
    QCOMPARE(ticks.count(), 2);
    QCOMPARE(ticks.at(0), static_cast<CBase*>(f.inner));
    QCOMPARE(ticks.at(1), static_cast<CBase*>(f.blocks[0]));

    // Objects outside the tree, and the tree while a load rebuilds it, tell nothing.
    QScopedPointer<CBase> taken(f.pages[3]->parentBase()->takeChild(f.pages[3]->row()));
    taken->setTitle(QStringLiteral("gone"));
    const QByteArray saved = project.generateXmlContent();
    // The load rebuilds the objects and their titles, yet must not announce them. Only the counts
    // are compared afterwards, because the fixture's pointers may no longer be valid.
    QVERIFY2(project.loadFromData(CXmlData::generateFileContentFromXmlContent(saved, false, true), false),
             qPrintable(project.lastError()));
    QCOMPARE(titles.count(), 3);
    QCOMPARE(ticks.count(), 2);
}

void DocumentModelTest::idIndexFollowsIdChanges()
{
    CProject project(nullptr, false);
    Fixture f(&project);
    CBlock* block = f.blocks[3];
    const quint32 old = block->id();
    // The index is keyed by id, so a change has to drop the old key as well as add the new one; a
    // key left behind would still lead to the block.
    block->setId(CBase::getNewId());
    QCOMPARE(project.baseById(block->id()), block);
    QVERIFY(!project.baseById(old));

    // Taken out, a change of id leaves the index alone; put back, it is found by the new one.
    QScopedPointer<CBase> taken(f.pages[2]->takeChild(block->row()));
    const quint32 outside = block->id();
    block->setId(CBase::getNewId());
    QVERIFY(!project.baseById(outside));
    QVERIFY(!project.baseById(block->id()));
    QVERIFY(f.pages[0]->insertChild(taken.take(), -1));
    QCOMPARE(project.baseById(block->id()), block);

    // The magazine stays indexed through a clear and follows its own id after it.
    project.clearModel();
    const quint32 magazineId = f.magazine->id();
    QCOMPARE(project.baseById(magazineId), f.magazine);
    // The id is changed after the clear, which shows that the magazine is still followed and not
    // merely left in the index.
    f.magazine->setId(CBase::getNewId());
    QCOMPARE(project.baseById(f.magazine->id()), f.magazine);
    QVERIFY(!project.baseById(magazineId));
}

// Also creates the application object that displayedPageFollowsTheModel passes on as qApp. The moc
// file has to be included because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(DocumentModelTest)
#include "tst_documentmodel.moc"
