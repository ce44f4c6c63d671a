// The page change as a person sees it, on the OpenGL scene graph under Xvfb: at the middle of a
// change from the red page to the blue one both colours are on the screen for every animation
// type and every "Transition" pattern (each a pattern of its own), and the project's blur mixes
// the pages while they move. Screenshots land in the artefacts' "pagechange" folder.
#include "PageChangeFixture.h"

#include <QDir>
#include <QtTest>

using namespace PageChangeFixture;

namespace {

const int kDuration = 1000;

struct Coverage
{
    int red = 0;
    int blue = 0;
    int mixed = 0; // both red and blue in the one pixel (blended or blurred)
};

// The page's pixels on a grid of 8-pixel steps.
Coverage coverage(const QImage& shot)
{
    Coverage seen;
    for (int y = 4; y < 600; y += 8) {
        for (int x = 4; x < 800; x += 8) {
            const QColor colour = shot.pixelColor(x, y);
            if (colour.red() > 200 && colour.blue() < 40 && colour.green() < 40)
                ++seen.red;
            else if (colour.blue() > 200 && colour.red() < 40 && colour.green() < 40)
                ++seen.blue;
            else if (colour.red() > 40 && colour.blue() > 40 && colour.green() < 40)
                ++seen.mixed;
        }
    }
    return seen;
}

// A picture's pattern as a coarse mask of where the new (blue) page shows.
QByteArray blueMask(const QImage& shot)
{
    QByteArray mask;
    for (int y = 10; y < 600; y += 20)
        for (int x = 10; x < 800; x += 20)
            mask.append(shot.pixelColor(x, y).blue() > 127 ? '1' : '0');
    return mask;
}

} // namespace

class PageChangerXvfbTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void bothPagesShowAtTheMiddle_data();
    void bothPagesShowAtTheMiddle();
    void transitionPatternsDiffer();
    void blurSoftensThePagesWhileTheyMove();

private:
    // The screen at the middle of a change from the red page to the blue one, saved as `name`.
    QImage middleOfChange(const QString& name);

    Pages m_pages;
};

void PageChangerXvfbTest::initTestCase()
{
    QString error;
    QVERIFY2(m_pages.start(&error), qPrintable(error));
    QVERIFY2(m_pages.changer()->property("effectsDrawn").toBool(), "the scene draws shaders");
}

void PageChangerXvfbTest::cleanupTestCase()
{
    m_pages.stop();
}

void PageChangerXvfbTest::init()
{
    CStyleMagazine* style = m_pages.style();
    style->setProperty("pageChangerSwipeDirection", int(CStyleMagazine::SwipeHorizontal));
    style->setProperty("pageChangingDuration", kDuration);
    style->setProperty("pageChangerShadow", false);
    style->setProperty("navigationAnimated", true);
    m_pages.fixture.magazine->setProperty("blurEnabled", false);
}

QImage PageChangerXvfbTest::middleOfChange(const QString& name)
{
    if (!m_pages.showAtOnce(1))
        return QImage();
    if (!m_pages.turnTo(2))
        return QImage();
    m_pages.step(kDuration / 2);
    QImage shot;
    // The frame of the middle is drawn after the step.
    QTest::qWait(50);
    shot = m_pages.grab();
    const QString folder = TestHelpers::artefacts() + QStringLiteral("/pagechange");
    QDir().mkpath(folder);
    shot.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    if (!m_pages.finish())
        return QImage();
    return shot;
}

void PageChangerXvfbTest::bothPagesShowAtTheMiddle_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("blended"); // the new page is half transparent over the old one

    QTest::newRow("flip") << int(CStyleMagazine::PageChangerFlip) << false;
    QTest::newRow("transform") << int(CStyleMagazine::PageChangerTransform) << false;
    QTest::newRow("swipe") << int(CStyleMagazine::PageChangerSwipe) << false;
    QTest::newRow("transition") << int(CStyleMagazine::PageChangerTransition) << false;
    QTest::newRow("scale") << int(CStyleMagazine::PageChangerScale) << true;
    QTest::newRow("card") << int(CStyleMagazine::PageChangerCard) << false;
}

void PageChangerXvfbTest::bothPagesShowAtTheMiddle()
{
    QFETCH(int, type);
    QFETCH(bool, blended);

    m_pages.style()->setProperty("pageChangerType", type);
    const QImage shot = middleOfChange(QStringLiteral("type-%1").arg(QTest::currentDataTag()));
    QVERIFY(!shot.isNull());
    const Coverage seen = coverage(shot);
    const QString counts =
        QStringLiteral("red %1 blue %2 mixed %3").arg(seen.red).arg(seen.blue).arg(seen.mixed);
    QVERIFY2(seen.red > 300, qPrintable(counts));
    QVERIFY2((blended ? seen.mixed : seen.blue) > 300, qPrintable(counts));
}

// Each of the nine patterns shows the new page in places of its own at the middle.
void PageChangerXvfbTest::transitionPatternsDiffer()
{
    m_pages.style()->setProperty("pageChangerType", int(CStyleMagazine::PageChangerTransition));
    const QStringList names{"arrows",  "burn",    "cards",  "circles", "drip",
                            "dynamic", "shatter", "spiral", "stripes"};
    QList<QByteArray> masks;
    for (int i = 0; i < names.size(); ++i) {
        m_pages.style()->setProperty("pageChangerVideoMaskType", i);
        const QImage shot = middleOfChange(QStringLiteral("transition-") + names.at(i));
        QVERIFY(!shot.isNull());
        const QByteArray mask = blueMask(shot);
        QVERIFY2(mask.count('1') > mask.size() / 10 && mask.count('0') > mask.size() / 10,
                 qPrintable(names.at(i)));
        for (int j = 0; j < masks.size(); ++j)
            QVERIFY2(masks.at(j) != mask,
                     qPrintable(names.at(i) + QStringLiteral(" looks like ") + names.at(j)));
        masks << mask;
    }
}

// The white block of the red page, going out in a swipe, has sharp edges; with the project's blur
// its edge is a wide band of pink.
void PageChangerXvfbTest::blurSoftensThePagesWhileTheyMove()
{
    m_pages.style()->setProperty("pageChangerType", int(CStyleMagazine::PageChangerSwipe));
    QList<int> mixed;
    for (const bool blur : {false, true}) {
        m_pages.fixture.magazine->setProperty("blurEnabled", blur);
        const QImage shot = middleOfChange(blur ? QStringLiteral("swipe-blurred") : QStringLiteral("swipe-sharp"));
        QVERIFY(!shot.isNull());
        // The block's left edge is at 80 (its page is half out to the left).
        int count = 0;
        for (int x = 40; x < 120; ++x) {
            const QColor colour = shot.pixelColor(x, 420);
            const bool red = colour.red() > 245 && colour.green() < 10 && colour.blue() < 10;
            const bool white = colour.red() > 245 && colour.green() > 245 && colour.blue() > 245;
            count += red || white ? 0 : 1;
        }
        mixed << count;
    }
    QVERIFY2(mixed.at(0) <= 4 && mixed.at(1) >= 12, qPrintable(QStringLiteral("%1 %2").arg(mixed.at(0)).arg(mixed.at(1))));
}

QTEST_MAIN(PageChangerXvfbTest)
#include "tst_pagechanger_xvfb.moc"
