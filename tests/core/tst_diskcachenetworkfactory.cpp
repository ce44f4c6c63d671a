/*
 * Checks how a cache size in megabytes becomes the disk cache of the network managers that the
 * factory makes. A size is set on the factory, a manager is created from it, and the manager's
 * cache is read back; a manager without a cache stands for no caching. The later tests change the
 * size while a manager exists, and let a QML engine ask the factory itself.
 */
#include "CDiskCacheNetworkFactory.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

// The player's QML network access keeps a disk cache of the project's size, or none.
class DiskCacheNetworkFactoryTest : public QObject
{
    Q_OBJECT

private slots:
    void sizeOfTheCache_data();
    void sizeOfTheCache();
    void aNewSizeReachesManagersMade();
    void theEngineUsesIt();
};

void DiskCacheNetworkFactoryTest::sizeOfTheCache_data()
{
    QTest::addColumn<int>("megabytes");
    QTest::addColumn<qint64>("bytes"); // -1: no cache
    QTest::newRow("0 keeps no disk cache") << 0 << qint64(-1);
    QTest::newRow("a negative size keeps none either") << -5 << qint64(-1);
    QTest::newRow("1 MB") << 1 << qint64(1024 * 1024);
    // The factor is widened to qint64 first, because 10000 * 1024 * 1024 = 10485760000 does not
    // fit in 32 bits.
    QTest::newRow("the largest the project page offers") << 10000 << qint64(10000) * 1024 * 1024;
}

void DiskCacheNetworkFactoryTest::sizeOfTheCache()
{
    QFETCH(int, megabytes);
    QFETCH(qint64, bytes);
    QTemporaryDir folder;
    CDiskCacheNetworkFactory factory(folder.path());
    factory.setMaximumMegabytes(megabytes);
    QScopedPointer<QNetworkAccessManager> manager(factory.create(nullptr));
    auto* cache = qobject_cast<QNetworkDiskCache*>(manager->cache());
    if (bytes < 0) {
        QVERIFY(!manager->cache());
        return;
    }
    QVERIFY(cache);
    QCOMPARE(cache->maximumCacheSize(), bytes);
    QCOMPARE(cache->cacheDirectory(), QDir(folder.path()).absolutePath() + QLatin1Char('/'));
}

void DiskCacheNetworkFactoryTest::aNewSizeReachesManagersMade()
{
    QTemporaryDir folder;
    CDiskCacheNetworkFactory factory(folder.path());
    QScopedPointer<QNetworkAccessManager> manager(factory.create(nullptr));
    QVERIFY(!manager->cache());
    factory.setMaximumMegabytes(20);
    // The new size may reach an existing manager through the event loop, so the check is repeated
    // until it holds or times out.
    QTRY_VERIFY(qobject_cast<QNetworkDiskCache*>(manager->cache()));
    QCOMPARE(qobject_cast<QNetworkDiskCache*>(manager->cache())->maximumCacheSize(), qint64(20) * 1024 * 1024);
    factory.setMaximumMegabytes(0);
    QTRY_VERIFY(!manager->cache());
}

void DiskCacheNetworkFactoryTest::theEngineUsesIt()
{
    QTemporaryDir folder;
    CDiskCacheNetworkFactory factory(folder.path());
    factory.setMaximumMegabytes(3);
    // The engine does not own the factory, so it is declared after it and is destroyed first.
    QQmlEngine engine;
    engine.setNetworkAccessManagerFactory(&factory);
    auto* cache = qobject_cast<QNetworkDiskCache*>(engine.networkAccessManager()->cache());
    QVERIFY(cache);
    QCOMPARE(cache->maximumCacheSize(), qint64(3) * 1024 * 1024);
}

QTEST_MAIN(DiskCacheNetworkFactoryTest)
#include "tst_diskcachenetworkfactory.moc"
