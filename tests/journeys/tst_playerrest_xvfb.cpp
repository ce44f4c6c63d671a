#include "CContentController.h"
#include "CQuickView.h"
#include "GuideProject.h"
#include "PlayerApplication.h"
#include "TestHelpers.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// How long a window that draws nothing is watched to say that its page rests, and a page at
// rest is watched for a frame: sixty of a display's frames.
constexpr int kRestMs = 1000;
// A model rests this long after its last change.
constexpr int kModelRestMs = 1500;
// The longest a page's views take to stand and draw their first frames.
constexpr int kSettleMs = 30000;

// The pixels of two pictures of one size that differ by more than a rounding in any channel.
int differingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (qAbs(p.red() - q.red()) > 2 || qAbs(p.green() - q.green()) > 2 || qAbs(p.blue() - q.blue()) > 2)
                ++differing;
        }
    }
    return differing;
}

// The views under `item` that say they have not yet drawn all they draw (a picture still
// loading, a model not yet at rest).
int restlessViews(QQuickItem* item)
{
    const QVariant resting = item->property("resting");
    int restless = resting.isValid() && !resting.toBool() ? 1 : 0;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        restless += restlessViews(child);
    return restless;
}

} // namespace

// The player on a museum's visitor guide, full screen under Xvfb with the OpenGL scene graph, as
// a kiosk runs it: a page whose views stand and on which nothing moves draws no frame more.
class PlayerRestTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageAtRestDrawsNothing_data();
    void pageAtRestDrawsNothing();
    void cleanupTestCase();

private:
    // Waits until the page says it rests (every view) and the window has drawn it as it is
    // then; false when it does not come to rest.
    bool rests();

    QTemporaryDir m_work;
    PlayerApplication* m_player = nullptr;
    std::unique_ptr<TestHelpers::FrameCounter> m_frames;
    // The times the window went over its scene for a frame, drawn or not.
    std::unique_ptr<TestHelpers::FrameCounter> m_syncs;
};

void PlayerRestTest::initTestCase()
{
    const QString package = m_work.filePath(QStringLiteral("guide.vxa"));
    QString error;
    QVERIFY2(GuideProject::write(m_work.filePath(QStringLiteral("guide")), package, 0, &error), qPrintable(error));
    CContentController::prepare(qApp, CContentController::Player);
    m_player = new PlayerApplication(qobject_cast<QApplication*>(qApp));
    QCOMPARE(m_player->start({QStringLiteral("magazine"), package}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(CContentController::m_instance->currentPageNumber() >= 1, kSettleMs);
    QVERIFY(QTest::qWaitForWindowExposed(m_player->view()));
    m_frames = std::make_unique<TestHelpers::FrameCounter>(m_player->view());
    m_syncs = std::make_unique<TestHelpers::FrameCounter>(m_player->view(), &QQuickWindow::beforeSynchronizing);
}

bool PlayerRestTest::rests()
{
    QDeadlineTimer deadline(kSettleMs);
    while (restlessViews(m_player->view()->rootObject()) > 0) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    // Qt's own item views and charts settle for a few frames after their view's last change
    // (a list's content put back in its bounds, a chart's scene drawn a turn after it changed)
    // and tell nothing of it: the window is watched until it draws nothing for kRestMs.
    while (!deadline.hasExpired()) {
        const int before = m_frames->count();
        QTest::qWait(kRestMs);
        if (m_frames->count() != before)
            continue;
        // A frame the window took in before the watch ended may still be on the render thread
        // (a large picture in software under load): the count starts once it has drawn the page
        // as it is now.
        return TestHelpers::nextFrame(m_player->view(), int(qMax<qint64>(1, deadline.remainingTime())));
    }
    return false;
}

void PlayerRestTest::pageAtRestDrawsNothing_data()
{
    QTest::addColumn<QString>("page");
    // Every page of the guide but the animation that plays from its start.
    for (const QString& page : GuideProject::pageNames()) {
        if (page != QLatin1String("Animation playing"))
            QTest::newRow(qPrintable(page)) << page;
    }
}

void PlayerRestTest::pageAtRestDrawsNothing()
{
    QFETCH(QString, page);
    CContentController* controller = CContentController::m_instance;
    const int number = GuideProject::pageNames().indexOf(page) + 1;
    controller->setCurrentPageNumber(number, false);
    QQuickItem* root = m_player->view()->rootObject();
    QTRY_VERIFY_WITH_TIMEOUT(controller->currentPageNumber() == number && !controller->pageChangingInProgress()
                                 && TestHelpers::busyFrames(root) == 0,
                             kSettleMs);
    QVERIFY2(rests(), "the window goes on drawing");
    const int atRest = m_frames->count();
    const int syncs = m_syncs->count();
    // From the page's word on: no view takes it back, and the window draws nothing.
    QVERIFY2(!QTest::qWaitFor([root] { return restlessViews(root) > 0; }, kRestMs),
             "a view said it rested before it had read all it shows");
    QCOMPARE(m_frames->count(), atRest);
    // Nothing has the window even go over the page for a frame it then does not draw.
    QCOMPARE(m_syncs->count(), syncs);
    QQuickItem* model = TestHelpers::findItem(root, QStringLiteral("model3dScene"));
    if (!model)
        return;
    // The model at rest shows the picture of its last frame, as its scene drew it, on the page
    // (its ground stays transparent), and its scene is gone. Made anew (a visitor's press wakes
    // it, and it does not rest while held), the scene shows the same once it has drawn, and the
    // picture goes. Woken without a touch, it rests again a few frames after it has drawn.
    QQuickItem* still = TestHelpers::findItem(model, QStringLiteral("model3dStill"));
    const auto live = [model, still] {
        QQuickItem* scene = TestHelpers::findItem(model, QStringLiteral("scene3d"));
        return scene && scene->isVisible() && !still->isVisible();
    };
    QVERIFY(still->isVisible());
    QVERIFY(!TestHelpers::findItem(model, QStringLiteral("scene3d")));
    const QRect area = model->mapRectToScene(QRectF(0, 0, model->width(), model->height())).toRect();
    const QImage resting = m_player->view()->grabWindow();
    QTest::mousePress(m_player->view(), Qt::LeftButton, Qt::NoModifier, area.center());
    QTRY_VERIFY_WITH_TIMEOUT(live(), kSettleMs);
    const QImage drawn = m_player->view()->grabWindow();
    QTest::mouseRelease(m_player->view(), Qt::LeftButton, Qt::NoModifier, area.center());
    const QString artefacts = qEnvironmentVariable("QUILLORA_ARTEFACTS");
    if (!artefacts.isEmpty() && QDir().mkpath(artefacts))
        resting.save(artefacts + QStringLiteral("/player-model-at-rest.png"));
    // The picture is drawn scaled onto the block: its edges may blend by a pixel.
    const int differing = differingPixels(resting.copy(area), drawn.copy(area));
    QVERIFY2(differing <= area.width() * area.height() / 100, qPrintable(QString::number(differing)));
    // And rests again; a visitor's press makes the scene anew, the drag turns it, and it rests
    // once let go.
    QVERIFY2(rests(), "the woken model goes on drawing");
    QVERIFY(!TestHelpers::findItem(model, QStringLiteral("scene3d")));
    QTest::mousePress(m_player->view(), Qt::LeftButton, Qt::NoModifier, area.center());
    QTRY_VERIFY_WITH_TIMEOUT(live(), kSettleMs);
    QTest::mouseMove(m_player->view(), area.center() + QPoint(40, 10));
    QTest::mouseRelease(m_player->view(), Qt::LeftButton, Qt::NoModifier, area.center() + QPoint(40, 10));
    // The model rests a time after its last change (the release), however many frames the
    // display drew meanwhile.
    QElapsedTimer sinceRelease;
    sinceRelease.start();
    const int framesAtRelease = m_frames->count();
    QTRY_VERIFY_WITH_TIMEOUT(model->property("resting").toBool(), kSettleMs);
    QVERIFY2(sinceRelease.elapsed() >= kModelRestMs, qPrintable(QStringLiteral("at rest %1 ms and %2 frames after")
                                                                    .arg(sinceRelease.elapsed())
                                                                    .arg(m_frames->count() - framesAtRelease)));
    QVERIFY2(rests(), "the turned model goes on drawing");
    QVERIFY(!TestHelpers::findItem(model, QStringLiteral("scene3d")));
    const QImage turned = m_player->view()->grabWindow();
    QVERIFY2(differingPixels(turned.copy(area), resting.copy(area)) > area.width() * area.height() / 100,
             "the still shows the model as it was turned");

    // Shown again, the page shows the model's kept still at once and makes no scene: the model
    // file is not read again for it.
    for (const int shown : {1, number}) {
        controller->setCurrentPageNumber(shown, false);
        QTRY_VERIFY_WITH_TIMEOUT(controller->currentPageNumber() == shown && !controller->pageChangingInProgress(),
                                 kSettleMs);
    }
    QQuickItem* again = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((again = TestHelpers::findItem(m_player->view()->rootObject(), QStringLiteral("model3dScene"))),
                             kSettleMs);
    QVERIFY(again->property("resting").toBool());
    QVERIFY(TestHelpers::findItem(again, QStringLiteral("model3dStill"))->isVisible());
    QVERIFY(!TestHelpers::findItem(again, QStringLiteral("scene3d")));
}

void PlayerRestTest::cleanupTestCase()
{
    if (m_player)
        m_player->close();
    delete m_player;
    CContentController::shutdown();
}

QTEST_MAIN(PlayerRestTest)
#include "tst_playerrest_xvfb.moc"
