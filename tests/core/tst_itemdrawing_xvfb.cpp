// The style's effects on an item as a person sees them, on the OpenGL scene graph under Xvfb: a
// script sets the blur strength of an item whose texture is striped red and blue, and the sharp
// edges between the stripes turn into wide runs of mixed colours, only where the blur mask is
// opaque when the style has one; the overlay image lies over the item in its blend mode.
// Screenshots land in the artefacts' "drawing" folder.
#include "CStyle.h"
#include "ScriptActionsFixture.h"
#include "TestHelpers.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>
#include <memory>

using namespace ScriptActionsFixture;

namespace {

const char kScene[] = "import QtQuick 2.15\n"
                      "import \"views\"\n"
                      "PageView { width: 800; height: 600; page: scene.currentPage; editing: false }\n";

// A picture of `size` in one colour, with the left part up to `split` (a fraction) in another.
QImage twoParts(const QColor& left, const QColor& right, double split, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(64, 64, format);
    image.fill(right);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < int(split * image.width()); ++x)
            image.setPixelColor(x, y, left);
    return image;
}

} // namespace

class ItemDrawingXvfbTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void blurSoftensTheItem();
    void blurMaskShapesTheBlur();
    void itemMaskCutsTheItem();
    void overlayBlendsInItsMode_data();
    void overlayBlendsInItsMode();
    void imagesKeepTheRoundedCorners();
    void dropShadowFallsBesideTheItem();

private:
    // The pixels across the item's middle, from `from` to `to` (fractions of its width).
    QVector<QColor> middleRow(double from = 0, double to = 1) const;
    // How many of them are neither side's pure colour.
    static int mixed(const QVector<QColor>& row);
    // The window's colour at a point of the item, which may lie outside it.
    QColor colourAt(double x, double y) const;
    void saveShot(const QString& name) const;

    Project m_fixture;
    CBlock* m_block = nullptr;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<QQuickItem> m_root;
    QQuickItem* m_item = nullptr;
};

QVector<QColor> ItemDrawingXvfbTest::middleRow(double from, double to) const
{
    const QImage shot = m_view->grabWindow();
    QVector<QColor> row;
    const int first = qMax(4, int(from * m_item->width()));
    const int last = qMin(int(m_item->width()) - 4, int(to * m_item->width()));
    for (int x = first; x < last; ++x)
        row << shot.pixelColor(m_item->mapToScene(QPointF(x, m_item->height() / 2)).toPoint());
    return row;
}

QColor ItemDrawingXvfbTest::colourAt(double x, double y) const
{
    return m_view->grabWindow().pixelColor(m_item->mapToScene(QPointF(x, y)).toPoint());
}

int ItemDrawingXvfbTest::mixed(const QVector<QColor>& row)
{
    int count = 0;
    for (const QColor& colour : row)
        count += (colour.red() > 245 && colour.blue() < 10) || (colour.blue() > 245 && colour.red() < 10) ? 0 : 1;
    return count;
}

void ItemDrawingXvfbTest::saveShot(const QString& name) const
{
    const QString folder = TestHelpers::artefacts() + QStringLiteral("/drawing");
    QVERIFY(QDir().mkpath(folder));
    m_view->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void ItemDrawingXvfbTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_fixture.start());
    m_block = m_fixture.addBlock(CBlock::DelegateArticle, QStringLiteral("Card"));
    m_block->setGeometry(QRectF(0.25, 0.25, 0.5, 0.5));
    const QString media = m_fixture.project->mediaPath();
    QVERIFY(twoParts(Qt::red, Qt::blue, 0.5).save(media + QStringLiteral("/texture.png")));
    // Red, blue, red, blue: an edge in each half of the item.
    QImage stripes(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            stripes.setPixelColor(x, y, (x / 16) % 2 ? Qt::blue : Qt::red);
    QVERIFY(stripes.save(media + QStringLiteral("/stripes.png")));
    QVERIFY(twoParts(Qt::white, Qt::transparent, 0.5, QImage::Format_ARGB32).save(media + QStringLiteral("/leftmask.png")));
    QVERIFY(twoParts(QColor(100, 150, 200), QColor(100, 150, 200), 0).save(media + QStringLiteral("/overlay.png")));
    m_fixture.controller->setCurrentPageNumber(1, false);

    m_view = std::make_unique<QQuickView>(m_fixture.controller->qmlEngine(), nullptr);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(800, 600);
    QString error;
    m_root.reset(TestHelpers::createScene(m_fixture.controller->qmlEngine(), kScene, QStringLiteral("itemdrawing.qml"), &error));
    QVERIFY2(m_root, qPrintable(error));
    m_root->setParentItem(m_view->contentItem());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QTRY_VERIFY((m_item = TestHelpers::findItem(m_root.get(), QStringLiteral("pageItem_%1").arg(m_block->id()))));
}

void ItemDrawingXvfbTest::cleanupTestCase()
{
    m_root.reset();
    m_view.reset();
}

// Each test starts from the sharp half red, half blue texture, no blur, no overlay.
void ItemDrawingXvfbTest::init()
{
    QObject* style = m_block->style();
    style->setProperty("pageItemBackgroundMedia", QStringLiteral("texture.png"));
    style->setProperty("pageItemBackgroundColor", QStringLiteral("#ffffff"));
    style->setProperty("pageItemEffectStrength", 0);
    style->setProperty("pageItemEffectMedia", QString());
    style->setProperty("pageItemMaskMedia", QString());
    style->setProperty("pageItemOverlayMedia", QString());
    style->setProperty("pageItemOverlayBlendMode", QStringLiteral("normal"));
    style->setProperty("pageItemBorderRadius", 0);
    style->setProperty("pageItemDropShadowColor", QStringLiteral("#80000000"));
    style->setProperty("pageItemDropShadowRadius", 0);
    style->setProperty("pageItemDropShadowHorizontalOffset", 0);
    style->setProperty("pageItemDropShadowVerticalOffset", 0);
    // In play the item's view comes a few frames after the page, over a neutral frame until then.
    QTRY_VERIFY(middleRow().value(0).red() > 245 && middleRow().value(0).blue() < 10);
    QTRY_VERIFY2(mixed(middleRow()) <= 10, qPrintable(QString::number(mixed(middleRow()))));
}

void ItemDrawingXvfbTest::blurSoftensTheItem()
{
    // Sharp: red, then blue, with only the few pixels of the image's scaling between.
    saveShot(QStringLiteral("sharp"));
    QVERIFY(m_fixture.run(m_block, QStringLiteral("actionSetBlur"), {24}, true));
    QTRY_VERIFY2(mixed(middleRow()) >= 16, qPrintable(QString::number(mixed(middleRow()))));
    saveShot(QStringLiteral("blurred"));

    QVERIFY(m_fixture.run(m_block, QStringLiteral("actionSetBlur"), {0}, true));
    QTRY_VERIFY(mixed(middleRow()) <= 10);
}

// A mask opaque on the left half blurs the stripes' edge there and leaves the right one sharp.
void ItemDrawingXvfbTest::blurMaskShapesTheBlur()
{
    QObject* style = m_block->style();
    style->setProperty("pageItemBackgroundMedia", QStringLiteral("stripes.png"));
    style->setProperty("pageItemEffectMedia", QStringLiteral("leftmask.png"));
    QTRY_VERIFY(mixed(middleRow(0, 0.4)) <= 6 && mixed(middleRow(0.6, 1)) <= 6);
    QVERIFY(m_fixture.run(m_block, QStringLiteral("actionSetBlur"), {16}, true));
    QTRY_VERIFY2(mixed(middleRow(0, 0.4)) >= 12, qPrintable(QString::number(mixed(middleRow(0, 0.4)))));
    QVERIFY2(mixed(middleRow(0.6, 1)) <= 6, qPrintable(QString::number(mixed(middleRow(0.6, 1)))));
    saveShot(QStringLiteral("maskedblur"));

    // Without the mask the whole item blurs.
    style->setProperty("pageItemEffectMedia", QString());
    QTRY_VERIFY2(mixed(middleRow(0.6, 1)) >= 12, qPrintable(QString::number(mixed(middleRow(0.6, 1)))));
}

// A mask opaque on the left half keeps the item's red there and cuts its blue half away, also
// under a blur.
void ItemDrawingXvfbTest::itemMaskCutsTheItem()
{
    const auto blueSeen = [this] {
        int count = 0;
        for (const QColor& colour : middleRow(0.6, 1))
            count += colour.blue() > 200 && colour.red() < 60 ? 1 : 0;
        return count;
    };
    QVERIFY(blueSeen() > 0);
    QObject* style = m_block->style();
    style->setProperty("pageItemMaskMedia", QStringLiteral("leftmask.png"));
    QTRY_VERIFY2(blueSeen() == 0, qPrintable(QString::number(blueSeen())));
    const QVector<QColor> left = middleRow(0.05, 0.4);
    for (const QColor& colour : left)
        QVERIFY2(colour.red() > 245 && colour.blue() < 10, qPrintable(colour.name()));
    saveShot(QStringLiteral("itemmask"));

    // Only the blur mixes the colours inside the kept half, next to the cut.
    const int sharp = mixed(middleRow(0.3, 0.5));
    QVERIFY(m_fixture.run(m_block, QStringLiteral("actionSetBlur"), {24}, true));
    QTRY_VERIFY2(mixed(middleRow(0.3, 0.5)) >= sharp + 8,
                 qPrintable(QStringLiteral("%1 %2").arg(sharp).arg(mixed(middleRow(0.3, 0.5)))));
    QCOMPARE(blueSeen(), 0);
    saveShot(QStringLiteral("itemmask-blurred"));
    QVERIFY(m_fixture.run(m_block, QStringLiteral("actionSetBlur"), {0}, true));

    style->setProperty("pageItemMaskMedia", QString());
    QTRY_VERIFY(blueSeen() > 0);
}

// An overlay of (100, 150, 200) over an item of (200, 100, 50) in each blend mode of the style.
void ItemDrawingXvfbTest::overlayBlendsInItsMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("normal covers the item") << "normal" << QColor(100, 150, 200);
    QTest::newRow("addition adds") << "addition" << QColor(255, 250, 250);
    QTest::newRow("average halves the sum") << "average" << QColor(150, 125, 125);
    QTest::newRow("darken keeps the darker") << "darken" << QColor(100, 100, 50);
    QTest::newRow("lighten keeps the lighter") << "lighten" << QColor(200, 150, 200);
    QTest::newRow("multiply multiplies") << "multiply" << QColor(78, 59, 39);
    QTest::newRow("screen inverts the product of the inverses") << "screen" << QColor(222, 191, 211);
    QTest::newRow("difference takes the distance") << "difference" << QColor(100, 50, 150);
    QTest::newRow("substract takes the overlay away") << "substract" << QColor(100, 0, 0);
    QTest::newRow("an unknown mode draws as normal") << "dissolve" << QColor(100, 150, 200);
}

void ItemDrawingXvfbTest::overlayBlendsInItsMode()
{
    QFETCH(QString, mode);
    QFETCH(QColor, expected);
    QObject* style = m_block->style();
    style->setProperty("pageItemBackgroundMedia", QString());
    style->setProperty("pageItemBackgroundColor", QStringLiteral("#c86432"));
    style->setProperty("pageItemOverlayBlendMode", mode);
    style->setProperty("pageItemOverlayMedia", QStringLiteral("overlay.png"));
    const auto distance = [this, expected] {
        const QColor seen = middleRow(0.5, 0.6).value(0);
        return qAbs(seen.red() - expected.red()) + qAbs(seen.green() - expected.green())
            + qAbs(seen.blue() - expected.blue());
    };
    QTRY_VERIFY2(distance() <= 12, qPrintable(middleRow(0.5, 0.6).value(0).name()));
    saveShot(QStringLiteral("overlay-") + mode);
}

// Round corners cut the texture and the overlay image as they cut the background colour: the
// page shows in the corner.
void ItemDrawingXvfbTest::imagesKeepTheRoundedCorners()
{
    const QColor page = colourAt(-3, -3);
    QObject* style = m_block->style();
    QTRY_COMPARE(colourAt(3, 3), QColor(Qt::red));
    style->setProperty("pageItemBorderRadius", 60);
    QTRY_COMPARE(colourAt(3, 3), page);
    QCOMPARE(colourAt(m_item->width() / 4, m_item->height() / 2), QColor(Qt::red));
    saveShot(QStringLiteral("texture-rounded"));

    style->setProperty("pageItemBorderRadius", 0);
    style->setProperty("pageItemBackgroundMedia", QString());
    style->setProperty("pageItemBackgroundColor", QStringLiteral("#c86432"));
    style->setProperty("pageItemOverlayMedia", QStringLiteral("overlay.png"));
    const QColor overlay(100, 150, 200);
    QTRY_COMPARE(colourAt(3, 3), overlay);
    style->setProperty("pageItemBorderRadius", 60);
    QTRY_COMPARE(colourAt(3, 3), page);
    QCOMPARE(colourAt(m_item->width() / 2, m_item->height() / 2), overlay);
    saveShot(QStringLiteral("overlay-rounded"));
}

// A black shadow moved right and down shows beside the item, which stays drawn over it.
void ItemDrawingXvfbTest::dropShadowFallsBesideTheItem()
{
    const double right = m_item->width() + 6;
    const double middle = m_item->height() / 2;
    const QColor page = colourAt(right, middle);
    QObject* style = m_block->style();
    style->setProperty("pageItemDropShadowColor", QStringLiteral("#ff000000"));
    style->setProperty("pageItemDropShadowHorizontalOffset", 12);
    style->setProperty("pageItemDropShadowVerticalOffset", 12);
    QTRY_VERIFY2(colourAt(right, middle).lightness() < 30, qPrintable(colourAt(right, middle).name()));
    QCOMPARE(colourAt(right, -6), page);
    QVERIFY(middleRow().value(0).red() > 245 && middleRow().value(0).blue() < 10);
    QCOMPARE(mixed(middleRow(0.6, 1)), 0);
    saveShot(QStringLiteral("dropshadow"));

    // A clear colour draws no shadow, whatever its offsets.
    style->setProperty("pageItemDropShadowColor", QStringLiteral("#00000000"));
    QTRY_COMPARE(colourAt(right, middle), page);
}

QTEST_MAIN(ItemDrawingXvfbTest)
#include "tst_itemdrawing_xvfb.moc"
