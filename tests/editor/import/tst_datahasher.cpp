/*
 * Runs CDataHasher over small block trees and checks the path and value hashes it leaves in the
 * blocks, the order of its signals, and the CRC32 helpers. A case builds a tree, passes it through
 * hashTree(), and compares the signal lines and the hashes with sums worked out apart from the
 * hasher. Where a case must count opens, fail a read or stop the worker in mid-file, ProbeHasher
 * supplies a ProbeDevice whose hook runs before each read. The files written in initTestCase() are
 * shared by later cases, which rely on their names and sizes.
 */
#include "CCacheNames.h"
#include "CDataBlockTreeItem.h"
#include "CDataHasher.h"
#include "ImportTestSupport.h"

#include <QLoggingCategory>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <functional>

using namespace ImportTest;

namespace {

// A file device that can fail a read or run a hook before each read, as a slow or broken
// disk would.
class ProbeDevice : public QIODevice
{
public:
    // The hook gets the zero-based number of the read and returns false to make that read fail.
    ProbeDevice(const QString& path, std::function<bool(int)> beforeRead)
        : m_file(path), m_beforeRead(std::move(beforeRead))
    {
    }

    // Both halves have to open: m_file does the reading, and QIODevice refuses read() until its
    // own mode is set. When the file fails to open, the base class stays closed.
    bool open(OpenMode mode) override { return m_file.open(mode) && QIODevice::open(mode); }
    bool isSequential() const override { return false; }
    // QIODevice reports 0 for a random-access device by default, and atEnd() and bytesAvailable()
    // are worked out from this size.
    qint64 size() const override { return m_file.size(); }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        // The counter rises only when a hook is set. A refused read returns -1, the QIODevice sign
        // for an error, which differs from 0 bytes read.
        if (m_beforeRead && !m_beforeRead(m_reads++))
            return -1;
        return m_file.read(data, max);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile m_file;
    std::function<bool(int)> m_beforeRead;
    // Belongs to the device, so the numbering starts again at 0 for each file opened.
    int m_reads = 0;
};

// Counts how often each file is opened and lets a test reach into the reads.
class ProbeHasher : public CDataHasher
{
public:
    // Called on the thread that does the reading, so whatever a test shares with it needs an
    // atomic or a semaphore.
    std::function<bool(CDataHasher*, int)> beforeRead;
    QMap<QString, int> opens;

protected:
    std::unique_ptr<QIODevice> openSource(const QString& path) override
    {
        // Counted before the file is looked at, so an attempt on a missing file counts too.
        ++opens[path];
        if (!QFileInfo(path).isFile())
            return nullptr;
        // The device's callback holds its own copy of the hook, so it does not depend on the
        // member staying unchanged while the device is read.
        auto hook = beforeRead;
        auto device = std::make_unique<ProbeDevice>(path, [this, hook](int read) { return !hook || hook(this, read); });
        // Unbuffered keeps QIODevice from reading ahead, so the reads that the hook numbers are
        // the ones the hasher asks for.
        if (!device->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return nullptr;
        return device;
    }
};

// Runs the hasher over `root`; the signals come back as lines in the order they arrived.
QStringList hashTree(CDataHasher& hasher, CDataBlockTreeItem* root)
{
    QStringList lines;
    // Lives in the calling thread, so a signal raised on a worker is queued to it and `lines` is
    // touched by one thread only. It is destroyed before `lines`, which cuts the connections that
    // refer to it.
    QObject context;
    QObject::connect(&hasher, &CDataHasher::started, &context, [&] { lines << "started"; });
    QObject::connect(&hasher, &CDataHasher::canceled, &context, [&] { lines << "canceled"; });
    QObject::connect(&hasher, &CDataHasher::finished, &context, [&] { lines << "finished"; });
    // Made before start(), so that even a very short run cannot end before anyone is waiting for
    // it.
    StageWait done(hasher.watcher());
    // A refused start and a run of over two minutes come back as lines of their own, so the
    // caller's comparison shows which of them happened.
    if (!hasher.start(root))
        return {"not started"};
    if (!done.wait(120000))
        return {"timed out"};
    return lines;
}

} // namespace

class TestDataHasher : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

private slots:
    void initTestCase()
    {
        // The lines this test expects are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("quillora.editor.import.debug=true"));
        // Lets queued signals carry tree item pointers from one thread to another.
        qRegisterMetaType<CDataBlockTreeItem*>();
        QVERIFY(m_dir.isValid());
        writeFile(m_dir.path(), "empty.mp3", QByteArray());
        // This size and the next lie on the two sides of a chunk border: the first ends with a
        // full chunk, the second needs another chunk for its last byte.
        writeFile(m_dir.path(), "four.mp3", randomBytes(CDataHasher::ChunkSize));
        writeFile(m_dir.path(), "fourplus.mp3", randomBytes(CDataHasher::ChunkSize + 1));
        writeFile(m_dir.path(), "pair/a.png", randomBytes(1000));
        writeFile(m_dir.path(), "pair/b.png", randomBytes(2000));
    }

    void fileHashesMatchMd5sum_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("an empty file") << "empty.mp3";
        QTest::newRow("exactly one chunk") << "four.mp3";
        QTest::newRow("one chunk and one byte") << "fourplus.mp3";
    }

    void fileHashesMatchMd5sum()
    {
        QFETCH(QString, name);
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        CDataBlockTreeItem* block = fileBlock(&root, path(name), CBlock::DelegateAudio);
        CDataHasher hasher;
        QCOMPARE(hashTree(hasher, &root), QStringList({"started", "finished"}));
        const QByteArray expected = md5sum(path(name));
        // Guards the comparisons below: an empty sum would equal the empty hash of a block that
        // was never hashed.
        QCOMPARE(expected.size(), 32);
        QCOMPARE(block->pathHash(), expected);
        QCOMPARE(block->valueHash(), expected);
    }

    void blockHashes_data()
    {
        QTest::addColumn<QString>("blockPath");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("pathHash");
        QTest::addColumn<QString>("valueHash");

        // "a" and "b" stand for the md5sum texts of pair/a.png and pair/b.png; "md5(ab)" for
        // the digest of those texts written one after the other.
        QTest::newRow("a folder block hashes the hex texts of its files")
            << "pair" << "pair/a.png\npair/b.png" << "md5(ab)" << "a\nb";
        // The missing file adds nothing to the path hash, which is the digest of "a" alone, but
        // its line break stays in the value: "a\n".
        QTest::newRow("a missing linked file leaves an empty line") << "pair" << "pair/a.png\npair/gone.png"
                                                                      << "md5(a)" << "a\n";
        QTest::newRow("a block without a path gets no hashes") << "" << "pair/a.png" << "" << "";
        QTest::newRow("a vanished file gets an empty hash") << "gone.png" << "gone.png" << "" << "";
    }

    void blockHashes()
    {
        QFETCH(QString, blockPath);
        QFETCH(QString, link);
        QFETCH(QString, pathHash);
        QFETCH(QString, valueHash);

        const QMap<QChar, QByteArray> sums{{'a', md5sum(path("pair/a.png"))}, {'b', md5sum(path("pair/b.png"))}};
        // Turns the short notation into bytes: "a\nb" becomes 32 + 1 + 32 = 65 bytes, since a
        // character without a sum is kept as it is.
        const auto expand = [&](const QString& letters) {
            QByteArray out;
            for (const QChar c : letters)
                out += sums.contains(c) ? sums.value(c) : QByteArray(1, c.toLatin1());
            return out;
        };
        // Cuts out what stands between "md5(" and ")": for "md5(ab)", 7 characters long, mid(4, 2)
        // gives "ab".
        const QByteArray expectedPathHash
            = pathHash.isEmpty() ? QByteArray() : md5Of(expand(pathHash.mid(4, pathHash.size() - 5)));

        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        auto* block = new CDataBlockTreeItem(CDataBlockTreeItem::Block, &root);
        // An empty name must stay an empty path; path("") would name the test folder itself.
        block->setPath(blockPath.isEmpty() ? QString() : path(blockPath));
        QStringList links;
        for (const QString& part : link.split('\n'))
            links << path(part);
        block->setLink(links.join('\n'));
        CDataHasher hasher;
        QCOMPARE(hashTree(hasher, &root), QStringList({"started", "finished"}));
        QCOMPARE(block->pathHash(), expectedPathHash);
        QCOMPARE(block->valueHash(), blockPath.isEmpty() ? QByteArray() : expand(valueHash));
    }

    void eachDatabaseGetsItsOwnHash()
    {
        writeFile(m_dir.path(), "db/a.sqlite", "same bytes");
        writeFile(m_dir.path(), "db/b.SQLITE", "same bytes");
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        CDataBlockTreeItem* a = fileBlock(&root, path("db/a.sqlite"), CBlock::DelegateNone);
        CDataBlockTreeItem* b = fileBlock(&root, path("db/b.SQLITE"), CBlock::DelegateNone);
        CDataHasher hasher;
        QCOMPARE(hashTree(hasher, &root), QStringList({"started", "finished"}));
        QVERIFY(CCacheNames::isValidHash(a->pathHash()));
        QVERIFY(CCacheNames::isValidHash(b->pathHash()));
        // The two files hold the same bytes, so a hash of the contents alone would fail here. The
        // upper-case suffix of the second must be recognised as well.
        QVERIFY(a->pathHash() != b->pathHash());
        QCOMPARE(a->valueHash(), a->pathHash());
        QCOMPARE(b->valueHash(), b->pathHash());
    }

    void aSingleFileBlockIsReadOnce()
    {
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        fileBlock(&root, path("four.mp3"), CBlock::DelegateAudio);
        ProbeHasher hasher;
        QCOMPARE(hashTree(hasher, &root), QStringList({"started", "finished"}));
        // Path hash and value hash are the same for such a block, so one pass over the file has to
        // serve both.
        QCOMPARE(hasher.opens.value(path("four.mp3")), 1);
    }

    void aReadErrorGivesTheEmptyHash()
    {
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        CDataBlockTreeItem* block = fileBlock(&root, path("fourplus.mp3"), CBlock::DelegateAudio);
        ProbeHasher hasher;
        // Lets the first read through and fails the second. The file is one byte longer than a
        // chunk, and the digest of the part already read must not end up in the block.
        hasher.beforeRead = [](CDataHasher*, int read) { return read == 0; };
        QCOMPARE(hashTree(hasher, &root), QStringList({"started", "finished"}));
        QVERIFY(block->pathHash().isEmpty());
    }

    void cancelInsideALargeFile_data()
    {
        QTest::addColumn<bool>("inFolder");
        QTest::addColumn<QStringList>("signalLines");
        QTest::newRow("in a dropped folder: the page and the root report")
            << true << QStringList({"started", "canceled", "canceled"});
        QTest::newRow("at the root: the root reports") << false << QStringList({"started", "canceled"});
    }

    void cancelInsideALargeFile()
    {
        QFETCH(bool, inFolder);
        QFETCH(QStringList, signalLines);
        const QString big = path("big/big.mp4");
        QDir().mkpath(path("big"));
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Gives the file its length without writing 200 MB of data, so that the cancel falls well
        // before its end.
        QVERIFY(file.resize(200 * 1000 * 1000));
        file.close();

        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        CDataBlockTreeItem* parent = inFolder ? new CDataBlockTreeItem(CDataBlockTreeItem::Page, &root) : &root;
        CDataBlockTreeItem* block = fileBlock(parent, big, CBlock::DelegateVideo);
        // Stands behind the large file in the same parent, to show that the cancel also keeps
        // later blocks from being hashed.
        CDataBlockTreeItem* after = fileBlock(parent, path("four.mp3"), CBlock::DelegateAudio);
        ProbeHasher hasher;
        // Counts the reads of all files together; it is raised on the worker and read by the test.
        std::atomic<int> reads{0};
        hasher.beforeRead = [&reads](CDataHasher* self, int read) {
            ++reads;
            // Cancels from inside the fourth read. The read itself still succeeds, so it is the
            // cancel that ends the run and not a read error.
            if (read == 3)
                self->cancel();
            return true;
        };
        QCOMPARE(hashTree(hasher, &root), signalLines);
        QVERIFY(block->pathHash().isEmpty());
        QVERIFY(after->pathHash().isEmpty());
        // Four reads up to the cancel, and at most one more before the hasher must notice it.
        QVERIFY(reads.load() <= 5);
        QFile::remove(big);
    }

    void refusesASecondStart()
    {
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        fileBlock(&root, path("four.mp3"), CBlock::DelegateAudio);
        ProbeHasher hasher;
        // `reached` tells the test that the worker is inside its first read, and `proceed` holds
        // it there, so the second start surely meets a running hasher.
        QSemaphore reached, proceed;
        hasher.beforeRead = [&](CDataHasher*, int read) {
            if (read == 0) {
                reached.release();
                proceed.acquire();
            }
            return true;
        };
        StageWait done(hasher.watcher());
        QVERIFY(hasher.start(&root));
        reached.acquire();
        // The test fails if this message does not appear, which is why initTestCase() switches the
        // debug lines on.
        QTest::ignoreMessage(QtDebugMsg, "CDataHasher: already running");
        QVERIFY(!hasher.start(&root));
        // Must come before the wait below, since the worker is still held in its first read.
        proceed.release();
        QVERIFY(done.wait());
    }

    void checksums()
    {
        // The published check value of CRC-32 for these nine digits.
        QCOMPARE(QString::number(calcCRC32("123456789"), 16), QStringLiteral("cbf43926"));
        QCOMPARE(calcCRC32(QByteArray()), 0u);
        // An empty file gives "0", while a file that cannot be read gives an empty string, so
        // callers can tell the two apart.
        QCOMPARE(calcFileCRC(path("empty.mp3")), QStringLiteral("0"));
        QCOMPARE(calcFileCRC(path("nothing-here")), QString());
        const QString nine = writeFile(m_dir.path(), "nine.txt", "123456789");
        QCOMPARE(calcFileCRC(nine), QStringLiteral("cbf43926"));
        // Chunks of 1 MiB are checked one by one and XORed.
        const QByteArray two = randomBytes(1024 * 1024 + 7);
        const QString twoPath = writeFile(m_dir.path(), "two.bin", two);
        // The file is 7 bytes longer than one chunk, so the expected value joins the sum of
        // 1048576 bytes with the sum of the last 7.
        QCOMPARE(calcFileCRC(twoPath),
                 QString::number(calcCRC32(two.left(1024 * 1024)) ^ calcCRC32(two.mid(1024 * 1024)), 16));
    }
};

QTEST_GUILESS_MAIN(TestDataHasher)
#include "tst_datahasher.moc"
