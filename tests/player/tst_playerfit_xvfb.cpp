// What a reader sees of a 400 x 300 page in a wide 800 x 300 window, as the project's fill mode
// says: a real window under Xvfb, its pixels and a screenshot per case in the artefacts.
#include "CContentController.h"
#include "FitProject.h"
#include "TestHelpers.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class PlayerFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pageFillsTheWindowAsTheModeSays_data();
    void pageFillsTheWindowAsTheModeSays();

private:
    QQuickView* m_view = nullptr;
};

void PlayerFitTest::initTestCase()
{
    CContentController::prepare(qApp, CContentController::Player);
    QCOMPARE(CContentController::init(CContentController::Player, qApp, nullptr), 0);
    m_view = new QQuickView(CContentController::m_instance->qmlEngine(), nullptr);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setSource(QUrl(QStringLiteral("qrc:/qml/viewer.qml")));
    QCOMPARE(m_view->status(), QQuickView::Ready);
    m_view->resize(800, 300);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void PlayerFitTest::cleanupTestCase() { delete m_view; }

void PlayerFitTest::pageFillsTheWindowAsTheModeSays_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ratioBackground");
    QTest::addColumn<QColor>("bar");       // at 20, 150: where a fitted page leaves a bar
    QTest::addColumn<QColor>("pageLeft");  // at 220, 112: left of a fitted page's block
    QTest::addColumn<QColor>("blockLeft"); // at 310, 112: in the block either way
    QTest::addColumn<QString>("screenshot");

    const QColor black(Qt::black);
    const QColor red(Qt::red);
    const QColor blue(Qt::blue);
    // Fitted, the page stands at 200..600 with its block at 300..500; stretched, at 0..800
    // with its block at 200..600; the block's rows are 75..150 either way.
    QTest::newRow("fitted: black bars, the page whole in the middle")
        << int(CMagazine::ExportRatioFit) << false << black << red << blue << QStringLiteral("player-fit.png");
    QTest::newRow("stretched: the page over the whole window")
        << int(CMagazine::ExportRatioStretch) << false << red << blue << blue << QStringLiteral("player-stretch.png");
    QTest::newRow("fitted with a full screen background: the bars show it")
        << int(CMagazine::ExportRatioFit) << true << red << red << blue
        << QStringLiteral("player-fit-background.png");
}

void PlayerFitTest::pageFillsTheWindowAsTheModeSays()
{
    QFETCH(int, mode);
    QFETCH(bool, ratioBackground);
    QFETCH(QColor, bar);
    QFETCH(QColor, pageLeft);
    QFETCH(QColor, blockLeft);
    QFETCH(QString, screenshot);

    QTemporaryDir folder;
    const QString path = writeFitProject(folder.path(), [&](CMagazine* magazine) {
        magazine->setRatioFillMode(mode);
        magazine->setRatioBackground(ratioBackground);
    });
    QVERIFY(!path.isEmpty());
    QSignalSpy finished(m_view->rootObject(), SIGNAL(loadingFinished(int, int, int, bool)));
    m_view->rootObject()->setProperty("packageFile", path);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);

    const auto pixelsRight = [&] {
        const QImage image = m_view->grabWindow();
        return QColor(image.pixel(20, 150)) == bar && QColor(image.pixel(220, 112)) == pageLeft
               && QColor(image.pixel(310, 112)) == blockLeft;
    };
    QTRY_VERIFY_WITH_TIMEOUT(pixelsRight(), 5000);
    const QImage image = m_view->grabWindow();
    const QString artefacts = qEnvironmentVariable("QUILLORA_ARTEFACTS");
    if (!artefacts.isEmpty() && QDir().mkpath(artefacts))
        image.save(artefacts + QLatin1Char('/') + screenshot);
}

QTEST_MAIN(PlayerFitTest)
#include "tst_playerfit_xvfb.moc"
