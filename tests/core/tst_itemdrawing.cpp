// What the drawing actions of an item do to its view in play: scale, the three rotations, the
// texture offsets, the gradient, the overlay colour and the blur, run by the script engine from
// an entry on a shown page and checked on the real view: its transforms, and where the colours
// matter, the drawn pixels.
#include "CStyle.h"
#include "ScriptActionsFixture.h"
#include "TestHelpers.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>

using namespace ScriptActionsFixture;

namespace {

const char kScene[] = "import QtQuick 2.15\n"
                      "import \"views\"\n"
                      "Item {\n"
                      "    width: 800; height: 600\n"
                      "    PageView { anchors.fill: parent; page: scene.currentPage; editing: false }\n"
                      "}\n";


} // namespace

class ItemDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void transformsFollowTheActions_data();
    void transformsFollowTheActions();
    void colourActionsAreDrawn_data();
    void colourActionsAreDrawn();
    void textureOffsetSlidesTheBackground();
    void blurKeepsTheItemDrawnWithoutShaders();
    void overlayImageLiesOverTheItem_data();
    void overlayImageLiesOverTheItem();
    void borderIsDrawnAtTheEdge();

private:
    QQuickItem* view() const;
    // The drawn colour at a point given as fractions of the item's size.
    QColor colourAt(double fx, double fy) const;

    Project m_fixture;
    CBlock* m_block = nullptr;
    TestHelpers::ShownScene m_scene;
};

void ItemDrawingTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_fixture.start());
    m_block = m_fixture.addBlock(CBlock::DelegateArticle, QStringLiteral("Card"));
    m_block->setGeometry(QRectF(0.25, 0.25, 0.5, 0.5));
    m_fixture.controller->setCurrentPageNumber(1, false);

    // A texture with a red left half and a blue right half.
    QImage texture(64, 64, QImage::Format_RGB32);
    texture.fill(Qt::red);
    for (int y = 0; y < 64; ++y)
        for (int x = 32; x < 64; ++x)
            texture.setPixel(x, y, qRgb(0, 0, 255));
    QVERIFY(texture.save(m_fixture.project->mediaPath() + QStringLiteral("/texture.png")));
    // An overlay twice as wide as high: fitted into the square item it covers the middle band.
    QImage overlay(64, 32, QImage::Format_RGB32);
    overlay.fill(Qt::green);
    QVERIFY(overlay.save(m_fixture.project->mediaPath() + QStringLiteral("/overlay.png")));

    QString error;
    QVERIFY2(m_scene.show(m_fixture.controller->qmlEngine(), kScene, QStringLiteral("itemdrawing.qml"), &error),
             qPrintable(error));
    QTRY_VERIFY(view());
}

void ItemDrawingTest::cleanupTestCase() { m_scene.reset(); }

// Each test starts from a plain white item.
void ItemDrawingTest::init()
{
    m_fixture.reasons.clear();
    logLines().clear();
    for (const char* property : {"rotationX", "rotationY", "rotationZ", "textureX", "textureY"})
        m_block->setProperty(property, 0.0);
    m_block->setProperty("scale", 1.0);
    QObject* style = m_block->style();
    style->setProperty("pageItemBackgroundColor", QStringLiteral("#ffffff"));
    style->setProperty("pageItemGradientType", 0);
    style->setProperty("pageItemOverlayColor", QStringLiteral("#00000000"));
    style->setProperty("pageItemBackgroundMedia", QString());
    style->setProperty("pageItemEffectStrength", 0);
    style->setProperty("pageItemOverlayMedia", QString());
    style->setProperty("pageItemOverlayBlendMode", QStringLiteral("normal"));
    style->setProperty("pageItemBorderWidth", 0);
    QCoreApplication::processEvents();
}

// A warning from the scene's own files is a fault of the drawing.
void ItemDrawingTest::cleanup()
{
    const QStringList warnings = logLines().filter(QStringLiteral("qrc:/qml/"));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

QQuickItem* ItemDrawingTest::view() const
{
    return TestHelpers::findItem(m_scene.root.get(), QStringLiteral("pageItem_%1").arg(m_block->id()));
}

QColor ItemDrawingTest::colourAt(double fx, double fy) const
{
    QQuickItem* item = view();
    const QPointF point = item->mapToScene(QPointF(fx * item->width(), fy * item->height()));
    QImage grab = m_scene.window->grabWindow();
    // Offscreen with the software scene graph, the window is grabbed through its screen.
    if (grab.isNull())
        grab = m_scene.window->screen()->grabWindow(m_scene.window->winId()).toImage();
    return grab.pixelColor(point.toPoint());
}

// Each action turns or scales the drawn item: the view's own property follows, and so does the
// item's outline on the screen (a turn about y by 60 degrees halves its width, about x its
// height). A ratio of 0 stands for the side that the perspective of such a turn widens.
void ItemDrawingTest::transformsFollowTheActions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("transform"); // the view's Rotation of that name; empty: the view
    QTest::addColumn<QString>("property");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("widthRatio");
    QTest::addColumn<double>("heightRatio");

    QTest::newRow("set scale doubles the drawn size") << "actionSetScale" << 2.0 << "" << "scale" << 2.0 << 2.0 << 2.0;
    QTest::newRow("a scale above five is held at five") << "actionSetScale" << 9.0 << "" << "scale" << 5.0 << 5.0 << 5.0;
    QTest::newRow("rotate turns the item about z") << "actionRotate" << 180.0 << "" << "rotation" << 180.0 << 1.0 << 1.0;
    QTest::newRow("rotate y narrows the item") << "actionRotateY" << 60.0 << "rotationY" << "angle" << 60.0 << 0.5 << 0.0;
    QTest::newRow("rotate x flattens the item") << "actionRotateX" << 60.0 << "rotationX" << "angle" << 60.0 << 0.0 << 0.5;
}

void ItemDrawingTest::transformsFollowTheActions()
{
    QFETCH(QString, action);
    QFETCH(double, value);
    QFETCH(QString, transform);
    QFETCH(QString, property);
    QFETCH(double, expected);
    QFETCH(double, widthRatio);
    QFETCH(double, heightRatio);

    QQuickItem* item = view();
    const QRectF before = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    QVERIFY(m_fixture.run(m_block, action, {value}, true));
    QVERIFY2(m_fixture.reasons.isEmpty(), qPrintable(m_fixture.reasons.join(QLatin1Char('\n'))));
    QObject* target = transform.isEmpty() ? static_cast<QObject*>(item)
                                          : item->findChild<QObject*>(transform, Qt::FindDirectChildrenOnly);
    QVERIFY(target);
    QTRY_COMPARE(target->property(qPrintable(property)).toDouble(), expected);
    const QRectF after = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const auto fits = [](double ratio, double expected) {
        return expected > 0 ? qAbs(ratio - expected) < 0.06 * expected : ratio >= 1 && ratio < 1.3;
    };
    QVERIFY2(fits(after.width() / before.width(), widthRatio),
             qPrintable(QStringLiteral("width %1 -> %2").arg(before.width()).arg(after.width())));
    QVERIFY2(fits(after.height() / before.height(), heightRatio),
             qPrintable(QStringLiteral("height %1 -> %2").arg(before.height()).arg(after.height())));
}

// The colour actions change what the screen shows: the overlay tints the whole item, the
// gradient runs from its first colour at the top to its second at the foot.
void ItemDrawingTest::colourActionsAreDrawn_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("bottom");

    QTest::newRow("an opaque overlay covers the item")
        << "actionSetOverlayColor" << QVariantList{QStringLiteral("#00ff00")} << QColor(0, 255, 0) << QColor(0, 255, 0);
    QTest::newRow("a half overlay tints the white item")
        << "actionSetOverlayColor" << QVariantList{QStringLiteral("#800000ff")} << QColor(127, 127, 255)
        << QColor(127, 127, 255);
    QTest::newRow("a gradient runs from top to foot")
        << "actionSetGradientColor" << QVariantList{QStringLiteral("#ff0000"), QStringLiteral("#0000ff")}
        << QColor(255, 0, 0) << QColor(0, 0, 255);
    QTest::newRow("a plain colour fills the item")
        << "actionSetColor" << QVariantList{QStringLiteral("#ffff00")} << QColor(255, 255, 0) << QColor(255, 255, 0);
}

void ItemDrawingTest::colourActionsAreDrawn()
{
    QFETCH(QString, action);
    QFETCH(QVariantList, arguments);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);

    QTRY_VERIFY2(TestHelpers::colourDistance(colourAt(0.5, 0.5), Qt::white) < 8, qPrintable(colourAt(0.5, 0.5).name()));
    QVERIFY(m_fixture.run(m_block, action, arguments, true));
    QVERIFY2(m_fixture.reasons.isEmpty(), qPrintable(m_fixture.reasons.join(QLatin1Char('\n'))));
    QTRY_VERIFY2(TestHelpers::colourDistance(colourAt(0.5, 0.02), top) < 24, qPrintable(colourAt(0.5, 0.02).name()));
    QTRY_VERIFY2(TestHelpers::colourDistance(colourAt(0.5, 0.98), bottom) < 24, qPrintable(colourAt(0.5, 0.98).name()));
}

// The texture offsets slide the background image, which wraps around: half a width along puts
// the image's blue right half on the item's left.
void ItemDrawingTest::textureOffsetSlidesTheBackground()
{
    m_block->style()->setProperty("pageItemBackgroundMedia", QStringLiteral("texture.png"));
    QTRY_VERIFY2(TestHelpers::colourDistance(colourAt(0.25, 0.5), Qt::red) < 24, qPrintable(colourAt(0.25, 0.5).name()));
    QVERIFY(TestHelpers::colourDistance(colourAt(0.75, 0.5), Qt::blue) < 24);

    QVERIFY(m_fixture.run(m_block, QStringLiteral("actionSetTextureX"), {0.5}, true));
    QVERIFY2(m_fixture.reasons.isEmpty(), qPrintable(m_fixture.reasons.join(QLatin1Char('\n'))));
    QCOMPARE(m_block->property("textureX").toDouble(), 0.5);
    QTRY_VERIFY2(TestHelpers::colourDistance(colourAt(0.25, 0.5), Qt::blue) < 24, qPrintable(colourAt(0.25, 0.5).name()));
    QTRY_VERIFY(TestHelpers::colourDistance(colourAt(0.75, 0.5), Qt::red) < 24);

    // A whole turn and a half is the same place; the offset stays in its range.
    QVERIFY(m_fixture.run(m_block, QStringLiteral("actionSetTextureX"), {5.0}, true));
    QCOMPARE(m_block->property("textureX").toDouble(), 2.0);
    QTRY_VERIFY2(TestHelpers::colourDistance(colourAt(0.25, 0.5), Qt::red) < 24, qPrintable(colourAt(0.25, 0.5).name()));
}

// The blur strength is the style's: the action sets it within its range. The software scene has
// no shaders to blur with: the item is drawn sharp rather than not at all (the blur itself is
// seen on the OpenGL scene, tst_itemdrawing_xvfb).
void ItemDrawingTest::blurKeepsTheItemDrawnWithoutShaders()
{
    QQuickItem* body = TestHelpers::findItem(view(), QStringLiteral("itemBody"));
    QVERIFY(body);
    m_block->style()->setProperty("pageItemBackgroundColor", QStringLiteral("#ff0000"));
    QTRY_VERIFY2(TestHelpers::colourDistance(colourAt(0.5, 0.5), Qt::red) < 8, qPrintable(colourAt(0.5, 0.5).name()));

    QVERIFY(m_fixture.run(m_block, QStringLiteral("actionSetBlur"), {200}, true));
    QVERIFY2(m_fixture.reasons.isEmpty(), qPrintable(m_fixture.reasons.join(QLatin1Char('\n'))));
    QCOMPARE(m_block->style()->property("pageItemEffectStrength").toInt(), 128);
    QTest::qWait(100);
    QVERIFY(!QQmlProperty::read(body, "layer.enabled").toBool());
    QVERIFY2(TestHelpers::colourDistance(colourAt(0.5, 0.5), Qt::red) < 8, qPrintable(colourAt(0.5, 0.5).name()));
}

// The style's overlay image lies over what the item shows, in its fill mode. The software scene
// has no shader effects: a blend mode other than normal draws the image as the normal one does
// rather than not at all.
void ItemDrawingTest::overlayImageLiesOverTheItem_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("fillMode");
    QTest::addColumn<QColor>("top");

    QTest::newRow("a stretched overlay covers the item") << "normal" << 0 << QColor(Qt::green);
    QTest::newRow("a fitted overlay leaves the top bare") << "normal" << 1 << QColor(Qt::white);
    QTest::newRow("a blend mode without shaders draws as normal") << "multiply" << 0 << QColor(Qt::green);
}

void ItemDrawingTest::overlayImageLiesOverTheItem()
{
    QFETCH(QString, mode);
    QFETCH(int, fillMode);
    QFETCH(QColor, top);
    QObject* style = m_block->style();
    style->setProperty("pageItemOverlayBlendMode", mode);
    style->setProperty("pageItemOverlayFillMode", fillMode);
    style->setProperty("pageItemOverlayMedia", QStringLiteral("overlay.png"));
    QTRY_VERIFY2(TestHelpers::colourDistance(colourAt(0.5, 0.5), Qt::green) < 24, qPrintable(colourAt(0.5, 0.5).name()));
    QTRY_VERIFY2(TestHelpers::colourDistance(colourAt(0.5, 0.1), top) < 24, qPrintable(colourAt(0.5, 0.1).name()));
    style->setProperty("pageItemOverlayMedia", QString());
    QTRY_VERIFY2(TestHelpers::colourDistance(colourAt(0.5, 0.5), Qt::white) < 8, qPrintable(colourAt(0.5, 0.5).name()));
}

// The style's border lines the item's edge in its colour and leaves the middle as it is; at width
// 0 the edge shows the background again.
void ItemDrawingTest::borderIsDrawnAtTheEdge()
{
    QObject* style = m_block->style();
    style->setProperty("pageItemBorderColor", QStringLiteral("#ff0000"));
    QTRY_VERIFY(view() && view()->width() > 40);
    const double edge = 3 / view()->width();
    QTRY_VERIFY2(TestHelpers::colourDistance(colourAt(edge, 0.5), Qt::white) < 8, qPrintable(colourAt(edge, 0.5).name()));
    style->setProperty("pageItemBorderWidth", 10);
    QTRY_VERIFY2(TestHelpers::colourDistance(colourAt(edge, 0.5), Qt::red) < 24, qPrintable(colourAt(edge, 0.5).name()));
    QVERIFY2(TestHelpers::colourDistance(colourAt(0.5, 0.5), Qt::white) < 8, qPrintable(colourAt(0.5, 0.5).name()));
    style->setProperty("pageItemBorderWidth", 0);
    QTRY_VERIFY2(TestHelpers::colourDistance(colourAt(edge, 0.5), Qt::white) < 8, qPrintable(colourAt(edge, 0.5).name()));
}

QTEST_MAIN(ItemDrawingTest)
#include "tst_itemdrawing.moc"
