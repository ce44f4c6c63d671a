/*
 * Runs the import analyser on real files in a temporary folder and compares the block tree it
 * builds, and the signals it sends, with expected text. A case packs paths, addresses or text into
 * mime data, starts the analyser with a set of rules, waits on its watcher and renders the tree as
 * indented lines. The work happens on the global thread pool, so the tests on cancelling and on
 * copied rules hold a worker in place with semaphores and direct connections. The remaining tests
 * pin the default rules, the order of declared signals and the inputs that a stage refuses to
 * start on.
 */
#include "CDataAnalizer.h"
#include "CDataBlockTreeItem.h"
#include "CDataCacher.h"
#include "CDataHasher.h"
#include "ImportTestSupport.h"

#include <QLoggingCategory>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

#include <atomic>

using namespace ImportTest;

namespace {

// Every block with its title, link (one path per comma), value and group flag; pages with
// their title. Paths relative to `base`.
QString describe(const CDataBlockTreeItem* item, const QString& base, const QString& prefix = QString())
{
    // Takes only the item's own line, the first one. The children are rendered by the recursion
    // below, because each of them needs its own extra columns.
    QString line = treeLines(item, prefix).value(0);
    if (item->type() == CDataBlockTreeItem::Page)
        line += QStringLiteral(" | ") + item->title();
    if (item->type() == CDataBlockTreeItem::Block) {
        // A grouped block links one path per line. Turning the line breaks into commas keeps each
        // item on a single line of the expected text.
        line += QStringLiteral(" | ") + item->title() + QStringLiteral(" | ")
                + QString(item->link()).replace(QLatin1Char('\n'), QLatin1Char(','));
        if (!item->value().isEmpty())
            line += QStringLiteral(" | =") + item->value();
        if (item->multiFile())
            line += QStringLiteral(" | multi");
    }
    QStringList lines{line};
    for (const CDataBlockTreeItem* child : item->children())
        lines.append(describe(child, base, prefix + QLatin1Char('_')));
    // The base path is cut out after the columns are joined, so it goes from paths and links
    // alike. Every level of the recursion repeats this on its own subtree, and text that is
    // already relative does not change.
    return lines.join(QLatin1Char('\n')).replace(base + QLatin1Char('/'), QString());
}

// Selects the rules of a data row. It travels through the test table as an int and is cast back in
// analysedTree().
enum RulesKind { Default, NoGroups };

CDataAnalizerRules rulesOf(RulesKind kind)
{
    // Works on a copy, so removing rows here leaves the shared DefaultRules as they are for the
    // tests that follow.
    CDataAnalizerRules rules = CDataAnalizerRules::DefaultRules;
    if (kind == NoGroups) {
        // The second half of a key tells the row for a group of files (true) from the row for a
        // single file (false). Without the true rows, three pictures stay three articles instead
        // of one gallery.
        rules.remove(CDataAnalizerRules::Key(CDataType::Image, true));
        rules.remove(CDataAnalizerRules::Key(CDataType::Video, true));
    }
    return rules;
}

// Each analyser signal as a line, recorded on the test's thread in the order it arrived.
class SignalLog : public QObject
{
public:
    // Passing this object as the context has two effects. A signal sent from a pool thread is
    // queued and recorded once the test's event loop runs, while one sent from the test's own
    // thread is recorded at once. The connections also end with the log, so none of them can write
    // to a dead list.
    explicit SignalLog(CDataAnalizer* analizer)
    {
        const auto add = [this](const QString& line) { lines.append(line); };
        connect(analizer, &CDataAnalizer::started, this, [add] { add(QStringLiteral("started")); });
        connect(analizer, &CDataAnalizer::analizeObjectStarted, this,
                [add](const QString& path) { add(QStringLiteral("objectStarted ") + QFileInfo(path).fileName()); });
        // Only the file name is kept, since the folder is a new temporary one on each run and
        // could not be written into an expected list.
        connect(analizer, &CDataAnalizer::analizeObjectFinished, this,
                [add](const QString& path) { add(QStringLiteral("objectFinished ") + QFileInfo(path).fileName()); });
        connect(analizer, &CDataAnalizer::analizeForEmptyPagesStarted, this,
                [add] { add(QStringLiteral("emptyPagesStarted")); });
        connect(analizer, &CDataAnalizer::analizeForEmptyPagesFinished, this,
                [add] { add(QStringLiteral("emptyPagesFinished")); });
        connect(analizer, &CDataAnalizer::analizeForMultiFileBlocksStarted, this,
                [add] { add(QStringLiteral("multiFileStarted")); });
        connect(analizer, &CDataAnalizer::analizeForMultiFileBlocksFinished, this,
                [add] { add(QStringLiteral("multiFileFinished")); });
        connect(analizer, &CDataAnalizer::canceled, this, [add] { add(QStringLiteral("canceled")); });
        connect(analizer, &CDataAnalizer::finished, this, [add] { add(QStringLiteral("finished")); });
    }

    QStringList lines;
};

// Holds every thread of the global pool until released, so a started stage waits in the queue.
class PoolBlocker
{
public:
    // Starts one task per pool thread. Each task reports through m_running that it has a thread
    // and then sleeps on m_gate, so with four threads four tasks sleep and a fifth job has to
    // queue.
    PoolBlocker() : m_threads(QThreadPool::globalInstance()->maxThreadCount())
    {
        for (int i = 0; i < m_threads; ++i) {
            m_futures.append(QtConcurrent::run([this] {
                m_running.release();
                m_gate.acquire();
            }));
        }
        // Waits until every task really occupies its thread. Returning earlier would leave a
        // thread free to pick up the very job that is meant to stay queued.
        m_running.acquire(m_threads);
    }
    ~PoolBlocker() { release(); }

    // Can be called more than once: the destructor calls it too, and the flag keeps a second call
    // from adding permits to the gate.
    void release()
    {
        if (m_released)
            return;
        m_released = true;
        m_gate.release(m_threads);
        // The tasks use the semaphores of this object, so they must have ended before it may be
        // destroyed.
        for (QFuture<void>& future : m_futures)
            future.waitForFinished();
    }

private:
    int m_threads;
    QSemaphore m_running;
    QSemaphore m_gate;
    QList<QFuture<void>> m_futures;
    bool m_released = false;
};

} // namespace

// Lets QTest keep the pointer in a data column, which stores its values as QVariant. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(const QMetaObject*)

class TestDataAnalizer : public QObject
{
    Q_OBJECT

private:
    // One set of fixture files, made in initTestCase() and shared by the tests. A test that adds
    // something to it has to take it away again, or use a folder of its own.
    QTemporaryDir m_dir;

    QString base() const { return m_dir.path(); }

    // Runs one whole analysis and returns the tree as text. The tree is rendered while the
    // analyser still exists, and a refused start or a timeout also comes back as text, so that it
    // shows up in the caller's comparison.
    QString runAnalizer(const QMimeData* mime, const CDataAnalizerRules& rules, bool sort)
    {
        CDataAnalizer analizer;
        // The wait is set up before start(), so that even a very short run ends within its
        // lifetime.
        StageWait done(analizer.watcher());
        if (!analizer.start(mime, rules, sort))
            return QStringLiteral("not started");
        if (!done.wait())
            return QStringLiteral("timed out");
        return describe(analizer.root(), base());
    }

private slots:
    void initTestCase()
    {
        // The lines this test expects are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("quillora.editor.import.debug=true"));
        qRegisterMetaType<CDataBlockTreeItem*>();
        QVERIFY(m_dir.isValid());
        for (const char* name : {"imgs/a.png", "imgs/b.png", "imgs/c.png", "mix/a.png", "mix/b.png", "mix/c.png",
                                 "mix/d.mp3", "outer/a.png", "outer/b.png", "outer/sub/x.png", "outer/sub/y.mp3",
                                 "top/one/a.png", "top/one/b.mp3", "top/two/c.png", "top/two/d.mp3", "vids/v1.mp4",
                                 "vids/v2.mov"}) {
            // Pictures must decode: one that does not becomes no block.
            const QString file = QLatin1String(name);
            // Both writers return a path, and an empty one counts as failure. A fixture that could
            // not be written therefore stops the suite here instead of showing up later as a wrong
            // tree.
            QVERIFY(!(file.endsWith(".png") ? writePicture(base(), file, 4, 4, "png") : writeFile(base(), file, "x"))
                         .isEmpty());
        }
        // The length is given because the content has a zero byte inside: three letters, the zero
        // and three more letters make 7 bytes. Without it the array would end after "abc".
        QVERIFY(!writeFile(base(), QStringLiteral("notes/n.txt"), QByteArray("abc\0def", 7)).isEmpty());
        QVERIFY(QDir().mkpath(base() + QStringLiteral("/empty")));
    }

    // Each row gives what is dropped, the plain text beside it (empty for none), the rules,
    // whether to sort, and the tree expected. Names without "://" are relative to the fixture
    // folder. In the expected text, the number of underscores is the depth, and the columns are
    // those written by describe().
    void analysedTree_data()
    {
        QTest::addColumn<QStringList>("drop");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rules");
        QTest::addColumn<bool>("sort");
        QTest::addColumn<QString>("expected");

        const QStringList three{"imgs/a.png", "imgs/b.png", "imgs/c.png"};
        QTest::newRow("three images make one gallery named after their folder")
            << three << QString() << int(Default) << false
            << "root\n_gallery imgs | imgs | imgs/a.png,imgs/b.png,imgs/c.png | multi";
        QTest::newRow("one image is a text block linking it")
            << QStringList{"imgs/a.png"} << QString() << int(Default) << false
            << "root\n_article imgs/a.png | a | imgs/a.png";
        QTest::newRow("a folder of images becomes a gallery at the root, without a page")
            << QStringList{"imgs"} << QString() << int(Default) << false
            << "root\n_gallery imgs | imgs | imgs/a.png,imgs/b.png,imgs/c.png | multi";
        // The names are chosen so that the pictures a, b and c sort before d.mp3. Audio coming
        // first in the result therefore shows that a group is placed after the items that stay
        // single.
        QTest::newRow("images beside audio stay on their page, audio first")
            << QStringList{"mix"} << QString() << int(Default) << false
            << "root\n_page mix | mix\n__audio mix/d.mp3 | d | mix/d.mp3\n"
               "__gallery mix | mix | mix/a.png,mix/b.png,mix/c.png | multi";
        // The group follows the sub-page as well. The sub-folder holds only one picture, so that
        // picture stays an article, while the two in the outer folder form the gallery.
        QTest::newRow("images beside a sub-folder: the sub-page, then the gallery")
            << QStringList{"outer"} << QString() << int(Default) << false
            << "root\n_page outer | outer\n__page outer/sub | sub\n___article outer/sub/x.png | x | outer/sub/x.png\n"
               "___audio outer/sub/y.mp3 | y | outer/sub/y.mp3\n__gallery outer | outer | outer/a.png,outer/b.png | multi";
        // The dropped folder holds nothing but folders and gets no page itself: "one" and "two"
        // stand directly below the root.
        QTest::newRow("a folder of folders gives its pages to the root")
            << QStringList{"top"} << QString() << int(Default) << false
            << "root\n_page top/one | one\n__article top/one/a.png | a | top/one/a.png\n"
               "__audio top/one/b.mp3 | b | top/one/b.mp3\n_page top/two | two\n__article top/two/c.png | c | "
               "top/two/c.png\n__audio top/two/d.mp3 | d | top/two/d.mp3";
        QTest::newRow("an empty folder leaves nothing") << QStringList{"empty"} << QString() << int(Default) << false
                                                        << "root";
        // The slash stays in the item's path and the title column is empty, but the same three
        // pictures are found and grouped as without the slash.
        QTest::newRow("a folder path ending in a slash gives an empty title")
            << QStringList{"imgs/"} << QString() << int(Default) << false
            << "root\n_gallery imgs/ |  | imgs/a.png,imgs/b.png,imgs/c.png | multi";
        QTest::newRow("rules without group rows group nothing")
            << three << QString() << int(NoGroups) << false
            << "root\n_article imgs/a.png | a | imgs/a.png\n_article imgs/b.png | b | imgs/b.png\n"
               "_article imgs/c.png | c | imgs/c.png";
        QTest::newRow("two videos make one video block")
            << QStringList{"vids/v1.mp4", "vids/v2.mov"} << QString() << int(Default) << false
            << "root\n_video vids | vids | vids/v1.mp4,vids/v2.mov | multi";
        // Of the 7 bytes in the file only the three before the zero arrive as the value. The link
        // column is empty, because a text file is taken in by content and not by reference.
        QTest::newRow("a text file's value ends at its first zero byte")
            << QStringList{"notes/n.txt"} << QString() << int(Default) << false
            << "root\n_article notes/n.txt | n |  | =abc";
        // The link is the word "video:" followed by what comes after "v=" in the address, here
        // "ID&t=5". The parameter is kept and not cut at the ampersand.
        QTest::newRow("a video page keeps the identifier and its parameters")
            << QStringList{"https://www.youtube.com/watch?v=ID&t=5"} << QString() << int(Default) << false
            << "root\n_youtube  | youtube video | video:ID&t=5";
        QTest::newRow("a channel page links the user name")
            << QStringList{"https://www.youtube.com/user/name/videos"} << QString() << int(Default) << false
            << "root\n_youtube  | youtube channel | name";
        QTest::newRow("another page of the video host links the whole address")
            << QStringList{"https://www.youtube.com/channel/xyz"} << QString() << int(Default) << false
            << "root\n_youtube  | youtube video | https://www.youtube.com/channel/xyz";
        QTest::newRow("any other address is a web block")
            << QStringList{"https://example.org/page"} << QString() << int(Default) << false
            << "root\n_web  | web browser | https://example.org/page";
        QTest::newRow("text alone is a raw text block")
            << QStringList() << QStringLiteral("hello") << int(Default) << false
            << "root\n_article  | raw text |  | =hello";
        QTest::newRow("text beside addresses is ignored")
            << QStringList{"https://example.org/page"} << QStringLiteral("hello") << int(Default) << false
            << "root\n_web  | web browser | https://example.org/page";
        // The addresses are dropped in reverse order, so this row and the next differ only in the
        // sort flag and in the order that comes out.
        QTest::newRow("sorted addresses come in address order")
            << QStringList{"https://b.org/", "https://a.org/"} << QString() << int(Default) << true
            << "root\n_web  | web browser | https://a.org/\n_web  | web browser | https://b.org/";
        QTest::newRow("unsorted addresses keep the drop order")
            << QStringList{"https://b.org/", "https://a.org/"} << QString() << int(Default) << false
            << "root\n_web  | web browser | https://b.org/\n_web  | web browser | https://a.org/";
    }

    void analysedTree()
    {
        QFETCH(QStringList, drop);
        QFETCH(QString, text);
        QFETCH(int, rules);
        QFETCH(bool, sort);
        QFETCH(QString, expected);

        QStringList paths;
        // Addresses go in as they are, and file names get the fixture folder put in front, since
        // its path is known only at run time.
        for (const QString& name : drop)
            paths.append(name.contains(QLatin1String("://")) ? name : base() + QLatin1Char('/') + name);
        std::unique_ptr<QMimeData> mime(mimeOf(paths));
        if (!text.isEmpty())
            mime->setText(text);
        // QMimeData reports addresses for as long as it holds this format, even when the list is
        // empty. Removing it makes the row a true drop of text alone.
        if (drop.isEmpty())
            mime->removeFormat(QStringLiteral("text/uri-list"));
        QCOMPARE(runAnalizer(mime.get(), rulesOf(RulesKind(rules)), sort), expected);
    }

    void rules()
    {
        const CDataAnalizerRules& defaults = CDataAnalizerRules::DefaultRules;
        QCOMPARE(defaults.size(), 10);
        QCOMPARE(defaults.webDelegate, CBlock::DelegateWeb);
        QCOMPARE(defaults.webVideoDelegate, CBlock::DelegateYouTube);
        // The flag asks for the single-file row or the group row. A single PDF already gives a
        // gallery, while a group of audio files has no block kind and answers DelegateNone.
        QCOMPARE(defaults.dataBlock(CDataType::Pdf, false), CBlock::DelegateGallery);
        QCOMPARE(defaults.dataBlock(CDataType::Audio, true), CBlock::DelegateNone);
        QVERIFY(defaults.isMultiFileBlocksEnabled());

        CDataAnalizerRules plain;
        QCOMPARE(plain.webDelegate, CBlock::DelegateNone);
        QVERIFY(!plain.isMultiFileBlocksEnabled());
        // A group row that maps to DelegateNone does not count as grouping. Only when the same key
        // gets a real block kind, two lines below, does isMultiFileBlocksEnabled() turn true.
        plain.insert(CDataAnalizerRules::Key(CDataType::Text, true), CBlock::DelegateNone);
        QVERIFY(!plain.isMultiFileBlocksEnabled());
        plain.insert(CDataAnalizerRules::Key(CDataType::Text, true), CBlock::DelegateArticle);
        QVERIFY(plain.isMultiFileBlocksEnabled());
    }

    // The expected lists follow the order of declaration, which moc keeps. Adding, removing,
    // renaming or moving a signal in one of these classes fails its row. The order differs between
    // them: the copier declares canceled and finished before its block signals.
    void signalsInMetaObjectOrder_data()
    {
        QTest::addColumn<const QMetaObject*>("meta");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("analyser") << &CDataAnalizer::staticMetaObject
                                  << QStringList({"started", "analizeObjectStarted", "analizeObjectFinished",
                                                  "analizeForEmptyPagesStarted", "analizeForEmptyPagesFinished",
                                                  "analizeForMultiFileBlocksStarted",
                                                  "analizeForMultiFileBlocksFinished", "canceled", "finished"});
        QTest::newRow("hasher") << &CDataHasher::staticMetaObject
                                << QStringList({"started", "blockHashingStarted", "blockHashingFinished", "canceled",
                                                "finished"});
        QTest::newRow("copier") << &CDataCacher::staticMetaObject
                                << QStringList({"started", "canceled", "finished", "blockCachingStarted",
                                                "blockCachingFinished", "fileCached"});
    }

    void signalsInMetaObjectOrder()
    {
        QFETCH(const QMetaObject*, meta);
        QFETCH(QStringList, names);
        QStringList found;
        // Starting at methodOffset() leaves out the signals inherited from QObject and looks only
        // at what the class itself declares.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                found << QString::fromLatin1(meta->method(i).name());
        }
        QCOMPARE(found, names);
    }

    // The direct connection reads the total inside the emission of started, before the analysis
    // goes on. The drop has three entries and the total is 3, although the folder "mix" holds four
    // files: what counts is the dropped entries, not the files inside them.
    void countIsFinalWhenStarted()
    {
        CDataAnalizer analizer;
        // The start value of -1 cannot be a real count, so a signal that never came is told apart
        // from a total of zero. It is atomic because the slot runs on the emitting thread.
        std::atomic<int> seen{-1};
        connect(&analizer, &CDataAnalizer::started, &analizer, [&] { seen = analizer.totalObjects(); },
                Qt::DirectConnection);
        StageWait done(analizer.watcher());
        std::unique_ptr<QMimeData> mime(
            mimeOf({base() + "/imgs/a.png", base() + "/mix", QStringLiteral("https://example.org/")}));
        QVERIFY(analizer.start(mime.get(), CDataAnalizerRules::DefaultRules, false));
        QVERIFY(done.wait());
        QCOMPARE(seen.load(), 3);
    }

    // Pins the full sequence. Each file has its started and finished pair, then comes the grouping
    // pass and after it the pass over empty pages. Both passes are announced even when they find
    // nothing to do, as here.
    void signalsOfATwoFileDrop()
    {
        CDataAnalizer analizer;
        SignalLog log(&analizer);
        StageWait done(analizer.watcher());
        std::unique_ptr<QMimeData> mime(mimeOf({base() + "/imgs/a.png", base() + "/mix/d.mp3"}));
        QVERIFY(analizer.start(mime.get(), CDataAnalizerRules::DefaultRules, false));
        QVERIFY(done.wait());
        QCOMPARE(log.lines, QStringList({"started", "objectStarted a.png", "objectFinished a.png",
                                         "objectStarted d.mp3", "objectFinished d.mp3", "multiFileStarted",
                                         "multiFileFinished", "emptyPagesStarted", "emptyPagesFinished",
                                         "finished"}));
    }

    void unreadableTextFileMakesNoBlock()
    {
        // A dangling link cannot be opened: the file kind comes from the name alone.
        const QString link = base() + QStringLiteral("/gone.txt");
        QVERIFY(QFile::link(base() + QStringLiteral("/missing-target"), link));
        CDataAnalizer analizer;
        SignalLog log(&analizer);
        StageWait done(analizer.watcher());
        std::unique_ptr<QMimeData> mime(mimeOf({link}));
        QVERIFY(analizer.start(mime.get(), CDataAnalizerRules::DefaultRules, false));
        QVERIFY(done.wait());
        // The file leaves no item, yet its started and finished signals still come as a pair, so
        // progress that counts them stays in step.
        QCOMPARE(treeText(analizer.root(), base()), QStringLiteral("root"));
        QVERIFY(log.lines.contains(QStringLiteral("objectStarted gone.txt")));
        QVERIFY(log.lines.contains(QStringLiteral("objectFinished gone.txt")));
        QFile::remove(link);
    }

    // One link leads back to its own folder and would be entered again and again if links were
    // followed. The other points to a file beside it and would list the same audio twice. Only the
    // real file may appear.
    void symbolicLinksInFoldersAreSkipped()
    {
        QTemporaryDir dir;
        writeFile(dir.path(), QStringLiteral("f/a.mp3"), "x");
        QVERIFY(QFile::link(dir.path() + QStringLiteral("/f"), dir.path() + QStringLiteral("/f/loop")));
        QVERIFY(QFile::link(dir.path() + QStringLiteral("/f/a.mp3"), dir.path() + QStringLiteral("/f/b.mp3")));
        CDataAnalizer analizer;
        StageWait done(analizer.watcher());
        std::unique_ptr<QMimeData> mime(mimeOf({dir.path() + QStringLiteral("/f")}));
        QVERIFY(analizer.start(mime.get(), CDataAnalizerRules::DefaultRules, false));
        QVERIFY(done.wait());
        QCOMPARE(treeText(analizer.root(), dir.path()), QStringLiteral("root\n_page f\n__audio f/a.mp3"));
    }

    void cancelInsideALargeFolder()
    {
        QTemporaryDir dir;
        // Numbers are padded to four digits, so 7 gives 0007.mp3. The folder is large so that a
        // cancel after ten objects leaves most of the work undone.
        for (int i = 0; i < 5000; ++i)
            QVERIFY(!writeFile(dir.path(), QStringLiteral("many/%1.mp3").arg(i, 4, 10, QLatin1Char('0')), "").isEmpty());

        CDataAnalizer analizer;
        SignalLog log(&analizer);
        QSemaphore reached;
        QSemaphore proceed;
        std::atomic<int> objects{0};
        // The connection must be direct: the slot then blocks the worker itself in its tenth
        // announcement. Through a queued connection it would block the test's thread instead, and
        // nobody would be left to release it.
        connect(
            &analizer, &CDataAnalizer::analizeObjectStarted, &analizer,
            [&] {
                if (++objects == 10) {
                    reached.release();
                    proceed.acquire();
                }
            },
            Qt::DirectConnection);
        StageWait done(analizer.watcher());
        std::unique_ptr<QMimeData> mime(mimeOf({dir.path() + QStringLiteral("/many")}));
        QVERIFY(analizer.start(mime.get(), CDataAnalizerRules::DefaultRules, false));
        // Waits without running the event loop, so the queued lines from the worker are not in the
        // log yet when cancel() is called.
        reached.acquire();
        analizer.cancel();
        QCOMPARE(log.lines.count(QStringLiteral("canceled")), 1); // at once, on this thread
        proceed.release();
        QVERIFY(done.wait());
        // The second line comes from the worker when it notices the cancel. It was queued, and so
        // it arrives only during the wait.
        QCOMPARE(log.lines.count(QStringLiteral("canceled")), 2);
        QVERIFY(!log.lines.contains(QStringLiteral("finished")));
        // A count below the number of files shows that the check is made within a folder, and not
        // just between dropped entries.
        QVERIFY(objects.load() < 5000);
    }

    // Cancels a run that is still queued. The job never starts, so neither started nor a second
    // canceled is sent, and the tree of the run before stays in place.
    void cancelBeforeThePoolRunsIt()
    {
        CDataAnalizer analizer;
        StageWait first(analizer.watcher());
        std::unique_ptr<QMimeData> mime(mimeOf({base() + "/imgs/a.png"}));
        QVERIFY(analizer.start(mime.get(), CDataAnalizerRules::DefaultRules, false));
        QVERIFY(first.wait());
        CDataBlockTreeItem* previous = analizer.root();

        // Connected only after the first run is over, so the log holds nothing but signals of the
        // second one.
        SignalLog log(&analizer);
        StageWait second(analizer.watcher());
        {
            // With every pool thread taken, the job cannot begin between start() and cancel().
            // Leaving the block frees the threads again and lets the watcher finish.
            PoolBlocker blocker;
            QVERIFY(analizer.start(mime.get(), CDataAnalizerRules::DefaultRules, false));
            analizer.cancel();
        }
        QVERIFY(second.wait());
        // Delivers signals that may still be queued, so that one too many would be in the log
        // before it is compared.
        QCoreApplication::processEvents();
        QCOMPARE(log.lines, QStringList{"canceled"});
        QCOMPARE(analizer.root(), previous);
        // The same address alone would not prove that the tree is intact, so its content is
        // compared too.
        QCOMPARE(treeText(analizer.root(), base()), QStringLiteral("root\n_article imgs/a.png"));
    }

    void rulesAreCopiedAtStart()
    {
        CDataAnalizer analizer;
        QSemaphore proceed;
        // Holds the worker in its first signal, before it looks at a file. The caller's rules can
        // then be changed at a moment that is certain to come before the analysis uses its own.
        connect(&analizer, &CDataAnalizer::started, &analizer, [&] { proceed.acquire(); }, Qt::DirectConnection);
        StageWait done(analizer.watcher());
        CDataAnalizerRules rules = CDataAnalizerRules::DefaultRules;
        std::unique_ptr<QMimeData> mime(mimeOf({base() + "/imgs"}));
        QVERIFY(analizer.start(mime.get(), rules, false));
        // Were the caller's object still in use, the folder would now give three separate articles
        // instead of the gallery expected below.
        rules = rulesOf(NoGroups);
        proceed.release();
        QVERIFY(done.wait());
        QCOMPARE(treeText(analizer.root(), base()), QStringLiteral("root\n_gallery imgs"));
    }

    // start() answers false in three situations: while a run is in progress, for mime data without
    // content, and, for the hasher and the copier, for a tree without blocks.
    void refusals()
    {
        CDataAnalizer analizer;
        QSemaphore proceed;
        connect(&analizer, &CDataAnalizer::started, &analizer, [&] { proceed.acquire(); }, Qt::DirectConnection);
        StageWait done(analizer.watcher());
        std::unique_ptr<QMimeData> mime(mimeOf({base() + "/imgs/a.png"}));
        QVERIFY(analizer.start(mime.get(), CDataAnalizerRules::DefaultRules, false));
        QVERIFY(!analizer.start(mime.get(), CDataAnalizerRules::DefaultRules, false));
        proceed.release();
        QVERIFY(done.wait());

        QMimeData empty;
        QVERIFY(!analizer.start(&empty, CDataAnalizerRules::DefaultRules, false));

        // A tree of pages only has nothing to hash or cache.
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        // The new page belongs to the root, which deletes it when it goes out of scope.
        new CDataBlockTreeItem(CDataBlockTreeItem::Page, &root);
        CDataHasher hasher;
        // The expected message has to be announced before the call that prints it. QTest also
        // fails the test if the message does not come.
        QTest::ignoreMessage(QtDebugMsg, "CDataHasher: no data to hash");
        QVERIFY(!hasher.start(&root));
        CDataCacher cacher;
        QTest::ignoreMessage(QtDebugMsg, "CDnDCache:: no data to cache");
        QVERIFY(!cacher.start(&root));
    }
};

QTEST_GUILESS_MAIN(TestDataAnalizer)
#include "tst_dataanalizer.moc"
