#include "CPackageArchive.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

// The archive's bounds: an abort stops packing and unpacking within a few chunks, in the
// middle of a large member, and a failed pack leaves the target as it was.
class PackageArchiveTest : public QObject
{
    Q_OBJECT

private slots:
    void abortStopsInsideAMember_data();
    void abortStopsInsideAMember();
};

void PackageArchiveTest::abortStopsInsideAMember_data()
{
    QTest::addColumn<bool>("unpack");
    QTest::newRow("pack") << false;
    QTest::newRow("unpack") << true;
}

void PackageArchiveTest::abortStopsInsideAMember()
{
    QFETCH(bool, unpack);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath("source");
    QDir().mkpath(source);
    constexpr qint64 size = qint64(128) << 20;
    {
        QFile big(source + "/big.bin");
        QVERIFY(big.open(QIODevice::WriteOnly));
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
        for (qint64 written = 0; written < size; written += chunk.size())
            QVERIFY(big.write(chunk) == chunk.size());
    }
    const QString package = dir.filePath("package.vxa");
    QString error;
    if (unpack) {
        QVERIFY2(CPackageArchive::pack(source, CPackageArchive::folderMembers(source), package, {}, &error),
                 qPrintable(error));
    } else {
        QFile old(package);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QVERIFY(old.write("OLD PACKAGE") > 0);
    }
    const QByteArray packageBefore = [&] {
        QFile file(package);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    // Another thread raises the flag as soon as the first bytes went through.
    std::atomic<bool> abort{false};
    std::atomic<qint64> done{0};
    std::atomic<bool> stop{false};
    std::thread watcher([&] {
        while (!stop && done.load() == 0)
            std::this_thread::yield();
        abort = true;
    });
    const CPackageArchive::Control control{&abort, &done};
    const QString target = dir.filePath("target");
    QDir().mkpath(target);
    bool ok = false;
    if (unpack)
        ok = CPackageArchive::extract(package, target, {}, true, control, nullptr, &error);
    else
        ok = CPackageArchive::pack(source, CPackageArchive::folderMembers(source), package, control, &error);
    stop = true;
    watcher.join();

    QVERIFY(!ok);
    QCOMPARE(error, QStringLiteral("Aborted"));
    // Polled at least once per chunk: stopped long before the end of the member.
    QVERIFY2(done.load() < size / 4, qPrintable(QString::number(done.load())));
    QFile file(package);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), packageBefore);
    QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList()); // no partial file
}

QTEST_GUILESS_MAIN(PackageArchiveTest)
#include "tst_packagearchive.moc"
