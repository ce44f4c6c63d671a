/*
 * Checks the tree item by itself, without files or threads: which fields each kind of item
 * accepts, how items move between parents, what deletion takes along and how blocks are counted.
 * Each data row carries a small function that builds a tree, changes it and returns text, and one
 * test method runs them and compares. Roots live on the stack and own the items created below
 * them.
 */
#include "CDataBlockTreeItem.h"

#include <QLoggingCategory>
#include <QtTest>

#include <functional>

namespace {

using Item = CDataBlockTreeItem;

// Creating the item with a parent already lists it there, so the returned pointer is for further
// use only and must not be deleted as well, unless the test is about deletion.
Item* page(Item* parent, const QString& path)
{
    auto* item = new Item(Item::Page, parent);
    item->setPath(path);
    return item;
}

// The audio delegate is set so that the tree lines have a fixed word to print, as in "_audio a".
Item* block(Item* parent, const QString& path)
{
    auto* item = new Item(Item::Block, parent);
    item->setPath(path);
    item->setDelegate(CBlock::DelegateAudio);
    return item;
}

// Writes nine fields in a fixed order, with flags as 0 or 1. In "2|0|||||29|0|0" a block (2)
// without a file kind (0) has empty title, path, hash and link, then delegate 29, not multi-file,
// not existing. The four strings go into one arg() call, so a percent sign in one of them is not
// taken for a marker.
QString fields(const Item* item)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
        .arg(int(item->type()))
        .arg(int(item->dataType()))
        .arg(item->title(), item->path(), QString::fromLatin1(item->pathHash()), item->link())
        .arg(int(item->delegate()))
        .arg(item->multiFile())
        .arg(item->exists());
}

QString text(const Item& root) { return treeLines(&root).join(QLatin1Char(',')); }

using Case = std::function<QString()>;

} // namespace

// Allows the function type as a QTest column, so that a row can carry its own steps.
Q_DECLARE_METATYPE(Case)

class TestDataBlockTreeItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The lines this test expects are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("quillora.editor.import.debug=true"));
    }

    void tree_data()
    {
        QTest::addColumn<Case>("run");
        QTest::addColumn<QString>("expected");

        QTest::newRow("a new item starts empty with widget kind 29") << Case([] {
            Item item(Item::Block, nullptr);
            return fields(&item) + (item.parent() ? "+parent" : "");
        }) << "2|0|||||29|0|0";
        QTest::newRow("the root keeps no title and no path") << Case([] {
            Item root(Item::Root, nullptr);
            root.setTitle("t");
            root.setPath("p");
            return fields(&root);
        }) << "0|0|||||29|0|0";
        // The delegate, link, hash and multi-file flag are dropped without notice, while the title
        // and the data type 2 stay.
        QTest::newRow("a page carries no block data but takes a file kind") << Case([] {
            Item item(Item::Page, nullptr);
            item.setDelegate(CBlock::DelegateVideo);
            item.setLink("l");
            item.setPathHash("h");
            item.setMultiFile(true);
            item.setDataType(CDataType::Image);
            item.setTitle("t");
            return fields(&item);
        }) << "1|2|t||||29|0|0";
        QTest::newRow("setParent to the current parent keeps the order") << Case([] {
            Item root(Item::Root, nullptr);
            Item* a = block(&root, "a");
            block(&root, "b");
            a->setParent(&root);
            return text(root);
        }) << "root,_audio a,_audio b";
        QTest::newRow("setParent moves the item to the end of the new parent") << Case([] {
            Item root(Item::Root, nullptr);
            Item* p = page(&root, "p");
            block(p, "x");
            Item* a = block(&root, "a");
            a->setParent(p);
            return text(root);
        }) << "root,_page p,__audio x,__audio a";
        QTest::newRow("addChild of a child changes nothing") << Case([] {
            Item root(Item::Root, nullptr);
            Item* a = block(&root, "a");
            block(&root, "b");
            root.addChild(a);
            return text(root);
        }) << "root,_audio a,_audio b";
        // The destructor has to take the page out of the root's list. Otherwise the root would
        // print, and later delete, an item that is gone.
        QTest::newRow("deleting a page takes its subtree and leaves its parent") << Case([] {
            Item root(Item::Root, nullptr);
            Item* p = page(&root, "p");
            block(page(p, "q"), "x");
            block(p, "y");
            block(&root, "z");
            delete p;
            return text(root);
        }) << "root,_audio z";
        // The root has only a page as direct child, so 0, but x and y lie below it, so 2. A block
        // without children gives 0, and page p counts y but not x, which is one level deeper, so
        // 1.
        QTest::newRow("counting blocks: direct, recursive, on a block") << Case([] {
            Item root(Item::Root, nullptr);
            Item* p = page(&root, "p");
            block(page(p, "q"), "x");
            Item* y = block(p, "y");
            return QStringLiteral("%1 %2 %3 %4")
                .arg(root.childrenBlocksCount(false))
                .arg(root.childrenBlocksCount(true))
                .arg(y->childrenBlocksCount(true))
                .arg(p->childrenBlocksCount(false));
        }) << "0 2 0 1";
        QTest::newRow("setType to the same kind keeps every field") << Case([] {
            Item item(Item::Block, nullptr);
            item.setTitle("t");
            item.setLink("l");
            item.setType(Item::Block);
            return fields(&item);
        }) << "2|0|t|||l|29|0|0";
        // The delegate set by block() falls back to 29 and the path is emptied too. The last 1 is
        // the number of children that remain.
        QTest::newRow("setType to another kind clears the data and keeps the children") << Case([] {
            Item root(Item::Root, nullptr);
            Item* b = block(&root, "b");
            b->setTitle("t");
            b->setDataType(CDataType::Audio);
            b->setExists(true);
            block(b, "c");
            b->setType(Item::Page);
            return fields(b) + QStringLiteral(" %1").arg(b->children().size());
        }) << "1|0|||||29|0|0 1";
        QTest::newRow("a child made with a parent is listed once") << Case([] {
            Item root(Item::Root, nullptr);
            Item* a = block(&root, "a");
            root.addChild(a);
            a->setParent(&root);
            return QString::number(root.children().size());
        }) << "1";
    }

    void tree()
    {
        QFETCH(Case, run);
        QFETCH(QString, expected);
        QCOMPARE(run(), expected);
    }

    // The given prefix comes first and one underscore is added per level. The paths are printed in
    // full.
    void printTreeWritesOneLinePerItem()
    {
        Item root(Item::Root, nullptr);
        block(page(&root, "/p"), "/p/a.mp3");
        QTest::ignoreMessage(QtDebugMsg, ">root");
        QTest::ignoreMessage(QtDebugMsg, ">_page /p");
        QTest::ignoreMessage(QtDebugMsg, ">__audio /p/a.mp3");
        printTree(&root, QStringLiteral(">"));
    }
};

QTEST_GUILESS_MAIN(TestDataBlockTreeItem)
#include "tst_datablocktreeitem.moc"
