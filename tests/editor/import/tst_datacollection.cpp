/*
 * Tests the collection that lets a later import reuse what an earlier one left in the cache.
 * Blocks are built by hand in the state the copier would leave, recorded with addBlockTree, and
 * then looked up through checkBlock or getValueByKey, or sent through an XML file with save and
 * load. An entry is found by delegate, path hash and value hash together. The collection is one
 * shared instance, so init empties it before each test, while the XML files lie in one temporary
 * folder under names that differ from test to test.
 */
#include "CAppPaths.h"
#include "CCacheNames.h"
#include "CDataBlockTreeItem.h"
#include "CDataCollection.h"
#include "ImportTestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace ImportTest;

namespace {

// The same label gives the same hash, which is how the tests make two blocks share a key.
QByteArray hashOf(const char* text) { return md5Of(text); }

// A block as the copier leaves it: hashed, with its copy in the cache folder.
CDataBlockTreeItem* cachedBlock(CDataBlockTreeItem* parent, CBlock::DelegateEnum delegate, const QByteArray& hash,
                                const QString& title, const QString& suffix = QStringLiteral("png"))
{
    // The item is handed to its parent, and no caller deletes it.
    auto* block = new CDataBlockTreeItem(CDataBlockTreeItem::Block, parent);
    block->setDelegate(delegate);
    block->setTitle(title);
    block->setPath(QStringLiteral("/somewhere/") + title + QLatin1Char('.') + suffix);
    block->setLink(block->path());
    // Path and value get one and the same hash, so the lookups below pass it twice when they build
    // a key.
    block->setPathHash(hash);
    block->setValueHash(hash);
    // With hash H and suffix png the cached value is the bare name H.png, while the cached path is
    // the folder plus H.png. The folder is joined without a slash, so cachePath() has to end in
    // one.
    const QString name = QString::fromLatin1(hash) + QLatin1Char('.') + suffix;
    block->setPathCached(CAppPaths::cachePath() + name);
    block->setValueCached(name);
    return block;
}

// A fresh block with the same key as `block`, as a later import would make it.
CDataBlockTreeItem* sameContent(CDataBlockTreeItem* parent, const CDataBlockTreeItem* block, const QString& title)
{
    // The cached names are left unset, so whatever stands in them after checkBlock came from the
    // collection.
    auto* copy = new CDataBlockTreeItem(CDataBlockTreeItem::Block, parent);
    copy->setDelegate(block->delegate());
    copy->setTitle(title);
    copy->setPath(block->path());
    copy->setPathHash(block->pathHash());
    copy->setValueHash(block->valueHash());
    return copy;
}

// A file that cannot be opened reads as empty, so the callers check the result of save() first.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

class TestDataCollection : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    CDataCollection* collection() const { return CDataCollection::instance(); }
    QString file(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // Runs before each data row too, so the counts below hold no entries of an earlier test or
    // row.
    void init() { collection()->clear(); }

    void fileLayout()
    {
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        CDataBlockTreeItem* block = cachedBlock(&root, CBlock::DelegateGallery, hashOf("a"), QStringLiteral("sea"));
        // cachedBlock leaves the converted value unset; with it, each element of the expected item
        // carries text.
        block->setValueConverted(QStringLiteral("x.converted.0000000001.jpeg"));
        collection()->addBlockTree(&root);
        QVERIFY(collection()->save(file("layout.xml")));
        const QString h = QString::fromLatin1(hashOf("a"));
        // Pins the file byte for byte, with element order, indentation and final newline. %1 is
        // the hash and %2 the cache folder; both are filled in by one arg() call, so a percent
        // sign in the folder cannot be taken for a placeholder.
        const QString expected = QStringLiteral("<collection>\n"
                                                "    <item>\n"
                                                "        <blockType>gallery</blockType>\n"
                                                "        <pathHash>%1</pathHash>\n"
                                                "        <pathCached>%2%1.png</pathCached>\n"
                                                "        <valueHash>%1</valueHash>\n"
                                                "        <valueCached>%1.png</valueCached>\n"
                                                "        <valueConverted>x.converted.0000000001.jpeg</valueConverted>\n"
                                                "        <knownTitles>sea</knownTitles>\n"
                                                "    </item>\n"
                                                "</collection>\n")
                                     .arg(h, CAppPaths::cachePath());
        QCOMPARE(QString::fromUtf8(readAll(file("layout.xml"))), expected);
    }

    void roundTrip()
    {
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        // Both blocks have the same hashes and differ only in the delegate, so the count of 3
        // below depends on the delegate being part of the key.
        cachedBlock(&root, CBlock::DelegateAudio, hashOf("same"), QString());
        cachedBlock(&root, CBlock::DelegateArticle, hashOf("same"), QString());
        // A newline separates titles: this one text comes back as the two titles "first" and
        // "second".
        cachedBlock(&root, CBlock::DelegateVideo, hashOf("v"), QStringLiteral("first\nsecond"), QStringLiteral("mp4"));
        collection()->addBlockTree(&root);
        QCOMPARE(collection()->count(), 3);
        QVERIFY(collection()->save(file("one.xml")));

        // Without this the entries checked below could be those still in memory instead of those
        // read from the file.
        collection()->clear();
        QVERIFY(collection()->load(file("one.xml")));
        QCOMPARE(collection()->count(), 3);
        QVERIFY(collection()->save(file("two.xml")));
        // Saving what was just loaded has to give the same bytes, so neither a field nor the order
        // of the entries may change on the way through load().
        QCOMPARE(readAll(file("two.xml")), readAll(file("one.xml")));

        // getValueByKey returns a pointer, not a copy, so the lock is held until the last value
        // has been read.
        const auto locker = collection()->locker();
        // The same content as two widget kinds is two entries.
        for (const CBlock::DelegateEnum kind : {CBlock::DelegateAudio, CBlock::DelegateArticle}) {
            const CDataCollectionValue* value
                = collection()->getValueByKey(CDataCollectionKey(kind, hashOf("same"), hashOf("same")));
            QVERIFY(value);
            // An entry without titles comes back with one empty title.
            QCOMPARE(value->knownTitles, QStringList{QString()});
        }
        const CDataCollectionValue* video
            = collection()->getValueByKey(CDataCollectionKey(CBlock::DelegateVideo, hashOf("v"), hashOf("v")));
        QVERIFY(video);
        QCOMPARE(video->knownTitles, QStringList({"first", "second"}));
        // An empty value hash is a key of its own and no wildcard: the video is not found although
        // delegate and path hash match.
        QCOMPARE(collection()->getValueByKey(CDataCollectionKey(CBlock::DelegateVideo, hashOf("v"), QByteArray())),
                 nullptr);
    }

    void loading()
    {
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        cachedBlock(&root, CBlock::DelegateAudio, hashOf("a"), QStringLiteral("a"));
        collection()->addBlockTree(&root);
        QVERIFY(collection()->save(file("load.xml")));

        // A file that does not exist makes load() return false and leaves the recorded entry in
        // place.
        QVERIFY(!collection()->load(file("missing.xml")));
        QCOMPARE(collection()->count(), 1);
        // The entry is already in memory and is then loaded twice; the count stays 1 because an
        // entry with a known key is not doubled.
        QVERIFY(collection()->load(file("load.xml")));
        QVERIFY(collection()->load(file("load.xml")));
        QCOMPARE(collection()->count(), 1);

        // XML that stops inside an item still counts as loaded, but adds no entry and keeps the
        // old one. True from load() therefore does not prove that the file was complete.
        writeFile(m_dir.path(), QStringLiteral("broken.xml"), "<collection><item>");
        QVERIFY(collection()->load(file("broken.xml")));
        QCOMPARE(collection()->count(), 1);

        collection()->clear();
        QVERIFY(collection()->save(file("empty.xml")));
        QCOMPARE(readAll(file("empty.xml")), QByteArray("<collection/>\n"));
    }

    void checkBlock()
    {
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        CDataBlockTreeItem* first = cachedBlock(&root, CBlock::DelegateGallery, hashOf("g"), QStringLiteral("sea"));
        first->setValueConverted(QStringLiteral("c.jpeg"));
        collection()->addBlockTree(&root);

        CDataBlockTreeItem later(CDataBlockTreeItem::Root, nullptr);
        CDataBlockTreeItem* hit = sameContent(&later, first, QStringLiteral("beach"));
        // A hit copies the cached path, the cached value and the converted value into the block
        // and marks it as existing.
        QVERIFY(collection()->checkBlock(hit));
        QCOMPARE(hit->pathCached(), first->pathCached());
        QCOMPARE(hit->valueCached(), first->valueCached());
        QCOMPARE(hit->valueConverted(), QStringLiteral("c.jpeg"));
        QVERIFY(hit->exists());
        {
            // The lookup has also added the title of the block: "sea" came from addBlockTree,
            // "beach" from checkBlock, and the later one stands first. The braces release the lock
            // before checkBlock is called again.
            const auto locker = collection()->locker();
            QCOMPARE(collection()->getValueByKey(CDataCollectionKey(first))->knownTitles,
                     QStringList({"beach", "sea"}));
        }

        // Only the delegate differs from the recorded block. That is enough for a miss, which
        // leaves the cache fields empty.
        CDataBlockTreeItem* miss = sameContent(&later, first, QStringLiteral("x"));
        miss->setDelegate(CBlock::DelegateArticle);
        QVERIFY(!collection()->checkBlock(miss));
        QVERIFY(miss->pathCached().isEmpty() && miss->valueCached().isEmpty() && !miss->exists());
    }

    void blocksWithoutContentAreNotRecorded_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("blockPath");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("hashed");
        QTest::newRow("a web link") << int(CBlock::DelegateWeb) << QString() << "https://example.org/" << false;
        QTest::newRow("a video link") << int(CBlock::DelegateYouTube) << QString() << "video:ID" << false;
        QTest::newRow("typed text") << int(CBlock::DelegateArticle) << QString() << QString() << false;
        // Unlike the rows above, this block has a path and hashes, so it has to be refused for
        // another reason than missing content. Its suffix is in upper case.
        QTest::newRow("a database") << int(CBlock::DelegateNone) << "/d/b.SQLITE" << "/d/b.SQLITE" << true;
    }

    void blocksWithoutContentAreNotRecorded()
    {
        QFETCH(int, kind);
        QFETCH(QString, blockPath);
        QFETCH(QString, link);
        QFETCH(bool, hashed);
        // The lookup of the second run comes after the addBlockTree of the first, so it also shows
        // that the first run left nothing to be found.
        for (int run = 0; run < 2; ++run) {
            CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
            auto* block = new CDataBlockTreeItem(CDataBlockTreeItem::Block, &root);
            block->setDelegate(CBlock::DelegateEnum(kind));
            block->setPath(blockPath);
            block->setLink(link);
            if (hashed) {
                block->setPathHash(hashOf("db"));
                block->setValueHash(hashOf("db"));
            }
            // With a cached name set, the block cannot be passed over just because it has no value
            // to store.
            block->setValueCached(QStringLiteral("name"));
            QVERIFY(!collection()->checkBlock(block));
            QVERIFY(!block->exists());
            collection()->addBlockTree(&root);
            QCOMPARE(collection()->count(), 0);
        }
    }

    void namesLeavingTheCacheAreMisses_data()
    {
        QTest::addColumn<QString>("pathCached");
        QTest::addColumn<QString>("valueCached");
        QTest::addColumn<QString>("valueConverted");
        QTest::addColumn<bool>("found");
        const QString h = QString::fromLatin1(hashOf("e"));
        const QString inCache = CAppPaths::cachePath() + h + ".png";
        // The control row: the same item is a hit when its names stay inside the cache, so each
        // miss below comes from the one name that row changes.
        QTest::newRow("names inside the cache are used") << inCache << h + ".png" << "" << true;
        QTest::newRow("a cached path outside the cache") << "/etc/passwd" << h + ".png" << "" << false;
        QTest::newRow("a cached name climbing out") << inCache << "../x" << "" << false;
        // Converted names are separated by newlines. The first is a plain name, the second has a
        // folder, and one such name is enough to refuse the whole entry.
        QTest::newRow("a converted name with a folder") << inCache << h + ".png" << "a.jpeg\n/tmp/b.jpeg" << false;
    }

    void namesLeavingTheCacheAreMisses()
    {
        QFETCH(QString, pathCached);
        QFETCH(QString, valueCached);
        QFETCH(QString, valueConverted);
        QFETCH(bool, found);
        const QString h = QString::fromLatin1(hashOf("e"));
        const QString xml = QStringLiteral("<collection><item><blockType>article</blockType><pathHash>%1</pathHash>"
                                           "<pathCached>%2</pathCached><valueHash>%1</valueHash>"
                                           "<valueCached>%3</valueCached><valueConverted>%4</valueConverted>"
                                           "<knownTitles>t</knownTitles></item></collection>")
                                .arg(h, pathCached, valueCached, valueConverted);
        writeFile(m_dir.path(), QStringLiteral("hand.xml"), xml.toUtf8());
        // Loading returns true in each row, the refused ones included; the difference shows in
        // checkBlock.
        QVERIFY(collection()->load(file("hand.xml")));

        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        auto* block = new CDataBlockTreeItem(CDataBlockTreeItem::Block, &root);
        block->setDelegate(CBlock::DelegateArticle);
        block->setPath(QStringLiteral("/x/e.png"));
        block->setPathHash(hashOf("e"));
        block->setValueHash(hashOf("e"));
        QCOMPARE(collection()->checkBlock(block), found);
        QCOMPARE(block->exists(), found);
        // On a miss the refused name must not reach the block either.
        QCOMPARE(block->pathCached(), found ? pathCached : QString());
    }

    void keyFromACachedName()
    {
        // The path hash is the part before the first dot, so "abc.mp3.jpg" gives "abc" and not
        // "abc.mp3".
        const CDataCollectionKey key(CBlock::DelegateAudio, QStringLiteral("abc.mp3.jpg"));
        QCOMPARE(key.pathHash, QByteArray("abc"));
        QVERIFY(key.valueHash.isEmpty());
        // Cutting at the first dot would leave nothing here, so a name with a leading dot is taken
        // whole.
        QCOMPARE(CDataCollectionKey(CBlock::DelegateAudio, QStringLiteral(".hidden")).pathHash, QByteArray(".hidden"));
    }

    void lookupsWhileTheGuiThreadChangesIt()
    {
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        CDataBlockTreeItem* recorded = cachedBlock(&root, CBlock::DelegateAudio, hashOf("t"), QStringLiteral("t"));
        collection()->addBlockTree(&root);
        QVERIFY(collection()->save(file("thread.xml")));

        std::atomic<bool> done{false};
        std::atomic<int> hits{0};
        const CCacheNames names(CAppPaths::cachePath());
        std::thread reader([&] {
            // The reader looks up a block of its own tree; it uses the recorded block just once,
            // to copy the key.
            CDataBlockTreeItem tree(CDataBlockTreeItem::Root, nullptr);
            CDataBlockTreeItem* block = sameContent(&tree, recorded, QStringLiteral("reader"));
            for (int i = 0; i < 100000; ++i) {
                if (CDataCollection::instance()->checkBlock(block, names))
                    ++hits;
            }
            done = true;
        });
        int rounds = 0;
        // Load, add and clear make the entry appear and vanish while the reader looks it up, so a
        // hit and a miss are both right at any moment.
        while (!done) {
            collection()->load(file("thread.xml"));
            collection()->addBlockTree(&root);
            collection()->clear();
            ++rounds;
        }
        reader.join();
        QVERIFY(rounds > 0);
        // How many lookups hit depends on timing, so no exact number is expected; the point is
        // that both threads get through.
        QVERIFY(hits.load() <= 100000);
    }
};

QTEST_GUILESS_MAIN(TestDataCollection)
#include "tst_datacollection.moc"
