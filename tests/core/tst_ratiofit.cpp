// The player fits a page of one shape into a window of another as the project's fill mode and
// anchors say: stretched to the window, fitted whole with bars placed by the anchors, or padded
// out to the window.
#include "CMagazine.h"
#include "CRatioFit.h"
#include "CSceneHelper.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

namespace {

// The page of every case: 400 x 300.
const QSizeF pageSize(400, 300);

struct Mode
{
    // Becomes part of the row title, as in "a page fitted into a wider window in the centre".
    const char* name;
    int value;
};
// Fitted and padded rows expect the same scales and offsets; the two modes are told apart only by
// the padded property, which qmlTypeFollowsItsInputs checks.
const Mode modes[] = {{"stretched", CMagazine::ExportRatioStretch},
                      {"fitted", CMagazine::ExportRatioFit},
                      {"padded", CMagazine::ExportRatioPad}};

struct Anchor
{
    const char* name;
    int horizontal;
    int vertical;
    qreal share; // of the leftover room before the page
};
// One share serves both axes: of 400 left over, 0, 200 or 400 go before the page. Pairs such as
// left with bottom occur only in rows written out by hand.
const Anchor anchors[] = {{"at the start", Qt::AlignLeft, Qt::AlignTop, 0},
                          {"in the centre", Qt::AlignHCenter, Qt::AlignVCenter, 0.5},
                          {"at the end", Qt::AlignRight, Qt::AlignBottom, 1}};

struct Window
{
    const char* name;
    QSizeF size;
};
// The first window leaves room only in width and the second only in height. The third is filled at
// scale 2, so the anchors make no difference there.
const Window windows[] = {{"a wider window", QSizeF(800, 300)},
                          {"a taller window", QSizeF(400, 600)},
                          {"a window of its own shape", QSizeF(800, 600)}};

} // namespace

// Two table-driven tests call CRatioFit::fit() directly, the second with unusual input. The last
// one sets properties of the QML type RatioFit and watches its results and its signal.
class RatioFitTest : public QObject
{
    Q_OBJECT

private slots:
    void placesThePage_data();
    void placesThePage();
    void oddInputStaysSound_data();
    void oddInputStaysSound();
    void qmlTypeFollowsItsInputs();
};

void RatioFitTest::placesThePage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<QSizeF>("window");
    QTest::addColumn<qreal>("scaleX");
    QTest::addColumn<qreal>("scaleY");
    QTest::addColumn<QPointF>("offset");

    for (const Mode& mode : modes) {
        for (const Window& window : windows) {
            for (const Anchor& anchor : anchors) {
                // The smaller ratio keeps the whole page visible: for 800 x 300 it is min(2, 1) =
                // 1, for 800 x 600 it is min(2, 2) = 2.
                const qreal fitScale = qMin(window.size.width() / pageSize.width(),
                                            window.size.height() / pageSize.height());
                // Stretching scales each axis by itself. The page then fills the window, so the
                // room computed below is 0 and the anchor has no effect.
                const bool stretched = mode.value == CMagazine::ExportRatioStretch;
                const qreal scaleX = stretched ? window.size.width() / pageSize.width() : fitScale;
                const qreal scaleY = stretched ? window.size.height() / pageSize.height() : fitScale;
                // Fitted and padded pages leave the room the page does not take to the anchors.
                const QPointF offset((window.size.width() - pageSize.width() * scaleX) * anchor.share,
                                     (window.size.height() - pageSize.height() * scaleY) * anchor.share);
                // Three modes, three windows and three anchors give 27 rows.
                QTest::addRow("a page %s into %s %s", mode.name, window.name, anchor.name)
                    << mode.value << anchor.horizontal << anchor.vertical << window.size << scaleX << scaleY
                    << offset;
            }
        }
    }
    // The numbers written out for a few, so that the table above is not only the code again.
    QTest::newRow("stretched into a wider window: twice as wide, as high")
        << int(CMagazine::ExportRatioStretch) << int(Qt::AlignHCenter) << int(Qt::AlignVCenter) << QSizeF(800, 300)
        << 2.0 << 1.0 << QPointF(0, 0);
    // At scale 1 the page takes 400 of the 800, and half of the remaining 400 goes before it.
    QTest::newRow("fitted into a wider window, centred: bars of 200 on both sides")
        << int(CMagazine::ExportRatioFit) << int(Qt::AlignHCenter) << int(Qt::AlignVCenter) << QSizeF(800, 300)
        << 1.0 << 1.0 << QPointF(200, 0);
    QTest::newRow("fitted into a taller window at the bottom: a bar of 300 above")
        << int(CMagazine::ExportRatioFit) << int(Qt::AlignLeft) << int(Qt::AlignBottom) << QSizeF(400, 600) << 1.0
        << 1.0 << QPointF(0, 300);
    // The scale is min(1000 / 400, 600 / 300) = min(2.5, 2) = 2. The page becomes 800 wide, and
    // the right anchor puts all of the remaining 200 before it.
    QTest::newRow("padded into a wider window on the right: the room on the left")
        << int(CMagazine::ExportRatioPad) << int(Qt::AlignRight) << int(Qt::AlignTop) << QSizeF(1000, 600) << 2.0
        << 2.0 << QPointF(200, 0);
}

void RatioFitTest::placesThePage()
{
    QFETCH(int, mode);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(QSizeF, window);
    QFETCH(qreal, scaleX);
    QFETCH(qreal, scaleY);
    QFETCH(QPointF, offset);

    const CRatioFit::Fit fit = CRatioFit::fit(window, pageSize, mode, horizontal, vertical);
    QCOMPARE(fit.scaleX, scaleX);
    QCOMPARE(fit.scaleY, scaleY);
    QCOMPARE(fit.offset, offset);
    // The window seen from the page: its corners land on the window's corners.
    QCOMPARE(fit.windowArea.topLeft(), QPointF(-offset.x() / scaleX, -offset.y() / scaleY));
    // For the 1000 x 600 window at scale 2 the area is 500 x 300 in page units and starts at -100;
    // times 2 it gives the window again. The check above divides by the scales, so windows of no
    // size belong in the other test.
    QCOMPARE(QSizeF(fit.windowArea.width() * scaleX, fit.windowArea.height() * scaleY), window);
}

void RatioFitTest::oddInputStaysSound_data()
{
    QTest::addColumn<QSizeF>("window");
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    // One scale is enough for both axes, as no row here stretches.
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QRectF>("windowArea");

    QTest::newRow("an unknown mode fits")
        << QSizeF(800, 300) << pageSize << 7 << int(Qt::AlignHCenter) << int(Qt::AlignVCenter) << 1.0
        << QPointF(200, 0) << QRectF(-200, 0, 800, 300);
    // Neither value names a side, so the 400 of room in width is halved. There is no room in
    // height, so the vertical anchor cannot show.
    QTest::newRow("an anchor outside the choices centres")
        << QSizeF(800, 300) << pageSize << int(CMagazine::ExportRatioFit) << 0x40 << 0 << 1.0 << QPointF(200, 0)
        << QRectF(-200, 0, 800, 300);
    // Each axis picks its own flag out of the combined value: left for the width, bottom for the
    // height, which puts the 300 of room above the page.
    QTest::newRow("an anchor with the other axis's flags keeps its own")
        << QSizeF(400, 600) << pageSize << int(CMagazine::ExportRatioFit) << int(Qt::AlignLeft | Qt::AlignBottom)
        << int(Qt::AlignBottom | Qt::AlignLeft) << 1.0 << QPointF(0, 300) << QRectF(0, -300, 400, 600);
    // A ratio to a page size of 0 would have no usable result, so the scale is 1 and the area is
    // the window itself.
    QTest::newRow("an empty page is shown as it is")
        << QSizeF(800, 600) << QSizeF(0, 0) << int(CMagazine::ExportRatioFit) << int(Qt::AlignHCenter)
        << int(Qt::AlignVCenter) << 1.0 << QPointF(0, 0) << QRectF(0, 0, 800, 600);
    // At scale 0 the window cannot be converted into page units, so a null rectangle is expected
    // and not the result of a division by 0.
    QTest::newRow("a window of no size shows nothing and has no area")
        << QSizeF(0, 0) << pageSize << int(CMagazine::ExportRatioFit) << int(Qt::AlignHCenter)
        << int(Qt::AlignVCenter) << 0.0 << QPointF(0, 0) << QRectF();
    QTest::newRow("a window of negative size counts as none")
        << QSizeF(-5, -5) << pageSize << int(CMagazine::ExportRatioPad) << int(Qt::AlignHCenter)
        << int(Qt::AlignVCenter) << 0.0 << QPointF(0, 0) << QRectF();
}

void RatioFitTest::oddInputStaysSound()
{
    QFETCH(QSizeF, window);
    QFETCH(QSizeF, page);
    QFETCH(int, mode);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(qreal, scale);
    QFETCH(QPointF, offset);
    QFETCH(QRectF, windowArea);

    const CRatioFit::Fit fit = CRatioFit::fit(window, page, mode, horizontal, vertical);
    QCOMPARE(fit.scaleX, scale);
    QCOMPARE(fit.scaleY, scale);
    QCOMPARE(fit.offset, offset);
    QCOMPARE(fit.windowArea, windowArea);
}

void RatioFitTest::qmlTypeFollowsItsInputs()
{
    // Has to run before the component is loaded, because the import of Quillora.Scene needs the
    // registered types.
    CSceneHelper::registerTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nimport Quillora.Scene 1.0\n"
                      "RatioFit { windowWidth: 800; windowHeight: 300; pageWidth: 400; pageHeight: 300;"
                      " horizontalAnchor: Qt.AlignLeft }",
                      QUrl());
    // Declared after the engine and therefore destroyed before it.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("x").toReal(), 0.0);
    QCOMPARE(object->property("padded").toBool(), false);

    QSignalSpy changed(object.get(), SIGNAL(fitChanged()));
    object->setProperty("horizontalAnchor", int(Qt::AlignRight));
    QCOMPARE(changed.count(), 1);
    // 800 - 400 = 400, all of it before the page. The vertical anchor is not set, which does not
    // matter as both heights are 300.
    QCOMPARE(object->property("x").toReal(), 400.0);
    // The right anchor stays in force from here on: stretching leaves no room, so x returns to 0,
    // and padding brings back the 400, which seen from the page is an area that starts at -400.
    object->setProperty("mode", int(CMagazine::ExportRatioStretch));
    QCOMPARE(object->property("scaleX").toReal(), 2.0);
    QCOMPARE(object->property("x").toReal(), 0.0);
    object->setProperty("mode", int(CMagazine::ExportRatioPad));
    QCOMPARE(object->property("padded").toBool(), true);
    QCOMPARE(object->property("windowArea").toRectF(), QRectF(-400, 0, 800, 300));
    // The same value again changes nothing.
    changed.clear();
    // The width is 800 already, so a setter that emits without comparing is caught. The spy is
    // cleared first because it still holds the earlier signals.
    object->setProperty("windowWidth", 800.0);
    QCOMPARE(changed.count(), 0);
}

QTEST_MAIN(RatioFitTest)
#include "tst_ratiofit.moc"
