#include "CAppPaths.h"
#include "CContentController.h"
#include "CMagazine.h"
#include "CPackageCheck.h"
#include "CPage.h"
#include "CProject.h"
#include "CStyle.h"
#include "CVariables.h"
#include "TestHelpers.h"
#include "CXmlData.h"
#include "HostileModels.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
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
    void refusalSaysOneThing_data();
    void refusalSaysOneThing();
    void hostileModelFailsFast_data();
    void hostileModelFailsFast();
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

// A path that is no package is refused with one message that says what it is, the same in the
// player and in the editor's check before an open.
void PackageOpenerTest::refusalSaysOneThing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text"); // %1: the path as given
    const QString notProject = QStringLiteral("The file %1 is not a Quillora project or is damaged.");
    QTest::newRow("a folder named as a package") << "folder" << "%1 is a folder, not a file.";
    QTest::newRow("a package cut short") << "truncated" << notProject;
    QTest::newRow("a JPEG picture renamed") << "jpeg" << notProject;
    QTest::newRow("an empty file") << "empty" << notProject;
}

void PackageOpenerTest::refusalSaysOneThing()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.vxa"));
    QByteArray bytes;
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("truncated")) {
        QFile package(bundledPackage());
        QVERIFY(package.open(QIODevice::ReadOnly));
        bytes = package.readAll();
        bytes.truncate(bytes.size() / 2);
    } else if (kind == QLatin1String("jpeg")) {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(picture.save(&buffer, "JPEG"));
    }
    if (kind != QLatin1String("folder")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    const QString expected = text.arg(QDir::toNativeSeparators(path));

    QSignalSpy failed(m_controller, &CContentController::packageOpenFailed);
    m_controller->openPackage(path);
    QVERIFY(failed.wait(10000));
    QCOMPARE(failed.first().first().toString(), expected);
    QCOMPARE(CPackageCheck::check(path).error, expected);
}

// A package whose model is no model, whatever length it declares, is refused with a reason at
// the model's first piece; the next package opens as before.
void PackageOpenerTest::hostileModelFailsFast_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QString>("text");
    const QString noModel = QStringLiteral("does not hold a project model");
    QTest::newRow("a zlib bomb of zeros with a 512 MiB header")
        << HostileModels::zeroBomb(quint32(CXmlData::maxModelSize), 1024) << noModel;
    QTest::newRow("512 MiB of blanks") << HostileModels::fillBomb(quint32(CXmlData::maxModelSize), QByteArray(), ' ', 1024)
                                       << noModel;
    QTest::newRow("a stream of random bytes") << HostileModels::randomStream() << "damaged";
    QTest::newRow("a sound stream of plain text") << HostileModels::textStream() << noModel;
    QTest::newRow("a stream cut in half") << HostileModels::cutStream() << "damaged";
    QTest::newRow("a header stating less than the stream holds") << HostileModels::changedModel([](QByteArray* file) {
        const int at = CXmlData::magic().size();
        file->replace(at, 4, HostileModels::lengthHeader(qFromBigEndian<quint32>(file->constData() + at) - 100));
    }) << "damaged";
}

void PackageOpenerTest::hostileModelFailsFast()
{
    QFETCH(QByteArray, model);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath("hostile.vxa");
    QVERIFY(HostileModels::writePackage(path, {{CVariables::magazineFilename(), model}}));
    QSignalSpy opened(m_controller, &CContentController::packageOpened);
    QSignalSpy failed(m_controller, &CContentController::packageOpenFailed);
    QElapsedTimer timer;
    timer.start();
    m_controller->openPackage(path);
    QVERIFY(failed.wait(10000));
    const qint64 ms = timer.elapsed();
    const QString error = failed.first().first().toString();
    qInfo().noquote() << ms << "ms:" << error.simplified();
    QVERIFY2(error.contains(text), qPrintable(error));
    // The refusal takes milliseconds; the margin is for a machine busy with other work.
    QVERIFY2(ms < 1000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    QCOMPARE(opened.count(), 0);
    m_controller->openPackage(bundledPackage());
    QVERIFY(opened.wait(10000));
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
