/*
 * Tests the import stage that runs mutool and ffmpeg to turn PDFs into page images and videos into
 * frames, snapshots or a compatible encode. A ToolFolder supplies the tools and records their
 * runs, arguments and process ids. The tests either call a convert method directly or pass a tree
 * of blocks to start(), mostly through walk(), and then compare names, cache files and run counts.
 * The main source files are written once in initTestCase and shared. The cache is emptied before
 * each test, because results left there would spare a tool run and change the counts.
 */
#include "CAppPaths.h"
#include "CDataBlockTreeItem.h"
#include "CDataConverter.h"
#include "CMagazine.h"
#include "CProject.h"
#include "ImportTestSupport.h"
#include "Sanitized.h"
#include "ToolTestSupport.h"

#include <QElapsedTimer>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

using namespace ImportTest;

namespace {

// Without a name this is the cache folder itself.
QString cache(const QString& name = QString()) { return CAppPaths::cachePath() + name; }

QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void emptyCache()
{
    // Removes plain and hidden files; subfolders stay.
    QDir dir(cache());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
}

// Cache file names with each hash written as its letter in `hashes`.
QString named(QString names, const QMap<QByteArray, QString>& hashes)
{
    // Lets expected names be written without knowing the hash of a generated file: the hash
    // followed by ".pdf" becomes "P.pdf". The letters used, H, P and Q, are no hex digits, so a
    // letter put in cannot become part of another hash.
    for (auto it = hashes.begin(); it != hashes.end(); ++it)
        names.replace(QString::fromLatin1(it.key()), it.value());
    return names;
}

QString ffprobe(const QString& file)
{
    // Gives codec, profile and level of the first video stream as one line, such as
    // "h264,Constrained Baseline,30". If ffprobe does not start the result is empty, and the
    // comparison in the test fails.
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                 QStringLiteral("-show_entries"), QStringLiteral("stream=codec_name,profile,level"),
                 QStringLiteral("-of"), QStringLiteral("csv=p=0"), file});
    probe.waitForFinished(60000);
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

// Waits until the tool has recorded its start, then a little longer, so a cancel lands mid-run.
bool waitForRun(const ToolFolder& tools, const QString& tool, int settleMs)
{
    QElapsedTimer clock;
    clock.start();
    // Looks every 10 ms for at most 30 s. If the tool has not started by then, the function
    // returns false and the caller's QVERIFY ends the test.
    while (tools.runs(tool) == 0 && clock.elapsed() < 30000)
        QThread::msleep(10);
    QThread::msleep(ulong(settleMs));
    return tools.runs(tool) > 0;
}

} // namespace

class TestDataConverter : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CProject> m_project;
    QString m_pdf;
    QString m_video;
    QString m_movie; // upper-case suffix
    QByteArray m_pdfHash;
    // Also valid for m_movie, which is a byte for byte copy of the clip. The converter takes the
    // hash from its caller and names its cache files after it.
    QByteArray m_videoHash;

    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

    // A block as the first three stages leave it: files linked, hashed and cached.
    CDataBlockTreeItem* block(CDataBlockTreeItem* root, CBlock::DelegateEnum kind, const QStringList& files,
                              bool multiFile = false)
    {
        auto* item = new CDataBlockTreeItem(CDataBlockTreeItem::Block, root);
        item->setDelegate(kind);
        item->setPath(files.first());
        item->setLink(files.join('\n'));
        // One hash for each file, in the order of the links and joined by newlines like them. The
        // path names the first file alone.
        QByteArrayList hashes;
        for (const QString& file : files)
            hashes << md5sum(file);
        item->setValueHash(hashes.join('\n'));
        item->setMultiFile(multiFile);
        // A block of several files carries an empty set of types; a single file gets the type of
        // its path.
        item->setDataType(multiFile ? CDataType::DataTypes() : CDataType::type(files.first()));
        return item;
    }

    // Runs the walk; the converter's signals come back as lines.
    QStringList walk(CDataConverter& converter, CDataBlockTreeItem* root)
    {
        QStringList lines;
        // Ties the connections to this call: they end when the object goes, so a later signal
        // cannot write to a list that no longer exists. It also makes the lambdas run in this
        // thread, even for signals sent from another one.
        QObject context;
        connect(&converter, &CDataConverter::started, &context, [&] { lines << "started"; });
        connect(&converter, &CDataConverter::finished, &context, [&] { lines << "finished"; });
        connect(&converter, &CDataConverter::canceled, &context, [&] { lines << "canceled"; });
        connect(&converter, &CDataConverter::blockConvertStarted, &context, [&] { lines << "convert"; });
        // Attached before start(), so that a walk that ends at once is noticed too.
        StageWait done(converter.watcher());
        // If start() refuses or three minutes pass, the single line "not run" is returned, which
        // fails the tests that expect "started" or "finished".
        if (!converter.start(root) || !done.wait(180000))
            return {"not run"};
        return lines;
    }

private slots:
    void initTestCase()
    {
        // Registers the pointer type so that queued signals can carry it.
        qRegisterMetaType<CDataBlockTreeItem*>();
        QVERIFY(m_dir.isValid());
        QDir().mkpath(cache());
        m_project = std::make_unique<CProject>(nullptr, true);
        m_project->magazine()->setWidth(1024);
        m_project->magazine()->setHeight(768);
        m_pdf = path("doc.pdf");
        QVERIFY(writePdf(m_pdf, 3));
        m_video = path("clip.mp4");
        // Four seconds at 3 frames a second: the 12 frames that several tests count.
        QVERIFY(writeVideo(m_video, 4, 3));
        m_movie = path("Clip.MOV");
        QVERIFY(QFile::copy(m_video, m_movie));
        QVERIFY(QDir().mkpath(path("copy")));
        // The gallery row that uses both PDFs writes their hashes as P and Q, so this file must
        // differ in content from the first although it also has three pages.
        QVERIFY(writePdf(path("copy/doc2.pdf"), 3));
        m_pdfHash = md5sum(m_pdf);
        m_videoHash = md5sum(m_video);
    }
    void init() { emptyCache(); }
    void cleanupTestCase() { m_project.reset(); }

    void pdfPagesAreRenderedOnce()
    {
        ToolFolder tools;
        tools.add("mutool");
        CDataConverter converter;
        // Both flags start with the opposite of what is expected, so the checks show that the call
        // really sets them.
        bool exists = true;
        bool success = false;
        const QStringList names = converter.convertPdfToJpegs(m_pdf, m_pdfHash, &exists, &success);
        const QMap<QByteArray, QString> h{{m_pdfHash, "H"}};
        QCOMPARE(named(names.join(' '), h),
                 "H.converted.0000000001.jpeg H.converted.0000000002.jpeg H.converted.0000000003.jpeg");
        QVERIFY(success);
        QVERIFY(!exists);
        // Each page has a preview, named by adding .jpg to the page's name, and a marker file
        // records that the whole PDF was rendered.
        QCOMPARE(named(QDir(cache()).entryList(QDir::Files, QDir::Name).join(' '), h),
                 "H.converted.0000000001.jpeg H.converted.0000000001.jpeg.jpg H.converted.0000000002.jpeg "
                 "H.converted.0000000002.jpeg.jpg H.converted.0000000003.jpeg H.converted.0000000003.jpeg.jpg "
                 "success.pdf_to_jpeg.H");
        // A page smaller than the magazine keeps its rendered size (A6 at 150 dpi); its preview fits 128.
        const QSize page = QImageReader(cache(names.first())).size();
        // A6 is 105 by 148 mm: 105 / 25.4 * 150 gives 620 pixels and 148 / 25.4 * 150 gives 874.
        // Two pixels are allowed for rounding.
        QVERIFY2(qAbs(page.width() - 620) <= 2 && qAbs(page.height() - 874) <= 2, qPrintable(QString::number(page.width())));
        // The page is upright, so the height is the side that reaches 128; the width comes out
        // near 91.
        QCOMPARE(QImageReader(cache(names.first() + ".jpg")).size().height(), 128);

        // One render can take several mutool runs, so the count after the first call is the
        // reference, not 1. The second call must be served from the cache without adding to it.
        const int runs = tools.runs("mutool");
        const QStringList again = converter.convertPdfToJpegs(m_pdf, m_pdfHash, &exists, &success);
        QCOMPARE(again, names);
        QVERIFY(exists);
        QCOMPARE(tools.runs("mutool"), runs);
    }

    void pagesOfParallelRunsEqualOneRun()
    {
        ToolFolder tools;
        tools.add("mutool");
        const QString pdf = path("seven.pdf");
        QVERIFY(writePdf(pdf, 7));
        const QByteArray hash = md5sum(pdf);
        QMap<QString, QByteArray> byWorkers[2];
        for (int i = 0; i < 2; ++i) {
            // Without this the second pass would find the pages of the first and compare them with
            // themselves.
            emptyCache();
            CToolRunner::setWorkers(i == 0 ? 1 : 3);
            CDataConverter converter;
            for (const QString& name : converter.convertPdfToJpegs(pdf, hash))
                byWorkers[i].insert(name, readAll(cache(name)));
        }
        CToolRunner::setWorkers(0);
        QCOMPARE(byWorkers[0].size(), 7);
        QCOMPARE(byWorkers[1].keys(), byWorkers[0].keys());
        // Compares the image bytes as well as the names: splitting the work must not change a
        // single page.
        QVERIFY(byWorkers[1] == byWorkers[0]);
        // One draw, then a count and three draws of contiguous ranges.
        QCOMPARE(tools.runs("mutool"), 5);
        const QStringList arguments = tools.arguments("mutool");
        // Seven pages on three workers are split into 2, 2 and 3. The ranges meet without
        // overlapping, so each page is drawn once.
        QVERIFY(arguments.contains("1-2"));
        QVERIFY(arguments.contains("3-4"));
        QVERIFY(arguments.contains("5-7"));
    }

    void videoFramesSortNumerically()
    {
        ToolFolder tools;
        tools.add("ffmpeg");
        CDataConverter converter;
        bool success = false;
        // The exists flag may be left out by passing null.
        const QStringList names = converter.convertVideoToJpegs(m_video, m_videoHash, nullptr, &success);
        QVERIFY(success);
        QCOMPARE(names.size(), 12);
        // The number is padded to ten digits, so sorting by text keeps the frame order; unpadded,
        // frame 10 would come before frame 2.
        QVERIFY(names.at(1).endsWith(".converted.0000000002.jpeg"));
        QVERIFY(names.at(9).endsWith(".converted.0000000010.jpeg"));
        QVERIFY(QFileInfo::exists(cache("success.video_to_jpeg." + m_videoHash)));
    }

    void walk_data()
    {
        // The number of the delegate, cast back to CBlock::DelegateEnum in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("multiFile");
        QTest::addColumn<bool>("pdfOff");
        QTest::addColumn<bool>("known");
        // The expected converted value, with P and Q for the hashes of the first and second file.
        // "kept" is also set on the block before the walk and must survive it; "frames:12" checks
        // only the number of names.
        QTest::addColumn<QString>("converted");
        // Files that must be in the cache afterwards; others may be there as well.
        QTest::addColumn<QStringList>("cacheFiles");
        // Only the number of entries is checked, against the runs of both tools together.
        QTest::addColumn<QStringList>("toolRuns");

        const QString pages = "P.converted.0000000001.jpeg\nP.converted.0000000002.jpeg\nP.converted.0000000003.jpeg";
        QTest::newRow("pdf pages are rendered") << 9 << QStringList{"doc.pdf"} << false << false << false << pages
                                                << QStringList{"success.pdf_to_jpeg.P"} << QStringList{"mutool"};
        // The PDF itself lands in the cache under its hash, and no tool is run.
        QTest::newRow("with conversion off the pdf is kept by name")
            << 9 << QStringList{"doc.pdf"} << false << true << false << "P.pdf" << QStringList{"P.pdf"} << QStringList{};
        QTest::newRow("one pdf as a gallery is rendered") << 1 << QStringList{"doc.pdf"} << false << false << false
                                                          << pages << QStringList{} << QStringList{"mutool"};
        // The pages of the first file come before those of the second, so the value follows the
        // order of the links.
        QTest::newRow("a gallery of two pdfs renders both")
            << 1 << QStringList{"doc.pdf", "copy/doc2.pdf"} << true << false << false << pages + "\n" + QString(pages).replace('P', 'Q')
            << QStringList{} << QStringList{"mutool", "mutool"};
        QTest::newRow("a pdf viewer is untouched")
            << 18 << QStringList{"doc.pdf"} << false << false << false << "kept" << QStringList{} << QStringList{};
        // The snapshot exists only as a cache file; the converted value of the block stays empty.
        QTest::newRow("a video gets a snapshot and no value")
            << 6 << QStringList{"clip.mp4"} << false << false << false << "" << QStringList{"P.mp4.jpeg"}
            << QStringList{"ffmpeg"};
        // The picture comes first in the list but adds nothing to the value: the 12 names are the
        // frames of the clip.
        QTest::newRow("an animation converts only its video")
            << 7 << QStringList{"a.png", "clip.mp4"} << false << false << false << "frames:12" << QStringList{}
            << QStringList{"ffmpeg"};
        // This row sets both the exists flag and a value, the state in which a block found in the
        // collection can arrive. No tool may run for it.
        QTest::newRow("a known video with a value is left")
            << 6 << QStringList{"clip.mp4"} << false << false << true << "kept" << QStringList{} << QStringList{};
    }

    void walk()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, files);
        QFETCH(bool, multiFile);
        QFETCH(bool, pdfOff);
        QFETCH(bool, known);
        QFETCH(QString, converted);
        QFETCH(QStringList, cacheFiles);
        QFETCH(QStringList, toolRuns);

        QVERIFY(!writePicture(m_dir.path(), "a.png", 40, 30, "png").isEmpty());
        ToolFolder tools;
        tools.add("mutool");
        tools.add("ffmpeg");
        CToolRunner::setWorkers(1); // one tool run per file, as counted below
        QStringList full;
        for (const QString& file : files)
            full << path(file);
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        CDataBlockTreeItem* item = block(&root, CBlock::DelegateEnum(kind), full, multiFile);
        // The flag that a hit in the collection sets; here it is given by hand.
        item->setExists(known);
        if (converted == "kept")
            item->setValueConverted("kept");
        CDataConverter converter;
        converter.disablePdfConversion(pdfOff);
        const QStringList lines = walk(converter, &root);
        QCOMPARE(lines.first(), QString("started"));
        QCOMPARE(lines.last(), QString("finished"));

        // Each file's hash is written as its letter: P, then Q.
        QMap<QByteArray, QString> h;
        // The way back from letter to hash, needed to find the real cache files named in the row.
        QMap<QString, QString> back;
        for (int i = 0; i < full.size(); ++i) {
            h.insert(md5sum(full.at(i)), QString("PQ").at(i));
            back.insert(QString("PQ").at(i), md5sum(full.at(i)));
        }
        // The number starts after the seven characters of "frames:".
        if (converted.startsWith("frames:"))
            QCOMPARE(item->valueConverted().split('\n').size(), converted.mid(7).toInt());
        else
            QCOMPARE(named(item->valueConverted(), h), converted);
        for (const QString& name : cacheFiles) {
            QString real = name;
            // The word boundaries limit the replacement to a letter standing alone, as in
            // "success.pdf_to_jpeg.P" or "P.mp4.jpeg".
            for (auto it = back.begin(); it != back.end(); ++it)
                real.replace(QRegularExpression("\\b" + it.key() + "\\b"), it.value());
            QVERIFY2(QFileInfo::exists(cache(real)), qPrintable(name));
        }
        QCOMPARE(tools.runs("mutool") + tools.runs("ffmpeg"), toolRuns.size());
        // Neither the picture of the animation row nor a PNG made on the way may be left in the
        // cache.
        QVERIFY(QDir(cache()).entryList({"*.png"}).isEmpty());
    }

    void videosRunSideBySide()
    {
        ToolFolder tools;
        tools.add("ffmpeg");
        QStringList videos;
        for (int i = 0; i < 8; ++i) {
            videos << path(QString("eight/v%1.mp4").arg(i));
            QDir().mkpath(path("eight"));
            // Each video has its own frame rate, from 3 to 10 frames in one second. Their results
            // differ in length, so values given to the wrong block would show.
            QVERIFY(writeVideo(videos.last(), 1, 3 + i));
        }
        QStringList values[2];
        QStringList lines[2];
        for (int run = 0; run < 2; ++run) {
            // The second pass has to convert everything again; otherwise the total of 16 runs
            // below, eight for each pass, would not be reached.
            emptyCache();
            CToolRunner::setWorkers(run == 0 ? 1 : 4);
            CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
            for (const QString& video : videos)
                block(&root, CBlock::DelegateAnimation, {video});
            CDataConverter converter;
            lines[run] = walk(converter, &root);
            for (CDataBlockTreeItem* item : root.children())
                values[run] << item->valueConverted();
        }
        // Four workers must report the same signals in the same order as one, even if the tools
        // finish in another order.
        QCOMPARE(lines[1], lines[0]);
        QCOMPARE(values[1], values[0]);
        // The last video was written with 3 + 7 = 10 frames.
        QCOMPARE(values[0].at(7).split('\n').size(), 10);
        QCOMPARE(tools.runs("ffmpeg"), 16);
    }

    void twoBlocksOfOneVideoShareOneRun()
    {
        ToolFolder tools;
        tools.add("ffmpeg");
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        CDataBlockTreeItem* first = block(&root, CBlock::DelegateAnimation, {m_video});
        CDataBlockTreeItem* second = block(&root, CBlock::DelegateAnimation, {m_video});
        CDataConverter converter;
        walk(converter, &root);
        QCOMPARE(first->valueConverted().split('\n').size(), 12);
        QCOMPARE(second->valueConverted(), first->valueConverted());
        // Both blocks have the same hash and so the same cache names; the second must take over
        // the first one's result and not start a run of its own.
        QCOMPARE(tools.runs("ffmpeg"), 1);
    }

    void cancelStopsEveryVideoRun()
    {
        ToolFolder tools;
        tools.add("ffmpeg", ToolFolder::Sleeping);
        CToolRunner::setWorkers(4);
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        // Each block gets a made-up hash of one repeated character. With the real one all eight
        // would count as the same video and share a single run, as in the test above.
        for (int i = 0; i < 8; ++i)
            block(&root, CBlock::DelegateAnimation, {m_video})->setValueHash(QByteArray(32, "abcdef01"[i]));
        CDataConverter converter;
        QSignalSpy canceled(&converter, &CDataConverter::canceled);
        StageWait done(converter.watcher());
        QVERIFY(converter.start(&root));
        // Four workers are set, so exactly four of the eight videos get a run while none of the
        // runs ends.
        QTRY_COMPARE_WITH_TIMEOUT(tools.runs("ffmpeg"), 4, 30000);
        QElapsedTimer clock;
        clock.start();
        converter.cancel();
        // The runs never end by themselves: the conversion ends only if the cancel ends them.
        QVERIFY(done.wait(20000));
        qInfo() << "eight video runs stopped after" << clock.elapsed() << "ms";
        QCOMPARE(canceled.count(), 1);
        // Still four: the cancel must not let the waiting videos start as the first ones are
        // stopped.
        QCOMPARE(tools.runs("ffmpeg"), 4);
        for (const QString& pid : tools.pids("ffmpeg"))
            QVERIFY(!processAlive(pid));
    }

    void compatibilityEncodeIsBaseline()
    {
        ToolFolder tools;
        tools.add("ffmpeg");
        // The cached copy as the copier leaves it in compatibility mode.
        QVERIFY(QFile::copy(m_movie, cache(m_videoHash + ".mp4")));
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        CDataBlockTreeItem* item = block(&root, CBlock::DelegateVideo, {m_movie});
        CDataConverter converter;
        converter.setVideoCompatibility(true);
        walk(converter, &root);
        // The encode takes the name of the cached copy, so the file at that name is now the
        // converted one.
        QCOMPARE(item->valueConverted(), QString(m_videoHash + ".mp4"));
        // ffprobe writes level 3.0 as 30.
        QCOMPARE(ffprobe(cache(item->valueConverted())), QString("h264,Constrained Baseline,30"));
        QVERIFY(QFileInfo::exists(cache(m_videoHash + ".mp4.jpeg")));
        // The temporary file must be gone once the encode stands under the final name.
        QVERIFY(!QFileInfo::exists(cache(m_videoHash + ".mp4.temp")));
    }

    void upperCaseSuffixSnapshot()
    {
        ToolFolder tools;
        tools.add("ffmpeg");
        CDataConverter converter;
        // The suffix is written in lower case in the cache name: Clip.MOV gives the hash followed
        // by ".mov.jpeg".
        QCOMPARE(converter.takeVideoSnapShot(m_movie, m_videoHash), QString(m_videoHash + ".mov.jpeg"));
        QVERIFY(QFileInfo::exists(cache(m_videoHash + ".mov.jpeg")));
    }

    void failures_data()
    {
        QTest::addColumn<int>("wrapper"); // -1: no wrapper at all
        // Whether missingTools() must name both tools. A tool that starts but fails or hangs does
        // not count as missing.
        QTest::addColumn<bool>("missing");
        QTest::newRow("no tool in the folder") << -1 << true;
        QTest::newRow("a wrapper whose tool is not installed") << int(ToolFolder::NotFound) << true;
        QTest::newRow("a tool that writes nothing") << int(ToolFolder::Silent) << false;
        QTest::newRow("a tool that hangs is stopped at the time-out") << int(ToolFolder::Sleeping) << false;
    }

    void failures()
    {
        QFETCH(int, wrapper);
        QFETCH(bool, missing);
        ToolFolder tools;
        // With -1 the folder stays empty, so the converter finds no tool in it at all.
        if (wrapper >= 0) {
            tools.add("mutool", ToolFolder::Kind(wrapper));
            tools.add("ffmpeg", ToolFolder::Kind(wrapper));
        }
        // 300 ms, set before the walk, so that the hanging tool is stopped soon enough for the
        // limit of 10 s below.
        CToolRunner::setTimeout(300);
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        CDataBlockTreeItem* pdf = block(&root, CBlock::DelegatePdf, {m_pdf});
        CDataBlockTreeItem* frames = block(&root, CBlock::DelegateAnimation, {m_video});
        CDataConverter converter;
        QElapsedTimer clock;
        clock.start();
        // A failed tool does not stop the walk: it still ends with "finished", and the blocks are
        // left without a value.
        QCOMPARE(walk(converter, &root).last(), QString("finished"));
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(pdf->valueConverted(), QString());
        QCOMPARE(frames->valueConverted(), QString());
        // Neither partial output nor a success marker may stay, or a later import would take the
        // failed result for a complete one.
        QCOMPARE(QDir(cache()).entryList(QDir::Files), QStringList());
        QStringList reported = converter.missingTools();
        reported.sort(); // video runs start before the walk reaches the PDF
        QCOMPARE(reported, missing ? QStringList({"ffmpeg", "mutool"}) : QStringList());
        for (const QString& pid : tools.pids("mutool") + tools.pids("ffmpeg"))
            QVERIFY2(!processAlive(pid), qPrintable(pid));
        // Starts as true, so the check shows that a failed render really writes false.
        bool success = true;
        converter.convertPdfToJpegs(m_pdf, m_pdfHash, nullptr, &success);
        QVERIFY(!success);
    }

    // A cancel ends the tool's run: the encode reads its 30 s video at the video's own pace and the
    // render's tool never ends by itself, so a converter that waited for them would not come back.
    void cancelStopsTheEncode()
    {
        ToolFolder tools;
        tools.add("ffmpeg", ToolFolder::Paced);
        const QString longVideo = path("long.mp4");
        QVERIFY(writeVideo(longVideo, 30, 25, "640x360"));
        const QByteArray hash = md5sum(longVideo);
        // The copy the copier would have left. A canceled encode must leave it as it is, which is
        // compared byte for byte at the end.
        QVERIFY(QFile::copy(longVideo, cache(hash + ".mp4")));
        CDataConverter converter;
        // convertVideo returns only when its tool has ended, so it runs on a pool thread and
        // leaves this one free to cancel.
        QFuture<QString> encode = QtConcurrent::run([&] { return converter.convertVideo(longVideo, hash); });
        QVERIFY(waitForRun(tools, "ffmpeg", 300));
        const QString pid = tools.pids("ffmpeg").first();
        QVERIFY(processAlive(pid));
        // If the encode were already over, the cancel below would prove nothing.
        QVERIFY(!encode.isFinished());
        converter.cancel();
        // Waits for both: the process must be gone and the call must have returned.
        QTRY_VERIFY_WITH_TIMEOUT(!processAlive(pid) && encode.isFinished(), 20000);
        QCOMPARE(encode.result(), QString());
        QCOMPARE(readAll(cache(hash + ".mp4")), readAll(longVideo));
        QVERIFY(!QFileInfo::exists(cache(hash + ".mp4.temp")));
    }

    void cancelStopsTheRender()
    {
        ToolFolder tools;
        tools.add("mutool", ToolFolder::Sleeping);
        const QString big = path("big.pdf");
        QVERIFY(writePdf(big, 300));
        const QByteArray hash = md5sum(big);
        CDataConverter converter;
        QFuture<QStringList> render = QtConcurrent::run([&] { return converter.convertPdfToJpegs(big, hash); });
        QVERIFY(waitForRun(tools, "mutool", 300));
        QVERIFY(!render.isFinished());
        converter.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(render.isFinished(), 20000);
        for (const QString& pid : tools.pids("mutool"))
            QVERIFY(!processAlive(pid));
        // A canceled render returns no names and leaves no file, so the next import starts from
        // nothing.
        QCOMPARE(render.result(), QStringList());
        QCOMPARE(QDir(cache()).entryList(QDir::Files), QStringList());
    }

    void hostilePathsStayOneArgument()
    {
        ToolFolder tools;
        tools.add("mutool");
        tools.add("ffmpeg");
        // The path holds a folder name with a leading dash, spaces, both kinds of quotes and a
        // command that would create a file named x if a shell ever expanded it.
        const QString folder = path("-odd dir/it's \"$(touch x)\"");
        QVERIFY(QDir().mkpath(folder));
        const QString pdf = folder + "/a $(touch x).pdf";
        const QString video = folder + "/v $(touch x).mp4";
        QVERIFY(QFile::copy(m_pdf, pdf));
        QVERIFY(QFile::copy(m_video, video));
        CDataConverter converter;
        QCOMPARE(converter.convertPdfToJpegs(pdf, md5sum(pdf)).size(), 3);
        QCOMPARE(converter.convertVideoToJpegs(video, md5sum(video)).size(), 12);
        // The recorded arguments hold the whole path as one entry, so it was neither split at the
        // spaces nor changed by the quotes.
        QVERIFY(tools.arguments("mutool").contains(pdf));
        // ffmpeg gets the path with the prefix "file:", so that it is read as a file name and not
        // as another protocol.
        QVERIFY(tools.arguments("ffmpeg").contains("file:" + video));
        // Looks for the file x in the folders where the command could have run, the working
        // directory among them.
        for (const QString& place : {tools.path(), m_dir.path(), folder, cache(), QDir::currentPath()})
            QVERIFY2(!QFileInfo::exists(place + "/x"), qPrintable(place));
    }

    void listsThatPointElsewhereGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        // %1 is replaced by the path of the real clip, so a tool that followed the list would find
        // a video and produce frames.
        QTest::newRow("a concat list") << QByteArray("ffconcat version 1.0\nfile '%1'\n");
        QTest::newRow("an HLS playlist") << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXTINF:4.0,\n%1\n#EXT-X-ENDLIST\n");
    }

    void listsThatPointElsewhereGiveNothing()
    {
        QFETCH(QByteArray, content);
        ToolFolder tools;
        tools.add("ffmpeg");
        // The list carries a video suffix, so its name does not tell it from a real video.
        const QString list = writeFile(m_dir.path(), "list.mp4", QString::fromUtf8(content).arg(m_video).toUtf8());
        const QByteArray hash = md5sum(list);
        CDataConverter converter;
        QCOMPARE(converter.convertVideoToJpegs(list, hash), QStringList());
        QCOMPARE(converter.takeVideoSnapShot(list, hash), QString());
        // Both calls did start ffmpeg, so the empty results come from the runs themselves and not
        // from the file being skipped beforehand.
        QCOMPARE(tools.runs("ffmpeg"), 2);
        QCOMPARE(QDir(cache()).entryList(QDir::Files), QStringList());
    }
};

QTEST_MAIN(TestDataConverter)
#include "tst_dataconverter.moc"
