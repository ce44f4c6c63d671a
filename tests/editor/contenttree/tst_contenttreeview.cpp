/*
 * Sends real mouse and key events to a shown tree and checks what they change: item visibility,
 * the undo stack, the selection, the view's signals and the title editor. Click positions are
 * computed from the style and the row's rectangle, so the window has to be exposed first. The last
 * two tests need no tree: one checks the context menu's entries, the other that icons come from
 * QPixmapCache.
 */
#include "CContentTreeMenu.h"
#include "CContentTreeView.h"
#include "CIconProvider.h"
#include "ContentTreeFixture.h"

#include <QAction>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QtTest>

using Fixture = ContentTreeFixture;

namespace {

// The point of a mouse action: `element` of a button laid over the index's row, moved right.
QPoint pointIn(const QTreeView& view, const QModelIndex& index, QStyle::SubElement element, int shift)
{
    // The button takes the row's rectangle in viewport coordinates, so the result can be passed
    // straight to a click on the viewport. The shift is in pixels and is applied before the centre
    // is taken.
    QStyleOptionButton option;
    option.initFrom(view.viewport());
    option.rect = view.visualRect(index);
    return view.style()->subElementRect(element, &option, nullptr).translated(shift, 0).center();
}

// The check box the tree's delegate draws in the index's row.
QPoint checkBoxOf(const QTreeView& view, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.initFrom(view.viewport());
    option.rect = view.visualRect(index);
    // Without this feature flag the style lays out the row with no check box, and the rectangle
    // asked for below would be empty.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    return view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view).center();
}

// A double click as the window system delivers it: press, release, then the double click.
void doubleClick(QWidget* widget, const QPoint& pos)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

// Shows a view on the fixture's model. The fixture must be declared first so that it outlives the
// view. The constructor does not wait for the window, so a test calls qWaitForWindowExposed()
// before it clicks.
struct ShownTree
{
    explicit ShownTree(Fixture& f)
    {
        view.setModel(f.model.get());
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.setHeaderHidden(true);
        view.resize(320, 400);
        // Rows under a collapsed parent have an empty visualRect(), and a click aimed at them
        // would land elsewhere.
        view.expandAll();
        view.show();
    }
    // Replaces the selection through the selection model, with no mouse event and without moving
    // the current index.
    void select(const QStringList& paths, Fixture& f)
    {
        view.selectionModel()->clearSelection();
        for (const QString& path : paths)
            view.selectionModel()->select(f.model->indexByPath(path), QItemSelectionModel::Select);
    }
    CContentTreeView view;
};

} // namespace

class tst_ContentTreeView : public QObject
{
    Q_OBJECT

private slots:
    void boxClickOnASelectionIsOneStep_data();
    void boxClickOnASelectionIsOneStep();
    void boxClickOnTheOnlySelectedRowTogglesIt();
    void clicksOnEmptySpaceUnselect();
    void doubleClickEditsTheTitleOrOpensThePage();
    void menuEntries();
    void iconsAreLoadedOnce();
};

// The clicked row decides the new state for the whole selection. Block "1 0" starts visible and "1
// 2" hidden, so a click on the first turns both to false and a click on the second turns both to
// true.
void tst_ContentTreeView::boxClickOnASelectionIsOneStep_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("visibleAfter");
    QTest::newRow("on the visible block hides both") << "1 0" << false;
    QTest::newRow("on the hidden block shows both") << "1 2" << true;
}

void tst_ContentTreeView::boxClickOnASelectionIsOneStep()
{
    QFETCH(QString, clicked);
    QFETCH(bool, visibleAfter);
    Fixture f;
    auto* t1 = qobject_cast<CPageItem*>(f.byTitle("T1"));
    auto* t3 = qobject_cast<CPageItem*>(f.byTitle("T3"));
    // Set directly on the item, which adds nothing to the undo stack; the count of 1 below is
    // therefore the click's alone.
    t3->setVisible(false);
    ShownTree tree(f);
    QVERIFY(QTest::qWaitForWindowExposed(&tree.view));
    // The page is selected as well, though its row has no check box, to show that a mixed
    // selection does not stop the change.
    tree.select({"1 0", "1 2", "1"}, f);
    const QModelIndex index = f.model->indexByPath(clicked);
    QTest::mouseClick(tree.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      pointIn(tree.view, index, QStyle::SE_CheckBoxClickRect, 6));
    // Two blocks are covered but only one command is pushed, so a single undo takes back the whole
    // click.
    QCOMPARE(f.editor.stack.count(), 1);
    QCOMPARE(f.editor.stack.text(0), QStringLiteral("Set items visible"));
    QCOMPARE(t1->isVisible(), visibleAfter);
    QCOMPARE(t3->isVisible(), visibleAfter);
    // A plain click on a row in extended selection would reduce the selection to that row; a click
    // on the box must leave all three selected.
    QCOMPARE(tree.view.selectionModel()->selectedIndexes().size(), 3);
    f.editor.stack.undo();
    // Undo brings back each block's own earlier state, one visible and one hidden, not one common
    // value.
    QVERIFY(t1->isVisible());
    QVERIFY(!t3->isVisible());
}

void tst_ContentTreeView::boxClickOnTheOnlySelectedRowTogglesIt()
{
    Fixture f;
    auto* t1 = qobject_cast<CPageItem*>(f.byTitle("T1"));
    ShownTree tree(f);
    QVERIFY(QTest::qWaitForWindowExposed(&tree.view));
    const QModelIndex index = f.model->indexByPath("1 0");
    tree.select({"1 0"}, f);
    // Aims at the box as the delegate lays it out, where the test above uses a check box laid over
    // the row and shifted by 6 pixels.
    QTest::mouseClick(tree.view.viewport(), Qt::LeftButton, Qt::NoModifier, checkBoxOf(tree.view, index));
    QCOMPARE(f.editor.stack.count(), 1);
    QVERIFY(!t1->isVisible());
    // A block outside the selection keeps its state.
    QVERIFY(f.byTitle("T3") && qobject_cast<CPageItem*>(f.byTitle("T3"))->isVisible());
}

void tst_ContentTreeView::clicksOnEmptySpaceUnselect()
{
    Fixture f;
    ShownTree tree(f);
    QVERIFY(QTest::qWaitForWindowExposed(&tree.view));
    QSignalSpy unselect(&tree.view, &CContentTreeView::unselect);
    // Five pixels above the viewport's bottom edge; the 400 pixel high window leaves this area
    // below the last row.
    const QPoint below(20, tree.view.viewport()->height() - 5);
    QTest::mouseClick(tree.view.viewport(), Qt::LeftButton, Qt::NoModifier, below);
    QCOMPARE(unselect.count(), 1);
    doubleClick(tree.view.viewport(), below);
    // The helper sends a single click first, which alone raises the count from 1 to 2. Whether the
    // double click adds another is left open.
    QVERIFY(unselect.count() >= 2);
}

void tst_ContentTreeView::doubleClickEditsTheTitleOrOpensThePage()
{
    Fixture f;
    ShownTree tree(f);
    QVERIFY(QTest::qWaitForWindowExposed(&tree.view));
    QSignalSpy open(&tree.view, &CContentTreeView::openPage);
    const QModelIndex page = f.model->indexByPath("2");
    tree.select({"2"}, f);
    // The shift of 36 pixels carries the point past the icon and onto the title.
    doubleClick(tree.view.viewport(), pointIn(tree.view, page, QStyle::SE_PushButtonContents, 36));
    // indexWidget() also returns an open item editor, so non-null means the title is being edited.
    QWidget* editor = tree.view.indexWidget(page);
    QVERIFY(editor);
    QCOMPARE(open.count(), 0);
    QTest::keyClick(editor, Qt::Key_Escape);
    // The editor may go away only after control returns to the event loop, so this check repeats
    // while events are processed.
    QTRY_VERIFY(!tree.view.indexWidget(page));
    // The icon: left of the title.
    tree.select({"2"}, f);
    doubleClick(tree.view.viewport(), tree.view.visualRect(page).topLeft() + QPoint(3, 3));
    QCOMPARE(open.count(), 1);
    QVERIFY(!tree.view.indexWidget(page));
    // The master page's title is not editable.
    const QModelIndex master = f.model->indexByPath("0");
    tree.select({"0"}, f);
    doubleClick(tree.view.viewport(), pointIn(tree.view, master, QStyle::SE_PushButtonContents, 36));
    QVERIFY(!tree.view.indexWidget(master));
    // Still 1 from the icon click: a double click on a title that cannot be edited does not fall
    // back to opening the page.
    QCOMPARE(open.count(), 1);
}

void tst_ContentTreeView::menuEntries()
{
    Fixture f;
    CContentTreeMenu menu;
    QStringList texts;
    for (QAction* action : menu.actions()) {
        // Separators are actions too and would add entries to the list compared below.
        if (!action->isSeparator())
            texts << action->text();
    }
    QCOMPARE(texts, (QStringList{"Open page", "Add page", "Add group", "Group blocks", "Copy item",
                                 "Paste item into selected", "Delete item", "Duplicate item", "Copy style",
                                 "Paste style", "Insert action", "On Press", "Convert"}));
    QStringList names;
    for (QAction* action : menu.onPressActions())
        names << action->objectName();
    QCOMPARE(names, (QStringList{"more", "expand", "shrink", "fadeout"}));
    QStringList convert;
    for (QAction* action : menu.convertActions())
        convert << action->text();
    QCOMPARE(convert, (QStringList{"Form", "Image", "Video", "Text", "Web", "Diorama", "Audio", "Animation",
                                   "Camera", "YouTube", "GoogleMap", "3D"}));
    QCOMPARE(menu.style(), qApp->style());
    // The same menu is shown for two items in turn, so visibility has to be set again on each
    // showMenu(): the delete entry is hidden for the magazine base and comes back for a block.
    menu.showMenu(QPoint(10, 10), f.project->magazineBase());
    QVERIFY(!menu.deleteItemAction()->isVisible());
    menu.hide();
    menu.showMenu(QPoint(10, 10), f.byTitle("T1"));
    QVERIFY(menu.deleteItemAction()->isVisible());
    menu.hide();
}

void tst_ContentTreeView::iconsAreLoadedOnce()
{
    // Starts from an empty cache, so the first request has to load the icon and later ones can be
    // compared with it.
    QPixmapCache::clear();
    QCOMPARE(CIconProvider::getIconUrl(CIconProvider::ScriptIcon), QStringLiteral("://resources/designer/tree_script.png"));
    QCOMPARE(CIconProvider::getIconUrl(CIconProvider::QmlIcon), QStringLiteral("://resources/designer/tree_qml.png"));
    const QPixmap first = CIconProvider::getIcon(CIconProvider::ScriptIcon, QSize(16, 16));
    QVERIFY(!first.isNull());
    // Copies of one pixmap share a cacheKey(), while a fresh load gets a new one, so equal keys
    // prove that nothing was loaded again.
    QCOMPARE(CIconProvider::getIcon(CIconProvider::ScriptIcon, QSize(16, 16)).cacheKey(), first.cacheKey());
    QVERIFY(CIconProvider::getIcon(CIconProvider::ScriptIcon, QSize(28, 16)).cacheKey() != first.cacheKey());
    QPixmap planted(3, 3);
    planted.fill(Qt::red);
    // Plants a 3x3 pixmap under the key the provider builds from icon number and size. Getting it
    // back for a 20x20 request shows that the cache is asked first and a hit is returned unscaled.
    QPixmapCache::insert(QStringLiteral("DesignerIcon1-20x20"), planted);
    QCOMPARE(CIconProvider::getIcon(CIconProvider::QmlIcon, QSize(20, 20)).cacheKey(), planted.cacheKey());
    // Icons asked for by file name use the name itself in the key. The planted entry answers the
    // request, so no such file is needed.
    QPixmapCache::insert(QStringLiteral("some.png-8x8"), planted);
    QCOMPARE(CIconProvider::getIcon(QStringLiteral("some.png"), QSize(8, 8)).cacheKey(), planted.cacheKey());
}

QTEST_MAIN(tst_ContentTreeView)
#include "tst_contenttreeview.moc"
