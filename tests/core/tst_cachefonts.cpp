/*
 * Checks font indexing against real Roboto and DejaVu files: the family name read from a file must
 * agree with Qt, and a finished run must leave the same index in memory and as JSON in the cache
 * folder. The family lookup is static and needs no thread, while the other cases configure a
 * CCacheFonts object, start it and look at results only after it has ended. The controller is
 * prepared once, before any case asks CAppPaths for the font folder.
 */
#include "CAppPaths.h"
#include "CCacheFonts.h"
#include "CContentController.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kRoboto = QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf");
const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

} // namespace

class CacheFontsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void familyMatchesFontDatabase_data();
    void familyMatchesFontDatabase();
    void unreadableFilesHaveNoFamily();
    void indexesAndCopiesResourceFonts();
    void shutdownJoinsTheThread();
};

void CacheFontsTest::initTestCase()
{
    CContentController::prepare(qApp, CContentController::Editor);
    // A skip inside initTestCase skips every test function, so a machine without these fonts
    // reports skips and no failures.
    if (!QFile::exists(kRoboto) || !QFile::exists(kDejaVu))
        QSKIP("system fonts from fonts-roboto and fonts-dejavu are needed");
}

void CacheFontsTest::familyMatchesFontDatabase_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("roboto") << kRoboto;
    QTest::newRow("dejavu") << kDejaVu;
}

void CacheFontsTest::familyMatchesFontDatabase()
{
    QFETCH(QString, file);
    // The worker reads the name table itself; it must agree with Qt's own reading.
    const int id = QFontDatabase::addApplicationFont(file);
    QVERIFY(id >= 0);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // One font file can register several families, hence a membership test and no comparison with
    // a single name.
    QVERIFY(families.contains(CCacheFonts::familyOfFontFile(file)));
    QFontDatabase::removeApplicationFont(id);
}

void CacheFontsTest::unreadableFilesHaveNoFamily()
{
    QTemporaryDir dir;
    QFile truncated(dir.filePath("broken.ttf"));
    QVERIFY(truncated.open(QIODevice::WriteOnly));
    QFile source(kRoboto);
    QVERIFY(source.open(QIODevice::ReadOnly));
    // A font header takes 12 bytes and a table record 16, so 40 bytes hold one whole record and
    // part of the next.
    truncated.write(source.read(40)); // a table directory that points past the end
    truncated.close();
    QVERIFY(CCacheFonts::familyOfFontFile(truncated.fileName()).isEmpty());
    QVERIFY(CCacheFonts::familyOfFontFile(dir.filePath("missing.ttf")).isEmpty());
}

void CacheFontsTest::indexesAndCopiesResourceFonts()
{
    QTemporaryDir resources;
    QVERIFY(QFile::copy(kRoboto, resources.filePath("Roboto-Regular.ttf")));
    const QString cache = CAppPaths::fontsPath();
    auto* thread = new CCacheFonts(false);
    thread->setResourceFontPath(resources.path());
    thread->setCacheFontPath(cache);
    thread->setSystemFontPath({QStringLiteral("/usr/share/fonts/truetype/dejavu")});
    thread->start();
    // wait returns false on a timeout; once it returns true the thread has ended and its index can
    // be read without locking.
    QVERIFY(thread->wait(30000));
    QVERIFY(QFile::exists(cache + "Roboto-Regular.ttf"));
    QVERIFY(!QFile::exists(cache + "DejaVuSans.ttf")); // only bundled fonts are copied
    // The index maps a family to a path, and a copied font is listed under its copy. The path is
    // joined without a separator, so fontsPath has to end in a slash.
    QCOMPARE(thread->index().value("Roboto"), cache + "Roboto-Regular.ttf");
    QVERIFY(thread->index().contains("DejaVu Sans"));
    QFile indexFile(cache + CCacheFonts::indexFileName());
    QVERIFY(indexFile.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(indexFile.readAll()).object().value("Roboto").toString(),
             cache + "Roboto-Regular.ttf");
    delete thread;
}

void CacheFontsTest::shutdownJoinsTheThread()
{
    QCOMPARE(CContentController::init(CContentController::Editor, qApp, nullptr), 0);
    auto* thread = new CCacheFonts(true);
    thread->setSystemFontPath({QStringLiteral("/usr/share/fonts")});
    thread->setCacheFontPath(CAppPaths::fontsPath());
    thread->start();
    CContentController::shutdown();
    // The pointer is still read here, so shutdown may join the thread but must not have deleted
    // the object yet.
    QVERIFY(thread->isFinished()); // joined before the application goes
}

QTEST_MAIN(CacheFontsTest)
#include "tst_cachefonts.moc"
