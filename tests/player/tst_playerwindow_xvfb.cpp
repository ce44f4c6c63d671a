#include "CAppPaths.h"
#include "CContentController.h"
#include "CQuickView.h"
#include "PlayerApplication.h"
#include "Sanitized.h"
#include "TestHelpers.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QtTest>

namespace {

// Whether a part of a grab holds more than one colour.
bool hasDetail(const QImage& image, const QRect& rect)
{
    const QRect inside = rect.intersected(image.rect());
    if (inside.isEmpty())
        return false;
    const QRgb first = image.pixel(inside.topLeft());
    for (int y = inside.top(); y <= inside.bottom(); y += 2) {
        for (int x = inside.left(); x <= inside.right(); x += 2) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

// The rectangle of an item of the displayed page in window coordinates.
QRect itemRect(QQuickItem* root, const QString& objectName)
{
    QQuickItem* item = TestHelpers::findItem(root, objectName);
    return item && item->isVisible() ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect()
                                     : QRect();
}

void saveArtefact(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("QUILLORA_ARTEFACTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        image.save(folder + QLatin1Char('/') + name);
}

} // namespace

class PlayerWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheSampleProject();
    void playsTheVideo();
    void closingEndsTheSceneQuietly();

private:
    PlayerApplication* m_player = nullptr;
};

void PlayerWindowTest::showsTheSampleProject()
{
    const QString package = CAppPaths::resourcesPath() + QStringLiteral("data");
    if (!QFile::exists(package))
        QSKIP("the bundled default package is built with the resources");
    CContentController::prepare(qApp, CContentController::Player);
    m_player = new PlayerApplication(qobject_cast<QApplication*>(qApp));
    QCOMPARE(m_player->start({QStringLiteral("magazine"), package}), 0);
    CQuickView* view = m_player->view();
    QTRY_COMPARE_WITH_TIMEOUT(CContentController::m_instance->currentPath(), QStringLiteral("1"), 15000);
    // The sizing ran: the sample asks for a fixed 1024 x 768 window.
    QTRY_COMPARE_WITH_TIMEOUT(view->size(), QSize(1024, 768), 5000);
    const QRect text = itemRect(view->rootObject(), QStringLiteral("pageItem_11"));
    QVERIFY2(!text.isEmpty(), "the introduction text block is shown");
    // The blocks' views come a few frames after the page's first frame.
    QTRY_VERIFY_WITH_TIMEOUT(hasDetail(view->grabWindow(), text), 10000);
    saveArtefact(view->grabWindow(), QStringLiteral("player-sample.png"));

    // The sample's script: a click on "Next" turns to the next page.
    const QRect next = itemRect(view->rootObject(), QStringLiteral("pageItem_12"));
    QVERIFY(!next.isEmpty());
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, next.center());
    QTRY_COMPARE_WITH_TIMEOUT(CContentController::m_instance->currentPath(), QStringLiteral("2"), 3000);
}

void PlayerWindowTest::playsTheVideo()
{
    if (!m_player)
        QSKIP("needs the sample project");
    CContentController::m_instance->setCurrentPageNumber(3, false);
    CQuickView* view = m_player->view();
    QTRY_VERIFY_WITH_TIMEOUT(!itemRect(view->rootObject(), QStringLiteral("pageItem_30")).isEmpty(), 5000);
    const QRect video = itemRect(view->rootObject(), QStringLiteral("pageItem_30"));
    // The first frame comes once the media backend has started the clip: later under the sanitizers.
    QTRY_VERIFY_WITH_TIMEOUT(hasDetail(view->grabWindow(), video.adjusted(8, 8, -8, -8)),
                             int(10000 * TestHelpers::kSlowdown));
    const QImage first = view->grabWindow();
    QTest::qWait(700);
    const QImage second = view->grabWindow();
    saveArtefact(second, QStringLiteral("player-video.png"));
    QVERIFY(hasDetail(second, video.adjusted(8, 8, -8, -8)));
    QVERIFY2(first.copy(video) != second.copy(video), "the video frames move");
}

// The player's end takes its scene down before the application goes, with the scripts stopped:
// the items leave without running anything, and what the scene had queued finds nothing gone.
void PlayerWindowTest::closingEndsTheSceneQuietly()
{
    if (!m_player)
        QSKIP("needs the sample project");
    const QPointer<QQuickItem> root = m_player->view()->rootObject();
    m_player->close();
    QVERIFY(!m_player->view());
    QVERIFY(root.isNull());
    QVERIFY(CContentController::m_instance->scriptingSuspended());
    // What the scene's objects posted before they went is handled as the player's last turn would.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_player->close();
}

QTEST_MAIN(PlayerWindowTest)
#include "tst_playerwindow_xvfb.moc"
