#include "CAppPaths.h"
#include "CContentController.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CStyle.h"
#include "CVariables.h"
#include "TestHelpers.h"
#include "CXmlData.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString bundledPackage() { return CAppPaths::resourcesPath() + QStringLiteral("data"); }

} // namespace

class PackageOpenerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensAndShowsTheStartPage();
    void reopeningReportsAgain();
    void damagedFileFails();
    void modelInPlaceLeavesItsFolderAlone();
    void previewKeepsTheTestUser();

private:
    CContentController* m_controller = nullptr;
};

void PackageOpenerTest::initTestCase()
{
    if (!QFile::exists(bundledPackage()))
        QSKIP("the bundled default package is built with the resources");
    CContentController::prepare(qApp, CContentController::Player);
    QCOMPARE(CContentController::init(CContentController::Player, qApp, nullptr), 0);
    m_controller = CContentController::m_instance;
}

void PackageOpenerTest::opensAndShowsTheStartPage()
{
    QSignalSpy opened(m_controller, &CContentController::packageOpened);
    QSignalSpy failed(m_controller, &CContentController::packageOpenFailed);
    m_controller->openPackage(bundledPackage());
    QCOMPARE(opened.count(), 0); // reported later, never inside the call
    QVERIFY(opened.wait(10000));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(m_controller->currentPath(), QStringLiteral("1")); // the page after the master page
    CMagazine* magazine = m_controller->magazine();
    QCOMPARE(magazine->width(), 1024);
    QCOMPARE(magazine->window(), 2);
    QVERIFY(magazine->pageCountAbs() >= 3);
    QCOMPARE(m_controller->project()->mediaPath(), CAppPaths::cachePath());
    QVERIFY(QFile::exists(CAppPaths::cachePath() + "56893da4af8064332ad18624d34fa228.png"));
}

void PackageOpenerTest::reopeningReportsAgain()
{
    QSignalSpy opened(m_controller, &CContentController::packageOpened);
    m_controller->openPackage(bundledPackage());
    m_controller->openPackage(bundledPackage()); // queued behind the first
    QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 2, 20000);
    QCOMPARE(m_controller->currentPath(), QStringLiteral("1"));
}

void PackageOpenerTest::damagedFileFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("broken.vxa");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("PK\x03\x04 not really a zip archive");
    file.close();
    QSignalSpy opened(m_controller, &CContentController::packageOpened);
    QSignalSpy failed(m_controller, &CContentController::packageOpenFailed);
    m_controller->openPackage(path);
    QVERIFY(failed.wait(10000));
    QCOMPARE(failed.count(), 1);
    QVERIFY(!failed.first().first().toString().isEmpty());
    QCOMPARE(opened.count(), 0);
    m_controller->openPackage(dir.filePath("missing.vxa"));
    QVERIFY(failed.wait(10000));
    QCOMPARE(opened.count(), 0);
}

void PackageOpenerTest::modelInPlaceLeavesItsFolderAlone()
{
    QTemporaryDir dir;
    CProject source(nullptr, false);
    auto* page = new CPage(QStringLiteral("Only page"));
    source.magazine()->insertChild(page, -1);
    page->style()->setProperty(65, QStringLiteral("background.png"));
    QVERIFY(source.saveToFile(dir.filePath(CVariables::magazineFilename()), false));
    QFile media(dir.filePath("background.png"));
    QVERIFY(media.open(QIODevice::WriteOnly));
    media.write("png");
    media.close();
    const QMap<QString, QByteArray> before = TestHelpers::folderListing(dir.path());

    QSignalSpy opened(m_controller, &CContentController::packageOpened);
    m_controller->openPackage(dir.filePath(CVariables::magazineFilename()));
    QVERIFY(opened.wait(10000));
    QCOMPARE(m_controller->project()->mediaPath(), dir.path() + QLatin1Char('/'));
    QCOMPARE(m_controller->currentPath(), QStringLiteral("0")); // one page only
    QCOMPARE(CAppPaths::resolveIn(m_controller->project()->mediaPath(), "background.png"),
             QFileInfo(dir.filePath("background.png")).canonicalFilePath());
    QCOMPARE(TestHelpers::folderListing(dir.path()), before);
}

void PackageOpenerTest::previewKeepsTheTestUser()
{
    CMagazine* magazine = m_controller->magazine();
    m_controller->setAppPreviewEditor(true);
    magazine->setFirebaseUserEmail(QStringLiteral("tester@example.org"));
    magazine->setFirebaseAuthSigned(true);
    QSignalSpy opened(m_controller, &CContentController::packageOpened);
    m_controller->openPackage(bundledPackage());
    QVERIFY(opened.wait(10000));
    QCOMPARE(magazine->firebaseUserEmail(), QStringLiteral("tester@example.org"));
    QVERIFY(magazine->isFirebaseAuthSigned());
    m_controller->setAppPreviewEditor(false);
}

QTEST_MAIN(PackageOpenerTest)
#include "tst_packageopener.moc"
