#include "CAppPaths.h"
#include "CContentController.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CStyle.h"
#include "CVariables.h"
#include "TestHelpers.h"
#include "PlayerStartup.h"

#include <QApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString bundledPackage() { return CAppPaths::resourcesPath() + QStringLiteral("data"); }

} // namespace

class PlayerSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sceneIsReady();
    void openingReportsTheWindowSettings();
    void damagedFileShowsTheError();
    void modelInPlaceLeavesItsFolderAlone();
    void previewKeepsTheCommandLineUser();

private:
    void open(const QString& path);
    QQuickView* m_view = nullptr;
    QScopedPointer<QSignalSpy> m_finished;
};

void PlayerSceneTest::initTestCase()
{
    if (!QFile::exists(bundledPackage()))
        QSKIP("the bundled default package is built with the resources");
    CContentController::prepare(qApp, CContentController::Player);
    QCOMPARE(CContentController::init(CContentController::Player, qApp, nullptr), 0);
    m_view = new QQuickView(CContentController::m_instance->qmlEngine(), nullptr);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(800, 600);
    m_view->setSource(QUrl(QStringLiteral("qrc:/qml/viewer.qml")));
    m_finished.reset(new QSignalSpy(m_view->rootObject(), SIGNAL(loadingFinished(int, int, int, bool))));
}

void PlayerSceneTest::sceneIsReady()
{
    QCOMPARE(m_view->status(), QQuickView::Ready);
    QVERIFY(m_view->rootObject()->property("packageFile").isValid());
}

void PlayerSceneTest::open(const QString& path) { m_view->rootObject()->setProperty("packageFile", path); }

void PlayerSceneTest::openingReportsTheWindowSettings()
{
    CContentController* controller = CContentController::m_instance;
    QSignalSpy opened(controller, &CContentController::packageOpened);
    m_finished->clear();
    open(bundledPackage());
    QVERIFY(opened.wait(10000));
    QTRY_COMPARE(m_finished->count(), 1);
    const QList<QVariant> report = m_finished->first();
    QCOMPARE(report.at(0).toInt(), 2); // fixed size
    QCOMPARE(report.at(1).toInt(), 1024);
    QCOMPARE(report.at(2).toInt(), 768);
    QCOMPARE(report.at(3).toBool(), false);
    QCOMPARE(controller->currentPath(), QStringLiteral("1"));
    QCOMPARE(m_view->rootObject()->property("packageFile").toString(), QString());

    // The same path again opens again and reports again.
    open(bundledPackage());
    QVERIFY(opened.wait(10000));
    QTRY_COMPARE(m_finished->count(), 2);
}

void PlayerSceneTest::damagedFileShowsTheError()
{
    QTemporaryDir dir;
    QFile broken(dir.filePath("broken.vxa"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a package");
    broken.close();
    QSignalSpy failed(CContentController::m_instance, &CContentController::packageOpenFailed);
    m_finished->clear();
    open(broken.fileName());
    QVERIFY(failed.wait(10000));
    QTest::qWait(50);
    QCOMPARE(m_finished->count(), 0);
    auto* error = m_view->rootObject()->findChild<QQuickItem*>(QStringLiteral("errorText"));
    QVERIFY(error);
    QVERIFY(error->isVisible());
    QVERIFY(!error->property("text").toString().isEmpty());
}

void PlayerSceneTest::modelInPlaceLeavesItsFolderAlone()
{
    QTemporaryDir dir;
    CProject source(nullptr, false);
    auto* page = new CPage(QStringLiteral("Only page"));
    source.magazine()->insertChild(page, -1);
    source.magazine()->setProperty(67, QStringLiteral("640"));
    page->style()->setProperty(65, QStringLiteral("background.png"));
    QVERIFY(source.saveToFile(dir.filePath(CVariables::magazineFilename()), false));
    QFile media(dir.filePath("background.png"));
    QVERIFY(media.open(QIODevice::WriteOnly));
    media.write("not an image, but it must stay as it is");
    media.close();
    const QMap<QString, QByteArray> before = TestHelpers::folderListing(dir.path());

    m_finished->clear();
    open(dir.filePath(CVariables::magazineFilename()));
    QTRY_COMPARE_WITH_TIMEOUT(m_finished->count(), 1, 10000);
    QCOMPARE(m_finished->first().at(1).toInt(), 640);
    QCOMPARE(CContentController::m_instance->project()->mediaPath(), dir.path() + QLatin1Char('/'));
    QTest::qWait(100); // let the scene load the media it wants
    QCOMPARE(TestHelpers::folderListing(dir.path()), before);
}

void PlayerSceneTest::previewKeepsTheCommandLineUser()
{
    CContentController* controller = CContentController::m_instance;
    controller->setAppPreviewEditor(true);
    QVERIFY(PlayerStartup::applyTestUser(QStringLiteral("1;uid;Tester;tester@example.org;+100;password;token"),
                                         controller->magazine()));
    m_finished->clear();
    open(bundledPackage());
    QTRY_COMPARE_WITH_TIMEOUT(m_finished->count(), 1, 10000);
    CMagazine* magazine = controller->magazine();
    QCOMPARE(magazine->firebaseUserEmail(), QStringLiteral("tester@example.org"));
    QCOMPARE(magazine->firebaseDeviceToken(), QStringLiteral("token"));
    QVERIFY(magazine->isFirebaseAuthSigned());
    controller->setAppPreviewEditor(false);
}

QTEST_MAIN(PlayerSceneTest)
#include "tst_playerscene.moc"
