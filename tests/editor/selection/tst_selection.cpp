/*
 * Drives the editor's selection through its path setters, the content tree, undo commands and
 * model resets, then checks that the path lists, current objects, item marks, highlight states and
 * tree rows agree. One editor serves the whole run, while the document is built again before each
 * test, so a path such as "1 1 0 0" (child indexes from the project down) names the same item at
 * every start. Expected marks are worked out afresh from the selected paths and compared with
 * those found by walking the document. Part of the selection work arrives through the event loop,
 * so several tests must wait before they compare.
 */
#include "SelectionFixture.h"

#include "CAddRemoveItemCommand.h"
#include "CPageItem.h"
#include "CPageScriptAdaptor.h"
#include "CUndoCommand.h"

#include <QAbstractButton>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTreeView>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// A command that does nothing and reports the ids it was given.
class IdsCommand : public CUndoCommand
{
public:
    explicit IdsCommand(QList<unsigned int> ids) : CUndoCommand(QStringLiteral("ids")), m_ids(std::move(ids)) {}
    // These ids are all that the editor can learn from the command, so a selection change after
    // execCommand comes from them and not from a change in the document.
    QList<unsigned int> commandIds() const override { return m_ids; }

protected:
    void redoImplementation() override {}
    void undoImplementation() override {}

private:
    QList<unsigned int> m_ids;
};

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name.
class TestSelection : public QObject
{
    Q_OBJECT

private:
    // Declared before the editor and so destroyed after it: the folder outlives an editor that
    // still exists at the end.
    QTemporaryDir m_settingsDir;
    std::unique_ptr<CEditor> m_editor;
    // Borrowed pointer to a local list of openPageLeavesTheShownPage; while it is null,
    // noteShownPage records nothing.
    QList<int>* m_shownAtLeave = nullptr;

    CEditor* editor() const { return m_editor.get(); }
    // Looks the object up again at each call, because moves, copies and resets change which object
    // stands at a path.
    CBase* at(const QString& path) const { return m_editor->project()->baseByPath(path); }
    QTreeView* tree() const { return m_editor->findChild<QTreeView*>(QStringLiteral("contentsTree")); }
    QStringList treeSelection() const
    {
        QStringList paths;
        // selectedRows() gives one index per fully selected row, so a row counts once however many
        // columns it has.
        const QModelIndexList rows = tree()->selectionModel()->selectedRows();
        for (const QModelIndex& index : rows)
            paths << m_editor->contentModel()->baseByIndex(index)->path();
        // Expected rows in the test data must be in string order too: a selection of "1 2", "1 0"
        // is expected here as "1 0", "1 2".
        paths.sort();
        return paths;
    }
    // The path must name a page item, since the result of the cast is used directly. As the rows
    // of highlight_data show, 1 is a highlighted item, 2 another item of the shown page or the
    // master page, and 0 no state.
    int state(const QString& path) const { return qobject_cast<CPageItem*>(at(path))->highlightState(); }

    // Every page item's marks, "path selected childSelected", for the items that carry one.
    QStringList marks() const
    {
        QStringList found;
        // A null container with index -1 stands for the end. The walk goes down into groups too,
        // otherwise marks on nested items such as "1 1 0 0" would not be found.
        const CBase::Container<CBase*>::iterator end(nullptr, -1);
        for (CBase::Container<CBase*>::iterator it(m_editor->magazine(), 0); it != end; ++it) {
            const auto* item = qobject_cast<const CPageItem*>(*it);
            if (!item)
                continue;
            const auto* group = qobject_cast<const CBlockGroup*>(item);
            const bool child = group && group->isChildIsSelected();
            // The bools print as 1 or 0. With "1 1 0 0" selected, the block gives "1 1 0 0 1 0"
            // and its outermost group "1 1" gives "1 1 0 1".
            if (item->isSelected() || child)
                found << QStringLiteral("%1 %2 %3").arg(item->path()).arg(item->isSelected()).arg(child);
        }
        found.sort();
        return found;
    }

    // The marks the selection calls for: each selected page item, and the outermost group
    // around each (the group right on its page).
    QStringList expectedMarks() const
    {
        // One entry per path lets a group collect both flags: selecting "1 1" and "1 1 0 0" gives
        // "1 1 1 1" for the group and "1 1 0 0 1 0" for the block.
        QMap<QString, QPair<bool, bool>> wanted;
        for (const QString& path : m_editor->selectedPaths()) {
            CBase* base = at(path);
            // The cast comes first because it also answers null for a null base, on which path()
            // could not be called. The comparison then rejects a lookup that was answered with an
            // object standing at another path.
            if (!qobject_cast<CPageItem*>(base) || base->path() != path)
                continue;
            wanted[path].first = true;
            CBase* outermost = nullptr;
            // Each enclosing group overwrites the one before, so the last one below the page
            // remains: for "1 1 0 0" first "1 1 0", then "1 1". An item right on its page leaves
            // outermost null and asks for no child mark.
            for (CBase* up = base->parentBase(); qobject_cast<CBlockGroup*>(up); up = up->parentBase())
                outermost = up;
            if (outermost)
                wanted[outermost->path()].second = true;
        }
        QStringList found;
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
            found << QStringLiteral("%1 %2 %3").arg(it.key()).arg(it.value().first).arg(it.value().second);
        // The map's key order is not the order of the finished strings: key "1 1" comes before "1
        // 1 0 0", yet "1 1 0 0 1 0" sorts before "1 1 1 1". Without this sort the list could
        // differ from marks() in order alone.
        found.sort();
        return found;
    }

public slots:
    // Runs while the signal is being emitted, so it stores the page shown at that moment and not
    // the one after openPage has finished. It is a public slot because Qt Test would run a private
    // one as a test.
    void noteShownPage()
    {
        if (m_shownAtLeave)
            m_shownAtLeave->append(CContentController::m_instance->currentPageNumber());
    }

private slots:
    void initTestCase()
    {
        // A failure here leaves initTestCase, so no editor is started without a settings folder,
        // and Qt Test then skips the tests.
        QVERIFY(m_settingsDir.isValid());
        m_editor = SelectionFixture::startEditor(m_settingsDir);
    }

    void cleanupTestCase() { SelectionFixture::stopEditor(m_editor); }

    // Runs before each test and before each data row, so a test may leave the document changed.
    // undoSelection relies on "0" being selected when this returns.
    void init() { QVERIFY(SelectionFixture::buildShowingPage1(editor())); }

    // The column given goes into setSelectedPaths, startCurrent is set before it if not empty, and
    // the others are read back. In baseType, 0 goes with the project, 1 with a page, 2 with a
    // group and 3 with a block.
    void selection_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("startCurrent");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("blocks");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("baseType");
        QTest::addColumn<QStringList>("treeRows");

        QTest::newRow("one block: lists, current objects and the tree's row")
            << QStringList{"1 0"} << QString() << QStringList{"1 0"} << "1 0" << QStringList() << QStringList{"1 0"}
            << QStringList() << "1" << 3 << QStringList{"1 0"};
        QTest::newRow("a page is the current page and container")
            << QStringList{"2"} << QString() << QStringList{"2"} << "2" << QStringList{"2"} << QStringList()
            << QStringList() << "2" << 1 << QStringList{"2"};
        QTest::newRow("nothing makes the project current with the empty path")
            << QStringList() << QString() << QStringList{""} << "" << QStringList() << QStringList() << QStringList()
            << QString() << 0 << QStringList();
        // The start path is second in the list, so keeping it can be told apart from simply taking
        // the first.
        QTest::newRow("two items keep the current one of them")
            << QStringList{"1 0", "1 2"} << "1 2" << QStringList{"1 0", "1 2"} << "1 2" << QStringList()
            << QStringList{"1 0", "1 2"} << QStringList() << "1" << 3 << QStringList{"1 0", "1 2"};
        // The stored list keeps the order given, "1 2" before "1 0"; only the tree rows are
        // sorted, by treeSelection().
        QTest::newRow("two items, neither current: the first becomes current")
            << QStringList{"1 2", "1 0"} << "2" << QStringList{"1 2", "1 0"} << "1 2" << QStringList()
            << QStringList{"1 2", "1 0"} << QStringList() << "1" << 3 << QStringList{"1 0", "1 2"};
        // The expected values are the same as in the row for an empty selection: "7 7" does not
        // appear in the stored list.
        QTest::newRow("a path of nothing stays selected, the project becomes current")
            << QStringList{"7 7"} << QString() << QStringList{""} << "" << QStringList() << QStringList()
            << QStringList() << QString() << 0 << QStringList();
        // The first path given becomes current, so the type is 2 and the current page is "1",
        // although page "3" is selected as well.
        QTest::newRow("a group, a block and a page sorted into their lists")
            << QStringList{"1 1", "2 0", "3"} << QString() << QStringList{"1 1", "2 0", "3"} << "1 1"
            << QStringList{"3"} << QStringList{"2 0"} << QStringList{"1 1"} << "1" << 2
            << QStringList{"1 1", "2 0", "3"};
    }

    void selection()
    {
        QFETCH(QStringList, given);
        QFETCH(QString, startCurrent);
        QFETCH(QStringList, stored);
        QFETCH(QString, current);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, blocks);
        QFETCH(QStringList, groups);
        QFETCH(QString, page);
        QFETCH(int, baseType);
        QFETCH(QStringList, treeRows);

        // Where the current path stands decides the outcome: "1 2" is kept if it is among the
        // given paths, while "2" gives way to the first of them.
        if (!startCurrent.isEmpty())
            editor()->setCurrentPath(startCurrent);
        // Created after the start path is set, so that only the signals of setSelectedPaths are
        // counted.
        QSignalSpy selectedSpy(editor(), &CEditor::selectedPathsChanged);
        editor()->setSelectedPaths(given);

        QCOMPARE(editor()->selectedPaths(), stored);
        QCOMPARE(editor()->currentPath(), current);
        QCOMPARE(editor()->selectedPagePaths(), pages);
        QCOMPARE(editor()->selectedBlockPaths(), blocks);
        QCOMPARE(editor()->selectedBlockGroupPaths(), groups);
        // selectedPageItemPaths() has to be the blocks and groups together; both sides are sorted,
        // so its own order is left open.
        QStringList items = blocks + groups;
        QStringList expectedItems = editor()->selectedPageItemPaths();
        items.sort();
        expectedItems.sort();
        QCOMPARE(expectedItems, items);
        // Leaves the test on a null base before the next line calls objectType() on it.
        QVERIFY(editor()->currentBase());
        QCOMPARE(int(editor()->currentBase()->objectType()), baseType);
        QCOMPARE(editor()->currentPage() ? editor()->currentPage()->path() : QString(), page);
        // Without a current page the container falls back to the magazine. The casts give both
        // branches of the conditional the same type.
        QCOMPARE(editor()->currentPagesContainer(),
                 editor()->currentPage() ? static_cast<CPagesContainer*>(editor()->currentPage())
                                         : static_cast<CPagesContainer*>(editor()->magazine()));
        // For a page or the project both this pointer and the group pointer must be null.
        QCOMPARE(editor()->currentBlock() != nullptr, baseType == 3);
        QCOMPARE(editor()->currentGroup() != nullptr, baseType == 2);
        QCOMPARE(treeSelection(), treeRows);
        QVERIFY(selectedSpy.count() >= 1);
    }

    void projectButtonPath()
    {
        auto* button = editor()->findChild<QAbstractButton*>(QStringLiteral("pushButtonProject"));
        // Path "-1" makes the magazine current and stays in the list as given, unlike "7 7" in
        // selection_data.
        QVERIFY(editor()->setCurrentPath(QStringLiteral("-1")));
        QCOMPARE(editor()->currentBase(), static_cast<CBase*>(editor()->magazine()));
        QCOMPARE(editor()->currentPagesContainer(), static_cast<CPagesContainer*>(editor()->magazine()));
        QVERIFY(!editor()->currentPage());
        QCOMPARE(editor()->selectedPaths(), QStringList{"-1"});
        // No tree row is selected while the path list holds "-1", so the tree's empty selection
        // must not replace that list.
        QVERIFY(treeSelection().isEmpty());
        QVERIFY(editor()->selectedPageItemPaths().isEmpty());
        QVERIFY(button->isChecked());
        QVERIFY(editor()->isProjectSelected());
        editor()->setSelectedPath(QStringLiteral("1 0"));
        QVERIFY(!button->isChecked());
        QVERIFY(!editor()->isProjectSelected());
    }

    void nestedBlockSwitchesGroupsOutsideIn()
    {
        auto* g1 = qobject_cast<CBlockGroup*>(at(QStringLiteral("1 1")));
        auto* g2 = qobject_cast<CBlockGroup*>(at(QStringLiteral("1 1 0")));
        // A second child in each group, shown first, so that both groups have to switch.
        SelectionFixture::addBlock(g2, CBlock::DelegateArticle, "X");
        // The new block stands behind "B" at index 1. Moving it to 0 pushes "B" to index 1.
        g2->insertChild(g2->takeChild(1), 0);
        SelectionFixture::addBlock(g1, CBlock::DelegateArticle, "Y");
        // In the same way the inner group moves from 0 to 1, which turns the path of "B" from "1 1
        // 0 0" into "1 1 1 1".
        g1->insertChild(g1->takeChild(1), 0);
        editor()->contentModel()->reset();
        // The selection must have settled at "0" after the reset before the next one is tested.
        QTRY_COMPARE(editor()->selectedPaths(), QStringList{"0"});
        // Both groups start at their new first child, so going to index 1 is a real change that
        // emits the signal.
        g1->setCurrentGroupIndex(0);
        g2->setCurrentGroupIndex(0);

        QStringList order;
        // The lambda writes to a local list by reference, while the test object used as context
        // lives on. Both connections therefore have to be cut before the list goes away.
        connect(g1, &CBlockGroup::currentGroupIndexChanged, this, [&order](int i) { order << QStringLiteral("G1 %1").arg(i); });
        connect(g2, &CBlockGroup::currentGroupIndexChanged, this, [&order](int i) { order << QStringLiteral("G2 %1").arg(i); });
        editor()->setSelectedPath(QStringLiteral("1 1 1 1"));
        QCOMPARE(editor()->currentBlock()->title(), QStringLiteral("B"));
        disconnect(g1, nullptr, this, nullptr);
        disconnect(g2, nullptr, this, nullptr);
        QCOMPARE(order, (QStringList{"G1 1", "G2 1"}));
        // Just the outermost group gets the child mark, the same rule that expectedMarks()
        // applies.
        QVERIFY(g1->isChildIsSelected());
        QVERIFY(!g2->isChildIsSelected());
        QVERIFY(qobject_cast<CPageItem*>(at(QStringLiteral("1 1 1 1")))->isSelected());
        QVERIFY(!qobject_cast<CPageItem*>(at(QStringLiteral("1 0")))->isSelected());
    }

    void marksFollowEachSelection_data()
    {
        // In steps, "|" separates successive selections and "," the paths within one.
        QTest::addColumn<QString>("steps");
        QTest::newRow("a nested block, then a page") << "1 1 0 0|2";
        // Step one marks "1 1" both as selected and as holding a selected child, step two must
        // remove the first mark and keep the second, and step three removes both.
        QTest::newRow("a group with its own child, then the child, then a block beside it")
            << "1 1,1 1 0 0|1 1 0 0|1 0";
        QTest::newRow("items of several pages, then one of them, then the master page") << "1 0,2 0,10 3|10 3|0";
        QTest::newRow("the same selection twice, then a path of nothing") << "1 1 0|1 1 0|7 7";
    }

    // Each selection leaves exactly its own marks, whatever the selections before it marked.
    void marksFollowEachSelection()
    {
        QFETCH(QString, steps);
        for (const QString& step : steps.split(QLatin1Char('|'))) {
            editor()->setSelectedPaths(step.split(QLatin1Char(',')));
            // All steps of a row run on the same document, so a mark left over from an earlier
            // step shows up here as an extra entry.
            QCOMPARE(marks(), expectedMarks());
        }
    }

    // A copy of a group takes its marks along; the marks after the next selections are still
    // exactly the selection's.
    void marksOfCopiesFollowTheSelection()
    {
        editor()->setSelectedPath(QStringLiteral("1 1 0 0"));
        // The group in between, "1 1 0", has no entry, because the child mark goes to the
        // outermost group alone.
        const QStringList nested{QStringLiteral("1 1 0 0 1 0"), QStringLiteral("1 1 0 1")};
        QCOMPARE(marks(), nested);
        CBase* group = at(QStringLiteral("1 1"));
        // The copy becomes the fourth child of page 1, with the path "1 3", and brings the
        // original's child mark and selected block with it.
        editor()->execCommand(CAddRemoveItemCommand::add({group}, at(QStringLiteral("1")), nullptr));
        QCOMPARE(editor()->magazine()->childAt(1)->childCount(), 4);
        // Compared with the selection that stands now, so the test does not fix what the command
        // itself selects.
        QCOMPARE(marks(), expectedMarks());
        editor()->setSelectedPath(QStringLiteral("1 0"));
        // A stale mark on the original or on the copy would appear as a further entry.
        QCOMPARE(marks(), QStringList{"1 0 1 0"});
        editor()->setSelectedPath(QStringLiteral("1 3 0 0"));
        QCOMPARE(marks(), (QStringList{"1 3 0 0 1 0", "1 3 0 1"}));
        // Undone while the selection lies inside the copy; the marks must then match whatever the
        // editor has selected afterwards.
        editor()->undoStack()->undo();
        QCOMPARE(marks(), expectedMarks());
    }

    void repeatsAndReentry()
    {
        editor()->setSelectedPath(QStringLiteral("2"));
        // From a tree without the row: the tree's view of the selection comes back, once.
        editor()->setSelectedPaths({QStringLiteral("1 0"), QStringLiteral("1 0")});
        // A tree row is either selected or not, so a path given twice comes back from the tree as
        // one entry.
        QCOMPARE(editor()->selectedPaths(), QStringList{"1 0"});
        // The row already selected: the tree does not change, the repeat stays.
        editor()->setSelectedPaths({QStringLiteral("1 0"), QStringLiteral("1 0")});
        QCOMPARE(editor()->selectedPaths(), (QStringList{"1 0", "1 0"}));
        QVERIFY(editor()->isPathSelected(QStringLiteral("1 0")));

        // Adding a path that is already selected and removing one that is not must both stay
        // silent.
        QSignalSpy spy(editor(), &CEditor::selectedPathsChanged);
        editor()->addPathToSelection(QStringLiteral("1 0"));
        QCOMPARE(spy.count(), 0);
        editor()->removePathFromSelection(QStringLiteral("9"));
        QCOMPARE(spy.count(), 0);
        editor()->removePathFromSelection(QStringLiteral("1 0"));
        // The list held "1 0" twice, and no copy of it may remain.
        QVERIFY(!editor()->selectedPaths().contains(QStringLiteral("1 0")));
    }

    void treeClickBecomesSelection()
    {
        const QModelIndex index = editor()->contentModel()->indexByPath(QStringLiteral("2 0"));
        // Rows extends the selection to the whole row, which selectedRows() needs. The checks
        // below do not wait, so the editor has to take over the tree's selection within this call.
        tree()->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCOMPARE(editor()->selectedPaths(), QStringList{"2 0"});
        QCOMPARE(editor()->currentPath(), QStringLiteral("2 0"));
        // select() does not move the current index of a selection model, so it has to be set
        // separately.
        QCOMPARE(tree()->selectionModel()->currentIndex(), index);
    }

    void highlight_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QStringList>("highlighted");
        QTest::addColumn<QStringList>("states"); // "path=state"

        // init() shows page 1, so "0 0" on the master page gets 2 like the rest of page 1, while
        // "2 0" on a page not shown gets 0.
        QTest::newRow("a block on the displayed page: itself, others outside, other pages none")
            << QStringList{"1 0"} << QStringList{"1 0"}
            << QStringList{"1 0=1", "1 1=2", "1 2=2", "0 0=2", "2 0=0"};
        // The highlighted paths run from the block outwards, and their order counts because the
        // lists are compared as they stand.
        QTest::newRow("a nested block: itself, its groups, then the master page's part")
            << QStringList{"1 1 0 0"} << QStringList{"1 1 0 0", "1 1 0", "1 1"}
            << QStringList{"1 1 0 0=1", "1 1 0=1", "1 1=1", "1 0=2", "0 0=2", "2 0=0"};
        // A group also highlights downwards and includes its page "1", which a selected nested
        // block does not.
        QTest::newRow("a group: its subtree and its ancestors")
            << QStringList{"1 1"} << QStringList{"1 1", "1 1 0", "1 1 0 0", "1"}
            << QStringList{"1 1=1", "1 1 0=1", "1 1 0 0=1", "1 0=2", "0 0=2"};
        QTest::newRow("a page alone clears every state")
            << QStringList{"2"} << QStringList() << QStringList{"1 0=0", "0 0=0", "2 0=0", "1 1 0 0=0"};
        // Page 1 is still the one shown, so its items get 2 although the selection is on page 0.
        QTest::newRow("a block on the master page")
            << QStringList{"0 0"} << QStringList{"0 0"} << QStringList{"0 0=1", "1 0=2", "2 0=0"};
    }

    void highlight()
    {
        QFETCH(QStringList, selection);
        QFETCH(QStringList, highlighted);
        QFETCH(QStringList, states);
        editor()->setSelectedPaths(selection);
        QCOMPARE(editor()->highlightedPaths(), highlighted);
        for (const QString& pair : qAsConst(states)) {
            // "1 0=1" splits into the path "1 0" and the state 1; the whole pair is printed on
            // failure to tell which one it was.
            const QStringList parts = pair.split(QLatin1Char('='));
            QVERIFY2(state(parts.at(0)) == parts.at(1).toInt(), qPrintable(pair));
        }
        // The same selection again changes nothing.
        QSignalSpy spy(editor(), &CEditor::highlightedPathsChanged);
        editor()->setSelectedPaths(selection);
        QCOMPARE(spy.count(), 0);
    }

    void highlightedPageOfGroup()
    {
        // The page is highlighted as the ancestor of a selected group, so selecting a block right
        // on the page has to take it out again.
        editor()->setSelectedPath(QStringLiteral("1 1"));
        QVERIFY(editor()->isPathHighlighted(QStringLiteral("1")));
        editor()->setSelectedPath(QStringLiteral("1 0"));
        QVERIFY(!editor()->isPathHighlighted(QStringLiteral("1")));
    }

    void showBlocksClearsAndRestores()
    {
        editor()->setSelectedPath(QStringLiteral("1 1 0 0"));
        // The states go to 0 for the selected block, its outer group, a neighbour and a master
        // page item alike.
        editor()->setBlocksVisibleOnColorDialog(true);
        for (const char* path : {"1 1 0 0", "1 1", "1 0", "0 0"})
            QCOMPARE(state(QLatin1String(path)), 0);
        editor()->setBlocksVisibleOnColorDialog(false);
        // Only the selected item itself, not its enclosing groups.
        QCOMPARE(state(QStringLiteral("1 1 0 0")), 1);
        // After a plain selection of the same block, "1 1" has state 1 (see highlight_data); the
        // restored state is 2.
        QCOMPARE(state(QStringLiteral("1 1")), 2);
        QCOMPARE(state(QStringLiteral("0 0")), 2);
    }

    void undoSelection()
    {
        // Commands name their items by id and the selection uses paths, so the ids are read from
        // the items first.
        const quint32 t1 = at(QStringLiteral("1 0"))->id();
        const quint32 a = at(QStringLiteral("2 0"))->id();
        const quint32 t3 = at(QStringLiteral("1 2"))->id();
        editor()->execCommand(new IdsCommand({t3}));
        QCOMPARE(editor()->selectedPaths(), QStringList{"1 2"});
        editor()->execCommand(new IdsCommand({a, t1}));
        // The order of the ids is kept: a before t1 gives "2 0" before "1 0", not document order.
        QCOMPARE(editor()->selectedPaths(), (QStringList{"2 0", "1 0"}));
        // Each undo goes back to the selection that stood before the command: first "1 2", then
        // the "0" that init() left.
        editor()->undoStack()->undo();
        QCOMPARE(editor()->selectedPaths(), QStringList{"1 2"});
        editor()->undoStack()->undo();
        QCOMPARE(editor()->selectedPaths(), QStringList{"0"});

        // Ids of nothing leave the selection as it is.
        editor()->setSelectedPath(QStringLiteral("2"));
        editor()->execCommand(new IdsCommand({987654u}));
        QCOMPARE(editor()->selectedPaths(), QStringList{"2"});
    }

    void undoSelectionWaitsForReset()
    {
        editor()->execCommand(new IdsCommand({at(QStringLiteral("1 0"))->id()}));
        editor()->setSelectedPath(QStringLiteral("2"));
        editor()->setResetInProgress(true);
        // The cleared command names "1 0", so a reaction to the shrinking stack during the reset
        // would move the selection away from "2".
        editor()->undoStack()->clear();
        QCOMPARE(editor()->selectedPaths(), QStringList{"2"});
        // The editor is shared by all tests, so the flag must be taken back.
        editor()->setResetInProgress(false);
    }

    void delayedSelection()
    {
        editor()->doDelayedSelection(QStringLiteral("1 0"));
        // The later request replaces the earlier one, so "1 0" must not be selected even for a
        // moment.
        editor()->doDelayedSelection(QStringLiteral("2 0"));
        QSignalSpy spy(editor(), &CEditor::selectedPathsChanged);
        QTRY_COMPARE(editor()->selectedPaths(), QStringList{"2 0"});
        // One more round of events lets a leftover request for "1 0" show itself.
        QCoreApplication::processEvents();
        for (const QList<QVariant>& emitted : qAsConst(spy))
            QCOMPARE(emitted.at(0).toStringList(), QStringList{"2 0"});

        editor()->doDelayedSelection(QStringLiteral("1 0"));
        editor()->abortDelayedSelection();
        // Nothing signals that an aborted request did not fire, so a fixed wait has to do.
        QTest::qWait(20);
        QCOMPARE(editor()->selectedPaths(), QStringList{"2 0"});

        // Fired during a model reset: dropped, also afterwards.
        editor()->doDelayedSelection(QStringLiteral("1 2"));
        editor()->contentModel()->setResetInProgress(true);
        QTest::qWait(20);
        editor()->contentModel()->setResetInProgress(false);
        QTest::qWait(20);
        // An inequality, because the end of a reset can itself select something, as
        // resetNullsCurrentObjectsQuietly shows with "0".
        QVERIFY(editor()->selectedPaths() != QStringList{"1 2"});
    }

    void displayedPageFollowsWholePathParts()
    {
        // Page "1" shown while "10 3" is current: "10 3" is not on page "1", so page 1 is selected.
        SelectionFixture::display(10);
        editor()->setSelectedPath(QStringLiteral("10 3"));
        // The string "10 3" begins with "1", so comparing plain prefixes would take it for an item
        // of page 1; whole path parts have to be compared.
        SelectionFixture::display(1);
        QTRY_COMPARE(editor()->selectedPaths(), QStringList{"1"});
        QCOMPARE(editor()->contentModel()->boldBaseId(), at(QStringLiteral("1"))->id());

        // Page "5" shown while "5 0" is current: only the bold mark moves, old page first.
        editor()->setSelectedPath(QStringLiteral("5 0"));
        QList<QModelIndex> fontChanges;
        const QMetaObject::Connection watch = connect(editor()->contentModel(), &QAbstractItemModel::dataChanged, this,
                [&](const QModelIndex& from, const QModelIndex&, const QVector<int>& roles) {
                    // An empty role list, which in Qt means that all roles may have changed, is
                    // not counted here.
                    if (roles.contains(Qt::FontRole))
                        fontChanges << from;
                });
        SelectionFixture::display(5);
        QTest::qWait(20);
        disconnect(watch);
        QCOMPARE(editor()->selectedPaths(), QStringList{"5 0"});
        QCOMPARE(fontChanges.size(), 2);
        // The list holds plain indexes, not persistent ones, so they can be used only while the
        // model's rows stay as they were.
        QCOMPARE(editor()->contentModel()->baseByIndex(fontChanges.at(0))->path(), QStringLiteral("1"));
        QCOMPARE(editor()->contentModel()->baseByIndex(fontChanges.at(1))->path(), QStringLiteral("5"));
    }

    void openPageLeavesTheShownPage()
    {
        SelectionFixture::display(1);
        auto* shownAdaptor = qobject_cast<CPageScriptAdaptor*>(at(QStringLiteral("1"))->scriptAdaptor());
        QVERIFY(shownAdaptor);
        // The leave events come while the old page still shows.
        QList<int> shownAtLeave;
        // String-based connections are resolved at run time; a name that does not match would
        // leave shownAtLeave empty and fail the comparison.
        connect(shownAdaptor, SIGNAL(eventLeaved()), this, SLOT(noteShownPage()));
        // Opens the recording just for openPage. It has to be closed again because the connection
        // lasts longer than the local list.
        m_shownAtLeave = &shownAtLeave;
        QSignalSpy projectLeaves(editor()->magazine()->scriptAdaptor(), SIGNAL(eventLeavedPage()));
        editor()->setSelectedPath(QStringLiteral("2"));
        editor()->openPage();
        m_shownAtLeave = nullptr;
        // Once each: the script engine does not leave the page again when the shown page changes.
        QCOMPARE(shownAtLeave, QList<int>{1});
        QCOMPARE(projectLeaves.count(), 1);
        QCOMPARE(CContentController::m_instance->currentPageNumber(), 2);
        QCOMPARE(editor()->contentModel()->boldBaseId(), at(QStringLiteral("2"))->id());
        QCOMPARE(editor()->magazine()->prevPageNumber(), 1);
        QCOMPARE(editor()->magazine()->prevPageTitle(), QStringLiteral("P1"));

        // The master page is never shown alone.
        editor()->setSelectedPath(QStringLiteral("0"));
        editor()->openPage();
        QCOMPARE(CContentController::m_instance->currentPageNumber(), 2);
    }

    void resetNullsCurrentObjectsQuietly()
    {
        editor()->setSelectedPath(QStringLiteral("1 0"));
        QSignalSpy baseSpy(editor(), &CEditor::currentBaseChanged);
        // Setting the flag nulls the current objects at once, while the container still answers
        // with the magazine.
        editor()->contentModel()->setResetInProgress(true);
        QVERIFY(!editor()->currentBase());
        QVERIFY(!editor()->currentBlock());
        QCOMPARE(editor()->currentPagesContainer(), static_cast<CPagesContainer*>(editor()->magazine()));
        QCOMPARE(baseSpy.count(), 0);
        editor()->contentModel()->setResetInProgress(false);
        // Selecting "0" after the reset sets a current base again, and only now may
        // currentBaseChanged be emitted.
        QTRY_COMPARE(editor()->selectedPaths(), QStringList{"0"});
        QVERIFY(baseSpy.count() >= 1);
        QCOMPARE(editor()->previewWidth(), editor()->magazine()->width());
    }

    void rowRemovalSelectsTheFirstPage()
    {
        editor()->setSelectedPath(QStringLiteral("2 0"));
        QStringList seenBeforeRemoval;
        // Qt calls slots in the order they were connected, so this late handler sees the selection
        // after earlier listeners have reacted, while the row still exists.
        const QMetaObject::Connection watch =
            connect(editor()->contentModel(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    [&] { seenBeforeRemoval = editor()->selectedPaths(); });
        // Row 0 below page "2" is the selected item "2 0" itself.
        editor()->contentModel()->removeRows(0, 1, editor()->contentModel()->indexByPath(QStringLiteral("2")));
        disconnect(watch);
        QCOMPARE(seenBeforeRemoval, QStringList{"0"});
    }

    void dropZoneFollowsCurrentPage()
    {
        auto* dropZone = editor()->findChild<QWidget*>(QStringLiteral("dndWidget"));
        editor()->setSelectedPath(QStringLiteral("1 0"));
        QVERIFY(dropZone->isEnabled());
        // With "-1" there is no current page, and the drop zone depends on having one.
        editor()->setCurrentPath(QStringLiteral("-1"));
        QVERIFY(!dropZone->isEnabled());
    }
};

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
