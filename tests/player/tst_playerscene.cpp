#include "CAppPaths.h"
#include "CBlock.h"
#include "CContentController.h"
#include "CGeneratedClass.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CStyle.h"
#include "CVariables.h"
#include "TestHelpers.h"
#include "PlayerStartup.h"
#include "PropertyEntry.h"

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
    void firstPageRunsItsEntryEvents_data();
    void firstPageRunsItsEntryEvents();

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

// The first page shows before the engine has connected the loaded project's entries; its
// entry events still reach them.
void PlayerSceneTest::firstPageRunsItsEntryEvents_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<uint>("delay");
    QTest::addColumn<bool>("onProject");

    QTest::newRow("the page's Enter at once") << QStringLiteral("eventEntered") << 0u << false;
    QTest::newRow("the page's Enter after a delay") << QStringLiteral("eventEntered") << 200u << false;
    QTest::newRow("the page's Loaded") << QStringLiteral("eventLoaded") << 0u << false;
    QTest::newRow("the project's Enter page") << QStringLiteral("eventEnteredPage") << 0u << true;
    QTest::newRow("the project's Opened") << QStringLiteral("eventOpenedProject") << 0u << true;
}

void PlayerSceneTest::firstPageRunsItsEntryEvents()
{
    QFETCH(QString, event);
    QFETCH(uint, delay);
    QFETCH(bool, onProject);
    QTemporaryDir dir;
    {
        CProject source(nullptr, false);
        auto* page = new CPage(QStringLiteral("Page 1"));
        source.magazine()->insertChild(page, -1);
        auto* headline = new CBlock(CBlock::DelegateArticle);
        headline->setTitle(QStringLiteral("Headline"));
        page->insertChild(headline, -1);
        headline->delegate()->setProperty("text", QStringLiteral("before"));
        CBase* raiser = onProject ? static_cast<CBase*>(source.magazine()) : page;
        raiser->scriptAdaptor()->addEntry(propertyEntry(raiser, event, headline, CEnums::SubObjectDelegate,
                                                        QStringLiteral("text"), QStringLiteral("after"), delay));
        QVERIFY(source.saveToFile(dir.filePath(CVariables::magazineFilename()), false));
    }
    m_finished->clear();
    open(dir.filePath(CVariables::magazineFilename()));
    QTRY_COMPARE_WITH_TIMEOUT(m_finished->count(), 1, 10000);
    CProject* project = CContentController::m_instance->project();
    CBlock* headline = nullptr;
    CBase::Container<CBase*>::iterator it(project->magazine(), 0);
    const CBase::Container<CBase*>::iterator end(project->magazine(), -1);
    for (; it != end && !headline; ++it) {
        if ((*it)->title() == QLatin1String("Headline"))
            headline = qobject_cast<CBlock*>(*it);
    }
    QVERIFY(headline);
    QTRY_COMPARE(headline->delegate()->property("text").toString(), QStringLiteral("after"));
    QTest::qWait(200); // the page's views finish loading before the next project replaces them
}

QTEST_MAIN(PlayerSceneTest)
#include "tst_playerscene.moc"
