#include "CBlockHash.h"
#include "CFileMetadata.h"
#include "CFileStamp.h"
#include "ProcessCost.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// A network share answers a name from its cache of what the server last told of the file, for
// up to a minute; an open asks the server. While `cachedName` is set, a name asked for by that
// path is answered as it was when the cache was filled, whatever is there now.
QByteArray cachedName;
struct stat cachedStatus {};

} // namespace

// Every name asked by this program, the library's among them, is asked here first.
extern "C" int stat(const char* __restrict path, struct stat* __restrict status) noexcept
{
    using Stat = int (*)(const char*, struct stat*);
    static const Stat byName = reinterpret_cast<Stat>(dlsym(RTLD_NEXT, "stat"));
    if (!cachedName.isEmpty() && cachedName == path) {
        *status = cachedStatus;
        return 0;
    }
    return byName(path, status);
}

// A file stamped, then changed as other programs change files: whether a save would write over
// something new.
class TestFileStamp : public QObject
{
    Q_OBJECT

    static bool write(const QString& path, const QByteArray& bytes)
    {
        // Written as the editor writes a project: a new file renamed over the old one.
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    }

    // Moves the file's modification time, as a later write (or `touch`) does, or back to `time`.
    static bool setTime(const QString& path, const QDateTime& time)
    {
        QFile file(path);
        return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
    }

    // The modification time of a file, to the nanosecond.
    static timespec modifiedAt(const QString& path)
    {
        struct stat status {};
        ::stat(QFile::encodeName(path).constData(), &status);
        return status.st_mtim;
    }

    // Puts the modification time back to the nanosecond, as a copy that keeps its time does (or a
    // write within a coarse clock's tick).
    static bool putTimeBack(const QString& path, const timespec& time)
    {
        const timespec times[2] = {{0, UTIME_OMIT}, time};
        return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
    }

    // Writes `bytes` into the file itself, as a program that does not save through a new file.
    static bool writeInPlace(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::ReadWrite) && file.write(bytes) == bytes.size();
    }

private slots:
    // Whether a change is found, and whether the file's bytes were read to find it: a save over a
    // file as stamped reads none of it, however large the project.
    void changedOnDisk_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("read");
        QTest::newRow("an untouched file has not changed, and is not read") << "none" << false << false;
        QTest::newRow("a touched file with the same bytes has not changed") << "touch" << false << true;
        QTest::newRow("the same bytes written anew have not changed") << "same bytes" << false << true;
        QTest::newRow("the same bytes renamed over it at the same time have not changed")
            << "same bytes, same time" << false << true;
        QTest::newRow("other bytes of the same size have changed") << "other bytes" << true << true;
        QTest::newRow("other bytes of the same size renamed over it at the same time have changed")
            << "other bytes, same time" << true << true;
        QTest::newRow("other bytes of the same size written into it, its time put back, have changed")
            << "other bytes in place, same time" << true << true;
        QTest::newRow("a longer file has changed, whatever its time says, and is not read")
            << "longer" << true << false;
        QTest::newRow("a file that is gone leaves nothing to write over") << "removed" << false << false;
        QTest::newRow("a folder in the file's place has changed") << "folder" << true << false;
    }

    void changedOnDisk()
    {
        QFETCH(QString, change);
        QFETCH(bool, changed);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Shop.vxa"));
        // Large enough that a read of it stands out from what asking the disk reads.
        const QByteArray mine = "PK the author's project, as opened" + QByteArray(4 << 20, 'm');
        QVERIFY(write(path, mine));
        const QDateTime stampedAt = QFileInfo(path).lastModified();
        const timespec stampedExactly = modifiedAt(path);
        const CFileStamp stamp = CFileStamp::take(path);
        QVERIFY(!stamp.isNull());
        QCOMPARE(stamp.path(), path);

        const QDateTime later = stampedAt.addSecs(3600);
        QByteArray theirs = mine;
        theirs.replace("author's", "other's ");
        QCOMPARE(theirs.size(), mine.size());
        if (change == QLatin1String("touch")) {
            QVERIFY(setTime(path, later));
        } else if (change.startsWith(QLatin1String("same bytes"))) {
            QVERIFY(write(path, mine));
            QVERIFY(change.endsWith(QLatin1String("same time")) ? putTimeBack(path, stampedExactly)
                                                                 : setTime(path, later));
        } else if (change == QLatin1String("other bytes in place, same time")) {
            QVERIFY(writeInPlace(path, theirs));
            QVERIFY(putTimeBack(path, stampedExactly));
        } else if (change.startsWith(QLatin1String("other bytes"))) {
            // A coarse clock, or a copy that keeps its time, leaves the time as stamped.
            QVERIFY(write(path, theirs));
            QVERIFY(change.endsWith(QLatin1String("same time")) ? putTimeBack(path, stampedExactly)
                                                                 : setTime(path, later));
        } else if (change == QLatin1String("longer")) {
            QVERIFY(write(path, mine + " and a text block of another editor"));
            QVERIFY(putTimeBack(path, stampedExactly));
        } else if (change == QLatin1String("removed")) {
            QVERIFY(QFile::remove(path));
        } else if (change == QLatin1String("folder")) {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Shop.vxa")));
        }
        if (change.endsWith(QLatin1String("same time"))) {
            QCOMPARE(modifiedAt(path).tv_sec, stampedExactly.tv_sec);
            QCOMPARE(modifiedAt(path).tv_nsec, stampedExactly.tv_nsec);
        }
        const qint64 before = ProcessCost::ioCount("rchar", true);
        QVERIFY(before >= 0);
        QCOMPARE(stamp.changedOnDisk(), changed);
        const qint64 bytesRead = ProcessCost::ioCount("rchar", true) - before;
        QVERIFY2((bytesRead >= mine.size()) == read, qPrintable(QStringLiteral("%1 bytes read").arg(bytesRead)));
    }

    // The editor's own save stamps the file it wrote, renamed into its name: the next save reads
    // none of it, and a touch of it is read and is no change.
    void aFileAsWrittenIsNotRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Shop.vxa"));
        const QByteArray mine = "PK the author's project, as saved" + QByteArray(4 << 20, 'm');
        QVERIFY(write(path, "PK the project before"));
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(mine), qint64(mine.size()));
        QVERIFY(file.flush());
        const CFileMetadata written = CFileMetadata::ofOpen(int(file.handle()));
        QVERIFY(file.commit());
        QBuffer bytes;
        bytes.setData(mine);
        QVERIFY(bytes.open(QIODevice::ReadOnly));
        const CFileStamp stamp = CFileStamp::written(path, mine.size(), CBlockHash::of(&bytes), written);
        qint64 before = ProcessCost::ioCount("rchar", true);
        QVERIFY(!stamp.changedOnDisk());
        QVERIFY(ProcessCost::ioCount("rchar", true) - before < mine.size());
        QVERIFY(setTime(path, QDateTime::currentDateTime().addSecs(3600)));
        before = ProcessCost::ioCount("rchar", true);
        QVERIFY(!stamp.changedOnDisk());
        QVERIFY(ProcessCost::ioCount("rchar", true) - before >= mine.size());
    }

    // A file's hash made while it is written, with bytes written again where the writer went
    // back, is the hash of the file as it reads afterwards.
    void hashWhileWritingIsTheFilesHash_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("back");
        const qint64 block = CBlockHash::blockSize;
        QTest::newRow("nothing") << qint64(0) << qint64(-1);
        QTest::newRow("less than a block, written again at its start") << qint64(100) << qint64(0);
        QTest::newRow("exactly a block") << block << qint64(-1);
        QTest::newRow("a header astride two blocks, written again") << 3 * block + 7 << block - 10;
        QTest::newRow("a header written again after later blocks were full") << 5 * block << qint64(30);
    }

    void hashWhileWritingIsTheFilesHash()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, back);
        QByteArray bytes(int(size), Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7 + i / 4093);
        const QByteArray header(20, 'h');
        CBlockHash hash;
        qint64 at = 0;
        while (at < size) {
            const qint64 n = qMin<qint64>(size - at, 300000);
            if (back >= at && back < at + n)
                hash.keep(back, back + header.size());
            QVERIFY(hash.write(at, bytes.constData() + at, n));
            at += n;
        }
        if (back >= 0) {
            QVERIFY(hash.write(back, header.constData(), header.size()));
            bytes.replace(int(back), header.size(), header);
            hash.release();
        }
        QCOMPARE(hash.size(), qint64(bytes.size()));
        QBuffer file(&bytes);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(hash.result(), CBlockHash::of(&file));
        // Bytes already hashed cannot be written again.
        if (size > 2 * CBlockHash::blockSize) {
            CBlockHash closed;
            QVERIFY(closed.write(0, bytes.constData(), bytes.size()));
            QVERIFY(!closed.write(10, header.constData(), header.size()));
        }
    }

    // Another program's save renames its file over ours while ours is read: the bytes read are
    // still ours, from the file opened, yet a save would write over theirs.
    void aFilePutInItsPlaceWhileReadHasChanged()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Shop.vxa"));
        const QByteArray mine = "PK the author's project, as saved an hour ago";
        QVERIFY(write(path, mine));
        QVERIFY(setTime(path, QDateTime::currentDateTime().addSecs(-3600)));
        const CFileStamp stamp = CFileStamp::take(path);
        QVERIFY(!stamp.isNull());
        // Touched since: the check reads the bytes, and theirs lands during that read.
        QVERIFY(setTime(path, QDateTime::currentDateTime()));
        QByteArray theirs = mine;
        theirs.replace("author's", "other's ");
        bool replaced = false;
        const auto theirSave = [&] {
            if (!replaced)
                replaced = write(path, theirs);
            return false;
        };
        QVERIFY(stamp.changedOnDisk(theirSave));
        QVERIFY(replaced);
        // Read again, theirs is other bytes anyway.
        QVERIFY(stamp.changedOnDisk());
    }

    // A colleague's save renamed over the file on a share whose answers by name come from a
    // cache: the name still tells of the file as stamped, the file opened tells of theirs.
    void aFileRenamedOverItBehindACachedName_data()
    {
        QTest::addColumn<QByteArray>("added");
        QTest::addColumn<bool>("sizeChanged");
        QTest::newRow("other bytes of the same size have changed") << QByteArray() << false;
        QTest::newRow("a longer file has another size") << QByteArray(" and a block of theirs") << true;
    }

    void aFileRenamedOverItBehindACachedName()
    {
        QFETCH(QByteArray, added);
        QFETCH(bool, sizeChanged);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Shop.vxa"));
        const QByteArray mine = "PK the author's project, as opened";
        QVERIFY(write(path, mine));
        const CFileStamp stamp = CFileStamp::take(path);
        QVERIFY(!stamp.isNull());
        const QByteArray name = QFile::encodeName(path);
        QVERIFY(::stat(name.constData(), &cachedStatus) == 0);
        QByteArray theirs = mine;
        theirs.replace("author's", "other's ");
        QVERIFY(write(path, theirs + added));
        cachedName = name;
        const CFileMetadata byName = CFileMetadata::of(path);
        const bool changed = stamp.changedOnDisk();
        const bool sizeChangedSeen = stamp.sizeChangedOnDisk();
        cachedName.clear();
        QVERIFY2(!byName.isSameFile(CFileMetadata::of(path)), "the name is answered from the cache");
        QVERIFY(changed);
        QCOMPARE(sizeChangedSeen, sizeChanged);
    }

    void missingFileGivesNullStamp()
    {
        QTemporaryDir dir;
        const CFileStamp stamp = CFileStamp::take(dir.filePath(QStringLiteral("Never.vxa")));
        QVERIFY(stamp.isNull());
        QVERIFY(!stamp.changedOnDisk());
        QVERIFY(CFileStamp::take(dir.path()).isNull());
        QVERIFY(CFileStamp::take(QString()).isNull());
    }
};

QTEST_GUILESS_MAIN(TestFileStamp)
#include "tst_filestamp.moc"
