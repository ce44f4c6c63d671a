// The project's play settings as a reader sees them in the scene: the trail behind the pointer
// and the fingers, and the image options (cache, smooth) with a page item's own overrides.
#include "CPointersModel.h"
#include "CScriptAdaptor.h"
#include "CStyle.h"
#include "ScriptActionsFixture.h"
#include "TestHelpers.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

using namespace ScriptActionsFixture;

namespace {

// The trail is a later sibling of the page view and fills the same area, so pointer positions in
// the window are also positions in the trail. The names scene and pointersModel are not defined
// here and must come from the engine's context. The tests' pixel positions rely on the 800 by 600
// size.
const char kScene[] = "import QtQuick 2.15\n"
                      "import \"views\"\n"
                      "Item {\n"
                      "    width: 800; height: 600\n"
                      "    PageView { anchors.fill: parent; page: scene.currentPage; editing: false }\n"
                      "    MouseTrail { anchors.fill: parent; pointers: pointersModel }\n"
                      "}\n";

// Collects matching items depth first, a parent before its children and siblings in child order.
// The class is matched with inherits, so derived types count too, and an empty object name matches
// any item. A null root gives an empty list, which lets callers pass on the result of a search
// that found nothing.
QList<QQuickItem*> itemsOf(QQuickItem* root, const char* className, const QString& objectName = QString())
{
    QList<QQuickItem*> found;
    if (!root)
        return found;
    if (root->inherits(className) && (objectName.isEmpty() || root->objectName() == objectName))
        found.append(root);
    for (QQuickItem* child : root->childItems())
        found += itemsOf(child, className, objectName);
    return found;
}

} // namespace

// One project and one shown scene serve all the tests: initTestCase builds them, and QtTest runs
// cleanup after each test function or data row. Settings therefore carry over from one test to the
// next unless they are put back, and each test sets the options it depends on.
class PlaySettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void trailFollowsThePointer_data();
    void trailFollowsThePointer();
    void trailFades();
    void imagesTakeTheProjectsOptions_data();
    void imagesTakeTheProjectsOptions();
    void aTextureGivenInPlayTakesTheProjectsOptions();

private:
    QQuickItem* trail() const { return TestHelpers::findItem(m_scene.root.get(), QStringLiteral("mouseTrail")); }
    // Searched anew on each call, since dots come and go while a test runs.
    QList<QQuickItem*> dots() const { return itemsOf(trail(), "QQuickRectangle", QStringLiteral("trailDot")); }

    Project m_fixture;
    CBlock* m_block = nullptr;
    // A block with no texture until a test gives it one.
    CBlock* m_plain = nullptr;
    TestHelpers::ShownScene m_scene;
};

void PlaySettingsTest::initTestCase()
{
    // Must come before the fixture starts, so that standard locations asked for from then on are
    // the test ones and not the user's.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_fixture.start());
    m_block = m_fixture.addBlock(CBlock::DelegateArticle, QStringLiteral("Card"));
    // Geometry is given in fractions of the page: this block covers the middle half each way, so
    // the window's centre at (400, 300) lies on it.
    m_block->setGeometry(QRectF(0.25, 0.25, 0.5, 0.5));
    m_fixture.controller->setCurrentPageNumber(1, false);
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(m_fixture.project->mediaPath() + QStringLiteral("/picture.png")));
    m_block->style()->setProperty("pageItemBackgroundMedia", QStringLiteral("picture.png"));
    m_plain = m_fixture.addBlock(CBlock::DelegateArticle, QStringLiteral("Plain"));
    // Starts at 0.8, clear of the first block, which ends at 0.75, so that it does not cover the
    // point the trail test clicks.
    m_plain->setGeometry(QRectF(0.8, 0.8, 0.15, 0.15));

    QString error;
    QVERIFY2(m_scene.show(m_fixture.controller->qmlEngine(), kScene, QStringLiteral("playsettings.qml"), &error),
             qPrintable(error));
    QVERIFY(trail());
}

// The scene was made with the fixture's QML engine, so it is taken down while the fixture still
// exists.
void PlaySettingsTest::cleanupTestCase() { m_scene.reset(); }

// A warning from the scene's own files is a fault; every dot is gone before the next test.
void PlaySettingsTest::cleanup()
{
    m_fixture.magazine->setParticlesVisible(false);
    QTRY_COMPARE(dots().size(), 0);
    const QStringList warnings = logLines().filter(QStringLiteral("qrc:/qml/"));
    // Cleared before the check, because a failing QVERIFY2 returns at once and the same warnings
    // would then count against the next test as well.
    logLines().clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void PlaySettingsTest::trailFollowsThePointer_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("pointer"); // hover, pressed (as the pointers model hears it), touch
    QTest::addColumn<bool>("randomColor");
    QTest::newRow("hovering leaves a trail") << true << "hover" << false;
    QTest::newRow("a pressed pointer leaves a trail") << true << "pressed" << false;
    QTest::newRow("fingers leave a trail") << true << "touch" << false;
    QTest::newRow("random colours leave a trail too") << true << "hover" << true;
    QTest::newRow("no trail unless the project shows it") << false << "hover" << false;
    QTest::newRow("no trail of fingers either") << false << "touch" << false;
}

void PlaySettingsTest::trailFollowsThePointer()
{
    QFETCH(bool, shown);
    QFETCH(QString, pointer);
    QFETCH(bool, randomColor);
    CMagazine* magazine = m_fixture.magazine;
    magazine->setParticlesColor(QStringLiteral("#ff0000"));
    magazine->setParticlesSize(20);
    magazine->setParticlesRandomColor(randomColor);
    magazine->setParticlesVisible(shown);
    CPointersModel* pointers = m_fixture.controller->pointersModel();
    for (int step = 0; step < 10; ++step) {
        const QPoint at(100 + 30 * step, 300);
        // Hovering is the one case sent through the window as a mouse event; the other two hand
        // their positions straight to the pointers model. The ten steps run from x = 100 to x =
        // 370 at a constant y of 300.
        if (pointer == QLatin1String("hover"))
            QTest::mouseMove(m_scene.window.get(), at);
        else if (pointer == QLatin1String("pressed"))
            pointers->setMouseData(at.x(), at.y());
        else
            pointers->setTouchesData(0, at.x(), at.y());
    }
    pointers->hideMouse();
    pointers->hideTouches();
    // Read at once, without waiting, because dots fade and vanish on their own. Hiding the
    // pointers just before must not take away the dots already made.
    const QList<QQuickItem*> made = dots();
    if (!shown) {
        QCOMPARE(made.size(), 0);
        return;
    }
    QVERIFY2(made.size() >= 5, qPrintable(QString::number(made.size())));
    const QQuickItem* last = made.last();
    QCOMPARE(last->width(), 20.0);
    // Drawn where the pointer was, over the page.
    QVERIFY(qAbs(last->x() + last->width() / 2 - 370) < 31);
    QCOMPARE(last->y() + last->height() / 2, 300.0);
    QVERIFY(last->z() >= 0 && trail()->z() > 0);
    // The trail takes no input: a click goes through to the block under it.
    QSignalSpy clicked(m_block->scriptAdaptor(), SIGNAL(eventItemClicked()));
    QTest::mouseClick(m_scene.window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QCOMPARE(clicked.count(), 1);
    // A random colour cannot be predicted, so the colour is compared just for the fixed one set
    // above.
    if (!randomColor)
        QCOMPARE(last->property("color").value<QColor>(), QColor(Qt::red));
}

// A dot fades and shrinks from the moment it is made, and is gone soon after.
void PlaySettingsTest::trailFades()
{
    m_fixture.magazine->setParticlesVisible(true);
    m_fixture.controller->pointersModel()->setMouseData(200, 200);
    const QList<QQuickItem*> made = dots();
    QCOMPARE(made.size(), 1);
    // A guarded pointer, since the dot is destroyed while the test waits; it then reads as null
    // instead of dangling.
    QPointer<QQuickItem> dot = made.first();
    // On a loaded machine the whole fade may pass between two looks: a dot already gone counts.
    QTRY_VERIFY(!dot || dot->opacity() < 0.8);
    if (dot)
        QVERIFY(dot->scale() < 1);
    QTRY_VERIFY(dot.isNull());
    m_fixture.controller->pointersModel()->hideMouse();
}

// The last two columns are what the item's images must show: the project's option or the item's
// override, whichever is on. With the project's cache off and forceCache on, for example, cached
// is true. An override left off does not switch the project's option off.
void PlaySettingsTest::imagesTakeTheProjectsOptions_data()
{
    QTest::addColumn<bool>("projectCache");
    QTest::addColumn<bool>("projectSmooth");
    QTest::addColumn<bool>("forceCache");
    QTest::addColumn<bool>("forceSmooth");
    QTest::addColumn<bool>("cached");
    QTest::addColumn<bool>("smoothed");
    QTest::newRow("the project caches and smooths") << true << true << false << false << true << true;
    QTest::newRow("the project does neither") << false << false << false << false << false << false;
    QTest::newRow("the item forces the cache on") << false << false << true << false << true << false;
    QTest::newRow("the item forces smoothing on") << false << false << false << true << false << true;
    QTest::newRow("forcing what the project does keeps it") << true << true << true << true << true << true;
}

void PlaySettingsTest::imagesTakeTheProjectsOptions()
{
    QFETCH(bool, projectCache);
    QFETCH(bool, projectSmooth);
    QFETCH(bool, forceCache);
    QFETCH(bool, forceSmooth);
    QFETCH(bool, cached);
    QFETCH(bool, smoothed);
    m_fixture.magazine->setEnableImageCache(projectCache);
    m_fixture.magazine->setEnableImageSmooth(projectSmooth);
    m_block->setProperty("forceCache", forceCache);
    m_block->setProperty("forceSmooth", forceSmooth);
    QQuickItem* itemView = TestHelpers::findItem(m_scene.root.get(), QStringLiteral("pageItem_%1").arg(m_block->id()));
    QVERIFY(itemView);
    // The images may appear some time after the block's style asked for them, so the test waits
    // for the first one before it takes the list to check.
    QTRY_VERIFY(!itemsOf(TestHelpers::findItem(itemView, QStringLiteral("backgroundTexture")), "QQuickImage").isEmpty());
    const QList<QQuickItem*> images =
        itemsOf(TestHelpers::findItem(itemView, QStringLiteral("backgroundTexture")), "QQuickImage");
    for (const QQuickItem* image : images) {
        QCOMPARE(image->property("cache").toBool(), cached);
        QCOMPARE(image->smooth(), smoothed);
    }
    // The page's own images follow the project alone.
    const QList<QQuickItem*> pageImages = itemsOf(m_scene.root.get(), "QQuickImage", QStringLiteral("pageOverlay"));
    QCOMPARE(pageImages.size(), 1);
    QCOMPARE(pageImages.first()->property("cache").toBool(), projectCache);
    QCOMPARE(pageImages.first()->smooth(), projectSmooth);
    // The project and the block are shared with the other tests, so both options go back on and
    // both overrides off.
    m_fixture.magazine->setEnableImageCache(true);
    m_fixture.magazine->setEnableImageSmooth(true);
    m_block->setProperty("forceCache", false);
    m_block->setProperty("forceSmooth", false);
}

// An item's texture is made when its style first asks for one, here long after the page was
// shown and the project's options were set: it takes the options as they are, and follows them.
void PlaySettingsTest::aTextureGivenInPlayTakesTheProjectsOptions()
{
    QQuickItem* itemView = TestHelpers::findItem(m_scene.root.get(), QStringLiteral("pageItem_%1").arg(m_plain->id()));
    QVERIFY(itemView);
    QCOMPARE(TestHelpers::findItem(itemView, QStringLiteral("backgroundTexture")), nullptr);
    // Both options are switched off while the texture does not exist yet, so the false values
    // checked below must have been taken up when it was made.
    m_fixture.magazine->setEnableImageCache(false);
    m_fixture.magazine->setEnableImageSmooth(false);
    m_plain->style()->setProperty("pageItemBackgroundMedia", QStringLiteral("picture.png"));
    // Looks the texture up afresh on each call: there is none when the lambda is defined, and the
    // wait below repeats the call until images turn up.
    const auto images = [&] {
        return itemsOf(TestHelpers::findItem(itemView, QStringLiteral("backgroundTexture")), "QQuickImage");
    };
    QTRY_VERIFY(!images().isEmpty());
    for (const QQuickItem* image : images()) {
        QCOMPARE(image->property("cache").toBool(), false);
        QCOMPARE(image->smooth(), false);
    }
    m_fixture.magazine->setEnableImageCache(true);
    m_fixture.magazine->setEnableImageSmooth(true);
    // The same texture has to follow the switch at once, as nothing waits between setting the
    // options and reading them.
    for (const QQuickItem* image : images()) {
        QCOMPARE(image->property("cache").toBool(), true);
        QCOMPARE(image->smooth(), true);
    }
    m_plain->style()->setProperty("pageItemBackgroundMedia", QString());
}

QTEST_MAIN(PlaySettingsTest)
#include "tst_playsettings.moc"
