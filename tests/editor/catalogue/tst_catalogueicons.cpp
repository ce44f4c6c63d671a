/*
 * Checks the small icons that the catalogue builds for project, page, group and block objects,
 * from the choice of file to the finished pixmap. Some tests put objects into a short-lived
 * CProject and ask for their icon; others pass an icon file and flags straight to buildIconForBase
 * and inspect the pixels. The drawing tests share one geometry: the requested size plus a margin
 * on each side, the object icon square at the right end, marks in the space to its left.
 * initTestCase writes the solid icon that the placement test loads, so it has to succeed first.
 */
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CIconProvider.h"
#include "CIntrospection.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptEntry.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QtTest>

// Tree icons of document objects: resource paths, marks, drawing and caching.
namespace {

using Icons = CIntrospection::ExtraBaseIcons;
using Icon = CIntrospection::ExtraBaseIcon;

// A real icon from the designer resources for the tests that compare whole pictures; where exact
// coverage matters, the solid square in m_solidIcon is used instead.
const QString kGalleryIcon = QStringLiteral(":/resources/designer/blockstree12/gallery.svg");

// The rectangle covered by pixels that are not fully transparent.
QRect opaqueBounds(const QImage& image, const QRect& area)
{
    // Starts as a null rectangle, which adds nothing when united with a pixel, so an area without
    // visible pixels returns an empty rectangle. The area has to lie inside the image, as each
    // pixel in it is read.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Equal up to the rounding of smooth scaling, which may differ by one step between positions.
bool nearlyEqual(const QImage& a, const QImage& b)
{
    // Besides being a difference in itself, another size would make the loops below read outside
    // b.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // Each channel is judged on its own with a tolerance of 2: a red of 100 matches 102
            // but not 103. Differences do not add up over the channels or over the picture.
            if (qAbs(qAlpha(p) - qAlpha(q)) > 2 || qAbs(qRed(p) - qRed(q)) > 2 || qAbs(qGreen(p) - qGreen(q)) > 2 ||
                qAbs(qBlue(p) - qBlue(q)) > 2)
                return false;
        }
    }
    return true;
}

// Brings a pixmap into one fixed format, because QImage's equality also compares formats and the
// pixel checks need an alpha channel that is not premultiplied into the colours.
QImage imageOf(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class tst_CatalogueIcons : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests and skips them if it fails, so they may rely
    // on m_solidIcon.
    void initTestCase();
    void iconPaths_data();
    void iconPaths();
    void everyNamedIconExists();
    void extraFlags_data();
    void extraFlags();
    void objectIconPlacement_data();
    void objectIconPlacement();
    void nothingDrawnOutside_data();
    void nothingDrawnOutside();
    void marks();
    void cacheKeepsMargins();

private:
    // Removes the directory and solid.png in it when the test object is destroyed; the path in
    // m_solidIcon is good only for that long.
    QTemporaryDir m_dir;
    QString m_solidIcon;
};

void tst_CatalogueIcons::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Opaque in every pixel, so that any transparent pixel found later inside the icon's square
    // comes from the drawing and not from the source picture.
    QImage solid(32, 32, QImage::Format_ARGB32);
    solid.fill(QColor(Qt::red));
    m_solidIcon = m_dir.filePath(QStringLiteral("solid.png"));
    QVERIFY(solid.save(m_solidIcon));
}

void tst_CatalogueIcons::iconPaths_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("value"); // layout of a group, widget kind of a block, static flags of a page
    QTest::addColumn<QString>("path");

    QTest::newRow("project") << "project" << 0 << ":/resources/designer/inspector/cellphone.svg";
    QTest::newRow("page") << "page" << 0 << ":/resources/designer/tree/tree_page.svg";
    QTest::newRow("static page") << "page" << 1 << ":/resources/designer/tree/tree_page_static.svg";
    QTest::newRow("soft static page") << "page" << 2 << ":/resources/designer/tree/tree_page_static.svg";
    QTest::newRow("group absolute") << "group" << 0 << ":/resources/designer/tree/tree_group.svg";
    QTest::newRow("group layout 1") << "group" << 1 << ":/resources/designer/tree/tree_group_stack.svg";
    QTest::newRow("group layout 2") << "group" << 2 << ":/resources/designer/tree/tree_group_grid.svg";
    QTest::newRow("group layout 3") << "group" << 3 << ":/resources/designer/tree/tree_group_list.svg";
    QTest::newRow("group layout 4") << "group" << 4 << ":/resources/designer/tree/tree_group_infinite.svg";
    QTest::newRow("text block") << "block" << 0 << ":/resources/designer/blockstree12/article.svg";
    QTest::newRow("purchase block") << "block" << 26 << ":/resources/designer/blockstree12/purchase.svg";
    // Leaves the object pointer null and expects an empty path, which also makes iconPaths expect
    // a null pixmap.
    QTest::newRow("no object") << "none" << 0 << QString();
}

void tst_CatalogueIcons::iconPaths()
{
    QFETCH(QString, object);
    QFETCH(int, value);
    QFETCH(QString, path);
    CProject project(nullptr, false);
    auto* page = new CPage(QStringLiteral("P"));
    project.magazine()->insertChild(page, -1);
    // Stays null for the "none" row; the other rows point it at an object in the project above.
    const CBase* base = nullptr;
    if (object == QLatin1String("project")) {
        base = project.magazine();
    } else if (object == QLatin1String("page")) {
        // One number drives two flags: 0 clears both, 1 sets only the first and 2 only the second,
        // so each flag is seen to select the static icon by itself.
        page->setIsStatic(value == 1);
        page->setIsSoftStatic(value == 2);
        base = page;
    } else if (object == QLatin1String("group")) {
        auto* group = new CBlockGroup(page);
        group->setGroupLayout(value);
        base = group;
    } else if (object == QLatin1String("block")) {
        base = new CBlock(CBlock::DelegateEnum(value), page);
    }
    QCOMPARE(CIntrospection::urlForBaseIcon(base), path);
    // Ties the two functions together: a pixmap is expected exactly when there is a path to draw
    // it from.
    QCOMPARE(CIntrospection::getIconForBase(base, QSize(28, 16), 1).isNull(), path.isEmpty());
}

// The icons the catalogue rows name, the tree icons of every object and the two marks are
// all in the designer resources and can be drawn.
void tst_CatalogueIcons::everyNamedIconExists()
{
    // Comes before the first lookup of a ":/" path, since QFile finds such paths only once their
    // resources are registered.
    CIconProvider::ensureResources();
    // A set, so an icon named by many catalogue rows counts once and the total below is a number
    // of distinct files.
    QSet<QString> paths;
    for (const CIntrospectionProperty& row : CIntrospection::getPropertiesInfo(CScriptObjectSpec(CEnums::ObjectTypeAny, CEnums::SubObjectAny)))
        paths.insert(row.icon);
    CProject project(nullptr, false);
    auto* page = new CPage(QStringLiteral("P"));
    project.magazine()->insertChild(page, -1);
    // Covers block kinds 0 to 26. A further kind with its own icon needs both this bound and the
    // first term of the total raised.
    for (int kind = 0; kind <= 26; ++kind)
        paths.insert(CIntrospection::urlForBaseIcon(new CBlock(CBlock::DelegateEnum(kind), page)));
    for (const char* name : {"tree_master_page", "tree_page", "tree_page_static", "tree_page_disabled",
                             "tree_page_disabled_static", "tree_group", "tree_group_list", "tree_group_stack",
                             "tree_group_grid", "tree_group_infinite"})
        paths.insert(QStringLiteral(":/resources/designer/tree/%1.svg").arg(QLatin1String(name)));
    paths.insert(CIntrospection::urlForBaseIcon(project.magazine()));
    // 27 for the block kinds, 10 for the tree names listed above and 1 for the project leave 14
    // for the catalogue rows, 52 in all. A path shared by two of these sources would lower the
    // sum, and an icon new to the rows would raise it.
    QCOMPARE(paths.size(), 27 + 14 + 10 + 1);
    for (const QString& path : qAsConst(paths)) {
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QVERIFY2(!CIconProvider::getIcon(path, QSize(16, 16)).isNull(), qPrintable(path));
    }
    QVERIFY(!CIconProvider::getIcon(CIconProvider::ScriptIcon, QSize(12, 12)).isNull());
    QVERIFY(!CIconProvider::getIcon(CIconProvider::QmlIcon, QSize(12, 12)).isNull());
    // The counterpart of the checks above: a missing file gives a null pixmap, so a non-null one
    // does show that the icon was found and drawn.
    QVERIFY(CIconProvider::getIcon(QStringLiteral(":/resources/designer/none.svg"), QSize(16, 16)).isNull());
}

void tst_CatalogueIcons::extraFlags_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<bool>("scripts");
    QTest::addColumn<bool>("userQml");
    QTest::addColumn<bool>("database");
    QTest::addColumn<int>("flags");

    // The expected numbers combine as bits: 1 for scripts, 2 for a database, and 3 for user QML or
    // for scripts together with a database. The project gets 0 even with scripts and user QML set.
    QTest::newRow("project with scripts") << "project" << true << true << false << 0;
    QTest::newRow("plain page") << "page" << false << false << false << 0;
    QTest::newRow("page with scripts") << "page" << true << false << false << 1;
    QTest::newRow("page with user QML") << "page" << false << true << false << 3;
    QTest::newRow("group with both") << "group" << true << true << false << 3;
    QTest::newRow("block with database") << "block" << false << false << true << 2;
    QTest::newRow("block with scripts and database") << "block" << true << false << true << 3;
    QTest::newRow("block with scripts") << "block" << true << false << false << 1;
}

void tst_CatalogueIcons::extraFlags()
{
    QFETCH(QString, object);
    QFETCH(bool, scripts);
    QFETCH(bool, userQml);
    QFETCH(bool, database);
    QFETCH(int, flags);
    CProject project(nullptr, false);
    auto* page = new CPage(QStringLiteral("P"));
    project.magazine()->insertChild(page, -1);
    CBase* base = project.magazine();
    if (object == QLatin1String("page"))
        base = page;
    else if (object == QLatin1String("group"))
        base = new CBlockGroup(page);
    else if (object == QLatin1String("block"))
        base = new CBlock(CBlock::DelegateTable, page);
    // An entry with default contents is enough; the flag depends on there being an entry, not on
    // what it holds.
    if (scripts)
        base->scriptAdaptor()->addEntry(CScriptEntry());
    if (userQml)
        base->setUserQml(QStringLiteral("Item {}"));
    // The cast is valid only for the "block" rows, so a data row may set the database column for
    // no other object.
    if (database)
        static_cast<CBlock*>(base)->setDatabase(QStringLiteral("people"));
    QCOMPARE(int(CIntrospection::getBaseIconExtraFlags(base)), flags);
}

void tst_CatalogueIcons::objectIconPlacement_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QRect>("icon");

    QTest::newRow("script editors 16x16") << QSize(16, 16) << 1 << QRect(1, 1, 16, 16);
    // The icon's left edge is margin + width - height: 1 + 28 - 16 = 13 here, and 14 with a margin
    // of 2. Its top edge is the margin and its side is the height.
    QTest::newRow("tree 28x16") << QSize(28, 16) << 1 << QRect(13, 1, 16, 16);
    QTest::newRow("tree 28x16, margin 2") << QSize(28, 16) << 2 << QRect(14, 2, 16, 16);
    QTest::newRow("no margin") << QSize(16, 16) << 0 << QRect(0, 0, 16, 16);
}

// The object icon keeps all its pixels: a solid icon covers exactly h x h at the right end.
void tst_CatalogueIcons::objectIconPlacement()
{
    QFETCH(QSize, size);
    QFETCH(int, margin);
    QFETCH(QRect, icon);
    const QImage image = imageOf(CIntrospection::buildIconForBase(m_solidIcon, size, margin, Icons()));
    // The margin is added on both sides: 28 x 16 with a margin of 1 gives 30 x 18.
    QCOMPARE(image.size(), size + QSize(2 * margin, 2 * margin));
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    QCOMPARE(opaqueBounds(image, image.rect()), icon);
    // The bounds alone would also fit a square with holes or faded edges, so every pixel inside
    // has to be fully opaque as well.
    for (int y = icon.top(); y <= icon.bottom(); ++y) {
        for (int x = icon.left(); x <= icon.right(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 255);
    }
}

void tst_CatalogueIcons::nothingDrawnOutside_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("flags");

    // The width left of the object icon is width minus height: 0, 12, 4, 24 and 12 pixels. The
    // sizes thus cover no room, little room and ample room for marks, each with all four flag
    // values.
    const QList<QSize> sizes = {QSize(16, 16), QSize(28, 16), QSize(20, 16), QSize(40, 16), QSize(24, 12)};
    for (const QSize& size : sizes) {
        for (int flags = 0; flags <= 3; ++flags)
            QTest::addRow("%dx%d flags %d", size.width(), size.height(), flags) << size << flags;
    }
}

// Drawn with a margin larger by k, an icon is the same picture moved by (k, k) with nothing
// beyond it: had anything been cut off at the image's edges, the wider image would show it.
void tst_CatalogueIcons::nothingDrawnOutside()
{
    QFETCH(QSize, size);
    QFETCH(int, flags);
    const int k = 8;
    for (int margin : {0, 1}) {
        const Icons marks = Icons(QFlag(flags));
        const QImage tight = imageOf(CIntrospection::buildIconForBase(kGalleryIcon, size, margin, marks));
        const QImage wide = imageOf(CIntrospection::buildIconForBase(kGalleryIcon, size, margin + k, marks));
        // Where the tight picture should reappear in the wide one. For 28 x 16 and a margin of 1,
        // tight is 30 x 18, wide is 46 x 34, and inner is 30 x 18 at (8, 8).
        const QRect inner(k, k, tight.width(), tight.height());
        // Two blank pictures would match each other at any margin, so the comparison means
        // something only if there is a drawing.
        QVERIFY(!opaqueBounds(tight, tight.rect()).isEmpty());
        QVERIFY2(inner.contains(opaqueBounds(wide, wide.rect())), "pixels beyond the tight image");
        QVERIFY2(nearlyEqual(wide.copy(inner), tight), qPrintable(QStringLiteral("margin %1").arg(margin)));
    }
}

void tst_CatalogueIcons::marks()
{
    const QSize tree(28, 16);
    const QRect markColumn(0, 0, 13, 18); // left of the object icon at x 13
    const QImage none = imageOf(CIntrospection::buildIconForBase(kGalleryIcon, tree, 1, Icons()));
    // With no flags the column is empty, so whatever the checks below find in it belongs to a mark
    // and not to the object icon.
    QVERIFY(opaqueBounds(none, markColumn).isEmpty());

    // One mark, 12 x 12, at (1, 4).
    for (Icon mark : {Icon::Script, Icon::Database}) {
        const QImage image = imageOf(CIntrospection::buildIconForBase(kGalleryIcon, tree, 1, mark));
        const QRect bounds = opaqueBounds(image, markColumn);
        QVERIFY(!bounds.isEmpty());
        // Containment and not equality, because a mark need not paint up to the edges of its 12 x
        // 12 cell.
        QVERIFY(QRect(1, 4, 12, 12).contains(bounds));
    }
    // Both marks: the script mark (amber) above the QML mark (blue), within (1, 1) to (13, 17).
    const QImage both = imageOf(CIntrospection::buildIconForBase(kGalleryIcon, tree, 1, Icon::UserQml));
    const QRect bounds = opaqueBounds(both, markColumn);
    QVERIFY(QRect(1, 1, 12, 16).contains(bounds));
    // The search in a strip one pixel high gives the leftmost visible pixel of the first mark row;
    // the next line does the same for the last row. Neither strip can be empty, as both come from
    // the bounds of the same column.
    const QRgb top = both.pixel(opaqueBounds(both, QRect(0, bounds.top(), 13, 1)).topLeft());
    const QRgb bottom = both.pixel(opaqueBounds(both, QRect(0, bounds.bottom(), 13, 1)).topLeft());
    // Comparing red with blue tells the two marks apart without fixing their exact shades.
    QVERIFY(qRed(top) > qBlue(top));
    QVERIFY(qBlue(bottom) > qRed(bottom));

    // A square icon has no room for marks.
    QCOMPARE(imageOf(CIntrospection::buildIconForBase(kGalleryIcon, QSize(16, 16), 1, Icon::UserQml)),
             imageOf(CIntrospection::buildIconForBase(kGalleryIcon, QSize(16, 16), 1, Icons())));
}

void tst_CatalogueIcons::cacheKeepsMargins()
{
    // The pixmap cache is shared by the whole process; clearing it makes sure that the first icon
    // below is drawn here and not left over from another test.
    QPixmapCache::clear();
    CProject project(nullptr, false);
    auto* page = new CPage(QStringLiteral("P"));
    project.magazine()->insertChild(page, -1);
    auto* block = new CBlock(CBlock::DelegateGallery, page);
    block->scriptAdaptor()->addEntry(CScriptEntry());

    const QPixmap first = CIntrospection::getIconForBase(block, QSize(16, 16), 1);
    QCOMPARE(first.size(), QSize(18, 18));
    // Equal cache keys mean the same pixmap data, so the second request was answered with the
    // first drawing. The call for scripts on the next line has to lead to that same pixmap.
    QCOMPARE(CIntrospection::getIconForBase(block, QSize(16, 16), 1).cacheKey(), first.cacheKey());
    QCOMPARE(CIntrospection::getIconForBaseScripts(block).cacheKey(), first.cacheKey());
    // Another margin is another image, not the one drawn first.
    QCOMPARE(CIntrospection::getIconForBase(block, QSize(16, 16), 2).size(), QSize(20, 20));
    QCOMPARE(CIntrospection::getIconForBase(block, QSize(28, 16), 1).size(), QSize(30, 18));
    // At 16 x 16 the marks are left out: the block with scripts looks like one without.
    auto* plain = new CBlock(CBlock::DelegateGallery, page);
    QCOMPARE(imageOf(CIntrospection::getIconForBase(plain, QSize(16, 16), 1)), imageOf(first));
    // With room for marks the flags have to tell the two blocks apart, in the drawing and in the
    // cache alike; an entry found by path and size only would hand one block the other's icon.
    QVERIFY(imageOf(CIntrospection::getIconForBase(plain, QSize(28, 16), 1)) !=
            imageOf(CIntrospection::getIconForBase(block, QSize(28, 16), 1)));
    // Without an object there is nothing to draw, and a filled cache must not change that.
    QVERIFY(CIntrospection::getIconForBase(nullptr, QSize(16, 16), 1).isNull());
}

QTEST_MAIN(tst_CatalogueIcons)
#include "tst_catalogueicons.moc"
