// The page change in play, drawn offscreen with the software scene graph: the project style's
// animation type, direction, duration, shadow and navigation setting, and the project's blur,
// checked at the middle of a change (both pages there, placed as the type says) and at its end
// (only the new page, whose view is the one view of the scene).
#include "CBlockGroup.h"
#include "CScriptAdaptor.h"
#include "PageChangeFixture.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

using namespace PageChangeFixture;
using TestHelpers::colourDistance;

namespace {

const int kDuration = 1000;

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);

} // namespace

class PageChangerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pagesStandAsTheTypeSays_data();
    void pagesStandAsTheTypeSays();
    void pageChangesAtOnce_data();
    void pageChangesAtOnce();
    void aChangeDuringAChangeFinishesItFirst();
    void navigationStaysOrMoves_data();
    void navigationStaysOrMoves();
    void shadowDarkensThePageUnderneath_data();
    void shadowDarkensThePageUnderneath();
    void blurFollowsTheProject_data();
    void blurFollowsTheProject();
    void blurBehindAMaximisedItem_data();
    void blurBehindAMaximisedItem();

private:
    // Where a layer stands along the motion, as a fraction of the page's length.
    double offsetOf(const QString& layer, bool vertical) const;
    double angleOf(const QString& turn) const;
    void stepToMiddle();

    Pages m_pages;
};

void PageChangerTest::initTestCase()
{
    QString error;
    QVERIFY2(m_pages.start(&error), qPrintable(error));
}

void PageChangerTest::cleanupTestCase()
{
    m_pages.stop();
}

// Each test starts on the first page with a plain horizontal swipe and nothing running.
void PageChangerTest::init()
{
    CStyleMagazine* style = m_pages.style();
    style->setProperty("pageChangerType", int(CStyleMagazine::PageChangerSwipe));
    style->setProperty("pageChangerSwipeDirection", int(CStyleMagazine::SwipeHorizontal));
    style->setProperty("pageChangingDuration", kDuration);
    style->setProperty("pageChangerShadow", false);
    style->setProperty("navigationAnimated", true);
    m_pages.fixture.magazine->setProperty("blurEnabled", false);
    m_pages.changer()->setProperty("animated", true);
    QVERIFY(m_pages.showAtOnce(1));
    ScriptActionsFixture::logLines().clear();
}

// A warning from the scene's own files is a fault of the change.
void PageChangerTest::cleanup()
{
    QVERIFY(m_pages.finish());
    const QStringList warnings = ScriptActionsFixture::logLines().filter(QStringLiteral("qrc:/qml/"));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

double PageChangerTest::offsetOf(const QString& layer, bool vertical) const
{
    const QQuickItem* item = m_pages.named(layer);
    return vertical ? item->y() / 600 : item->x() / 800;
}

double PageChangerTest::angleOf(const QString& turn) const
{
    const QObject* rotation = m_pages.root->findChild<QObject*>(turn);
    return rotation ? rotation->property("angle").toDouble() : qQNaN();
}

void PageChangerTest::stepToMiddle()
{
    m_pages.step(kDuration / 2);
}

// Forward from the red page to the blue one, or back from the blue page to the red one. At the
// middle the old page is a picture (its block has no view) and the new page's view is there,
// both placed as the type says; a swipe or card shows both colours side by side. At the end only
// the new page is drawn, standing where it belongs.
void PageChangerTest::pagesStandAsTheTypeSays_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<double>("oldOffset"); // fractions of the page along the motion
    QTest::addColumn<double>("newOffset");
    QTest::addColumn<double>("oldAngle");
    QTest::addColumn<double>("newAngle");
    QTest::addColumn<double>("oldScale");
    QTest::addColumn<double>("newScale");
    QTest::addColumn<bool>("newOnTop");
    QTest::addColumn<double>("oldColourAt"); // along the motion, through the middle; -1: none
    QTest::addColumn<double>("newColourAt");

    const int flip = CStyleMagazine::PageChangerFlip;
    const int transform = CStyleMagazine::PageChangerTransform;
    const int swipe = CStyleMagazine::PageChangerSwipe;
    const int transition = CStyleMagazine::PageChangerTransition;
    const int scale = CStyleMagazine::PageChangerScale;
    const int card = CStyleMagazine::PageChangerCard;
    for (const bool vertical : {false, true}) {
        const char* way = vertical ? "vertically" : "horizontally";
        QTest::addRow("a flip %s turns the old page half over its near edge", way)
            << flip << vertical << true << 0.0 << 0.0 << (vertical ? -45.0 : 45.0) << 0.0 << 1.0 << 1.0
            << false << -1.0 << -1.0;
        QTest::addRow("a transform %s turns both pages as faces of a cube", way)
            << transform << vertical << true << -0.5 << 0.5 << (vertical ? 45.0 : -45.0)
            << (vertical ? -45.0 : 45.0) << 1.0 << 1.0 << true << -1.0 << -1.0;
        QTest::addRow("a swipe %s pushes the old page half out", way)
            << swipe << vertical << true << -0.5 << 0.5 << 0.0 << 0.0 << 1.0 << 1.0 << true << 0.25 << 0.75;
        QTest::addRow("a transition %s keeps both pages in place", way)
            << transition << vertical << true << 0.0 << 0.0 << 0.0 << 0.0 << 1.0 << 1.0 << true << -1.0
            << -1.0;
        QTest::addRow("a scale %s grows the new page over the old one", way)
            << scale << vertical << true << 0.0 << 0.0 << 0.0 << 0.0 << 1.0 << 0.75 << true << 0.05 << -1.0;
        QTest::addRow("a card %s slides the new page half over the old one", way)
            << card << vertical << true << 0.0 << 0.5 << 0.0 << 0.0 << 1.0 << 1.0 << true << 0.25 << 0.75;
    }
    QTest::newRow("a swipe back pushes the old page out the other way")
        << swipe << false << false << 0.5 << -0.5 << 0.0 << 0.0 << 1.0 << 1.0 << true << 0.75 << 0.25;
    QTest::newRow("a card back slides the old page off the new one")
        << card << false << false << 0.5 << 0.0 << 0.0 << 0.0 << 1.0 << 1.0 << false << 0.75 << 0.25;
    QTest::newRow("a flip back turns the new page half down onto the old one")
        << flip << false << false << 0.0 << 0.0 << 0.0 << 45.0 << 1.0 << 1.0 << true << -1.0 << -1.0;
    QTest::newRow("a scale back shrinks the old page off the new one")
        << scale << false << false << 0.0 << 0.0 << 0.0 << 0.0 << 0.75 << 1.0 << false << -1.0 << 0.05;
}

void PageChangerTest::pagesStandAsTheTypeSays()
{
    QFETCH(int, type);
    QFETCH(bool, vertical);
    QFETCH(bool, forward);
    QFETCH(double, oldOffset);
    QFETCH(double, newOffset);
    QFETCH(double, oldAngle);
    QFETCH(double, newAngle);
    QFETCH(double, oldScale);
    QFETCH(double, newScale);
    QFETCH(bool, newOnTop);
    QFETCH(double, oldColourAt);
    QFETCH(double, newColourAt);

    CStyleMagazine* style = m_pages.style();
    style->setProperty("pageChangerType", type);
    style->setProperty("pageChangerSwipeDirection",
                       int(vertical ? CStyleMagazine::SwipeVertical : CStyleMagazine::SwipeHorizontal));
    const int from = forward ? 1 : 2;
    const int to = forward ? 2 : 1;
    QVERIFY(m_pages.showAtOnce(from));
    const QColor oldColour = forward ? kRed : kBlue;
    const QColor newColour = forward ? kBlue : kRed;

    QVERIFY(m_pages.turnTo(to));
    stepToMiddle();
    QCOMPARE(m_pages.changer()->property("forward").toBool(), forward);
    QVERIFY(m_pages.fixture.magazine->isPageChanging());
    QQuickItem* oldPage = m_pages.named(QStringLiteral("oldPage"));
    QQuickItem* newPage = m_pages.named(QStringLiteral("newPage"));
    QVERIFY(oldPage->isVisible() && newPage->isVisible());
    QVERIFY(m_pages.shows(to));
    QTRY_VERIFY2(!m_pages.blockView(from), "the old page is only a picture");
    QCOMPARE(offsetOf(QStringLiteral("oldPage"), vertical), oldOffset);
    QCOMPARE(offsetOf(QStringLiteral("newPage"), vertical), newOffset);
    QCOMPARE(offsetOf(QStringLiteral("oldPage"), !vertical), 0.0);
    QCOMPARE(offsetOf(QStringLiteral("newPage"), !vertical), 0.0);
    QCOMPARE(angleOf(QStringLiteral("oldPageTurn")), oldAngle);
    QCOMPARE(angleOf(QStringLiteral("newPageTurn")), newAngle);
    QCOMPARE(oldPage->scale(), oldScale);
    QCOMPARE(newPage->scale(), newScale);
    QCOMPARE(newPage->z() > oldPage->z(), newOnTop);
    const auto at = [vertical](double along) { return vertical ? QPointF(0.5, along) : QPointF(along, 0.5); };
    if (oldColourAt >= 0) {
        const QPointF point = at(oldColourAt);
        const QColor seen = m_pages.colourAt(point.x(), point.y());
        QVERIFY2(colourDistance(seen, oldColour) < 40, qPrintable(seen.name()));
    }
    if (newColourAt >= 0) {
        const QPointF point = at(newColourAt);
        const QColor seen = m_pages.colourAt(point.x(), point.y());
        QVERIFY2(colourDistance(seen, newColour) < 40, qPrintable(seen.name()));
    }

    QVERIFY(m_pages.finish());
    QVERIFY(!oldPage->isVisible());
    QVERIFY(!m_pages.fixture.magazine->isPageChanging());
    QCOMPARE(QPointF(newPage->x(), newPage->y()), QPointF(0, 0));
    QCOMPARE(newPage->scale(), 1.0);
    QCOMPARE(newPage->opacity(), 1.0);
    QCOMPARE(angleOf(QStringLiteral("newPageTurn")), 0.0);
    QVERIFY(m_pages.blockView(to));
    QTRY_VERIFY2(colourDistance(m_pages.colourAt(0.3, 0.3), newColour) < 8,
                 qPrintable(m_pages.colourAt(0.3, 0.3).name()));
}

// The page changes in the same turn of the event loop, as it did before page animations: with
// a duration of 0, for a change not asked to animate (opening a project) and while editing.
void PageChangerTest::pageChangesAtOnce_data()
{
    QTest::addColumn<int>("duration");
    QTest::addColumn<bool>("animate");
    QTest::addColumn<bool>("animated");

    QTest::newRow("a duration of 0") << 0 << true << true;
    QTest::newRow("a change not asked to animate") << kDuration << false << true;
    QTest::newRow("while editing") << kDuration << true << false;
}

void PageChangerTest::pageChangesAtOnce()
{
    QFETCH(int, duration);
    QFETCH(bool, animate);
    QFETCH(bool, animated);

    m_pages.style()->setProperty("pageChangingDuration", duration);
    m_pages.changer()->setProperty("animated", animated);
    m_pages.fixture.controller->setCurrentPageNumber(2, animate);
    QVERIFY(!m_pages.running());
    QVERIFY(m_pages.shows(2));
    QTRY_VERIFY(m_pages.blockView(2));
    QTRY_VERIFY(!m_pages.blockView(1));
    QVERIFY(!m_pages.named(QStringLiteral("oldPage"))->isVisible());
}

// A change that comes while one runs finishes that one at once and runs from where it ended:
// from the blue page to the green one, forward.
void PageChangerTest::aChangeDuringAChangeFinishesItFirst()
{
    QVERIFY(m_pages.turnTo(2));
    stepToMiddle();
    QVERIFY(QTest::qWaitFor([this] { return m_pages.settled(); }));
    m_pages.fixture.controller->setCurrentPageNumber(3, true);
    QVERIFY(m_pages.shows(2));
    QCOMPARE(m_pages.named(QStringLiteral("newPage"))->x(), 0.0);
    QTRY_VERIFY(m_pages.moving());
    QCOMPARE(m_pages.changer()->property("progress").toDouble(), 0.0);
    stepToMiddle();
    QVERIFY(m_pages.shows(3));
    QVERIFY2(colourDistance(m_pages.colourAt(0.25, 0.5), kBlue) < 40,
             qPrintable(m_pages.colourAt(0.25, 0.5).name()));
    QVERIFY2(colourDistance(m_pages.colourAt(0.75, 0.5), kGreen) < 40,
             qPrintable(m_pages.colourAt(0.75, 0.5).name()));
    QVERIFY(m_pages.finish());
    QVERIFY(!m_pages.running());
}

// The master page's yellow block in the top-left quarter: with navigationAnimated it moves out
// with the old page (and in with the new one); without, it stays in its corner over both.
void PageChangerTest::navigationStaysOrMoves_data()
{
    QTest::addColumn<bool>("navigationAnimated");
    QTest::addColumn<QColor>("corner");   // at the block's own place
    QTest::addColumn<QColor>("incoming"); // where the new page's block is while it comes in

    QTest::newRow("the navigation moves with the pages") << true << kRed << kYellow;
    QTest::newRow("the navigation stays put") << false << kYellow << kBlue;
}

void PageChangerTest::navigationStaysOrMoves()
{
    QFETCH(bool, navigationAnimated);
    QFETCH(QColor, corner);
    QFETCH(QColor, incoming);

    m_pages.style()->setProperty("navigationAnimated", navigationAnimated);
    QTRY_VERIFY2(colourDistance(m_pages.colourAt(0.1, 0.1), kYellow) < 8,
                 qPrintable(m_pages.colourAt(0.1, 0.1).name()));
    QVERIFY(m_pages.turnTo(2));
    stepToMiddle();
    QCOMPARE(m_pages.named(QStringLiteral("stillNavigation"))->isVisible(), !navigationAnimated);
    QVERIFY2(colourDistance(m_pages.colourAt(0.1, 0.1), corner) < 40,
             qPrintable(m_pages.colourAt(0.1, 0.1).name()));
    QVERIFY2(colourDistance(m_pages.colourAt(0.6, 0.1), incoming) < 40,
             qPrintable(m_pages.colourAt(0.6, 0.1).name()));
    QVERIFY(m_pages.finish());
    QTRY_VERIFY2(colourDistance(m_pages.colourAt(0.1, 0.1), kYellow) < 8,
                 qPrintable(m_pages.colourAt(0.1, 0.1).name()));
    QVERIFY(!m_pages.named(QStringLiteral("stillNavigation"))->isVisible());
    // Back in the view, between the page's items and its overlay image.
    QQuickItem* layer = m_pages.named(QStringLiteral("masterItems"));
    QQuickItem* overlay = m_pages.named(QStringLiteral("pageOverlay"));
    QCOMPARE(layer->parentItem(), overlay->parentItem());
    const QList<QQuickItem*> siblings = overlay->parentItem()->childItems();
    QCOMPARE(siblings.indexOf(layer) + 1, siblings.indexOf(overlay));
}

// With the shadow the page underneath is darker at the middle than without it: the old red page
// going out under the new one, or the new page coming in under the old one.
void PageChangerTest::shadowDarkensThePageUnderneath_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<double>("underneathAt"); // across the page, through the middle

    QTest::newRow("a swipe darkens the page going out")
        << int(CStyleMagazine::PageChangerSwipe) << true << 0.25;
    QTest::newRow("a card back darkens the page coming in")
        << int(CStyleMagazine::PageChangerCard) << false << 0.25;
}

void PageChangerTest::shadowDarkensThePageUnderneath()
{
    QFETCH(int, type);
    QFETCH(bool, forward);
    QFETCH(double, underneathAt);

    m_pages.style()->setProperty("pageChangerType", type);
    QList<int> brightness;
    for (const bool shadow : {false, true}) {
        m_pages.style()->setProperty("pageChangerShadow", shadow);
        QVERIFY(m_pages.showAtOnce(forward ? 1 : 2));
        QVERIFY(m_pages.turnTo(forward ? 2 : 1));
        stepToMiddle();
        const QColor seen = m_pages.colourAt(underneathAt, 0.5);
        brightness << seen.red() + seen.green() + seen.blue();
        QVERIFY(m_pages.finish());
    }
    QVERIFY2(brightness.at(1) < brightness.at(0) - 40,
             qPrintable(QStringLiteral("%1 %2").arg(brightness.at(0)).arg(brightness.at(1))));
}

// The project's blur is on while the pages move, and off once they stand; drawn where the scene
// draws shaders (here, the software scene graph, it is not).
void PageChangerTest::blurFollowsTheProject_data()
{
    QTest::addColumn<bool>("blurEnabled");

    QTest::newRow("blur on") << true;
    QTest::newRow("blur off") << false;
}

void PageChangerTest::blurFollowsTheProject()
{
    QFETCH(bool, blurEnabled);

    m_pages.fixture.magazine->setProperty("blurEnabled", blurEnabled);
    QVERIFY(m_pages.turnTo(2));
    stepToMiddle();
    QCOMPARE(m_pages.changer()->property("blurred").toBool(), blurEnabled);
    const bool drawn = m_pages.changer()->property("effectsDrawn").toBool();
    QCOMPARE(m_pages.named(QStringLiteral("newPage"))->property("blurring").toBool(), blurEnabled && drawn);
    QVERIFY(m_pages.finish());
    QVERIFY(!m_pages.changer()->property("blurred").toBool());
}

// Behind a maximised item the rest of the page blurs: the page's other items, the master page's,
// and the other items of a group holding it; a group beside it blurs as a whole, so its own
// items do not blur again, and neither the maximised item nor what holds it blurs.
void PageChangerTest::blurBehindAMaximisedItem_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("blurs");

    QTest::newRow("the maximised item stays sharp") << "maximised" << false;
    QTest::newRow("the group holding it stays sharp") << "holder" << false;
    QTest::newRow("an item beside it in its group blurs") << "sibling" << true;
    QTest::newRow("an item of the page blurs") << "page item" << true;
    QTest::newRow("an item of the master page blurs") << "navigation" << true;
    QTest::newRow("a group beside it blurs") << "other group" << true;
    QTest::newRow("an item of that group blurs with it") << "other item" << false;
}

void PageChangerTest::blurBehindAMaximisedItem()
{
    QFETCH(QString, which);
    QFETCH(bool, blurs);

    CPage* page = m_pages.pages.at(2);
    QMap<QString, CBase*> items;
    for (const QString& name : {QStringLiteral("holder"), QStringLiteral("other group")}) {
        auto* group = new CBlockGroup();
        group->setTitle(name);
        group->setGeometry(QRectF(0, 0.85, 0.2, 0.1));
        QVERIFY(page->insertChild(group, -1));
        items.insert(name, group);
    }
    const QStringList blocks{"maximised", "sibling", "other item"};
    for (const QString& name : blocks) {
        auto* block = new CBlock(CBlock::DelegateArticle);
        block->setTitle(name);
        block->setGeometry(QRectF(0, 0, 0.5, 0.5));
        QVERIFY(items.value(name == QStringLiteral("other item") ? "other group" : "holder")
                    ->insertChild(block, -1));
        items.insert(name, block);
    }
    items.insert(QStringLiteral("page item"), m_pages.blocks.at(2));
    items.insert(QStringLiteral("navigation"), m_pages.navigation);
    m_pages.fixture.project->scriptEngine()->rebuild();
    QObject* adaptor = items.value(QStringLiteral("maximised"))->scriptAdaptor();
    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionExpand"));

    QObject* scene =
        m_pages.fixture.controller->qmlEngine()->rootContext()->contextProperty("scene").value<QObject*>();
    bool blurred = false;
    QVERIFY(QMetaObject::invokeMethod(scene, "blursBehindExpanded", Q_RETURN_ARG(bool, blurred),
                                      Q_ARG(QObject*, items.value(which))));
    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionShrink"));
    for (const QString& name : {QStringLiteral("holder"), QStringLiteral("other group")})
        delete items.value(name);
    QCOMPARE(blurred, blurs);
}

QTEST_MAIN(PageChangerTest)
#include "tst_pagechanger.moc"
