/*
 * Tests the copying of imported files into the cache, mostly by hashing and caching a small tree
 * and then comparing the names, bytes, picture sizes and previews found on disk. Copies are named
 * by the MD5 of their content, which lets a later import find and reuse them. The expected sizes
 * rest on a project page set up once for the suite, and the cache folder and the collection of
 * known data are emptied before each row. Named pipes take the place of source files where a copy
 * has to be caught halfway.
 */
#include "CAppPaths.h"
#include "CCacheNames.h"
#include "CDataAnalizer.h"
#include "CDataBlockTreeItem.h"
#include "CDataCacher.h"
#include "CDataCollection.h"
#include "CDataHasher.h"
#include "CMagazine.h"
#include "CProject.h"
#include "DataFileKinds.h"
#include "ImportTestSupport.h"
#include "OrientedPhoto.h"

#include <QLoggingCategory>
#include <QImageIOHandler>
#include <QImageReader>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <thread>

using namespace ImportTest;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// QImageReader takes the size from the file without applying an orientation tag, so this is the
// size of the stored pixels. A file it cannot read gives -1x-1.
QString sizeText(const QString& path)
{
    const QSize size = QImageReader(path).size();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Each cached name with its hash written as H: "same bytes" when the copy equals the
// source, else its picture size; then the preview's size, when there is one.
QString describeCopies(const CDataBlockTreeItem* block, const QStringList& sources)
{
    QStringList parts;
    const QStringList names = block->valueCached().split('\n', Qt::SkipEmptyParts);
    // Names and sources are paired by position. A test whose block links a file that is not copied
    // must therefore leave that file out of the sources it passes.
    for (int i = 0; i < names.size(); ++i) {
        const QString full = CAppPaths::cachePath() + names.at(i);
        // An MD5 is 32 hexadecimal digits. Replacing it by H lets the expected text be written
        // without knowing the content, while the suffix stays visible.
        QString line = QString(names.at(i)).replace(QRegularExpression("^[0-9a-f]{32}"), "H");
        line += readAll(full) == readAll(sources.value(i)) ? QStringLiteral(" same bytes") : QLatin1Char(' ') + sizeText(full);
        if (QFileInfo::exists(CCacheNames::preview(full)))
            line += QStringLiteral(" | preview ") + sizeText(CCacheNames::preview(full));
        parts << line;
    }
    return parts.join(QStringLiteral(", "));
}

// Every file in the cache folder with its modification time.
QMap<QString, QDateTime> cacheListing()
{
    // A QMap is ordered by name, so two listings compare equal whatever order the file system
    // returns. Hidden files are included, so that a leftover with a leading dot is seen as well.
    QMap<QString, QDateTime> listing;
    const QFileInfoList files = QDir(CAppPaths::cachePath()).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& info : files)
        listing.insert(info.fileName(), info.lastModified());
    return listing;
}

// Clears both places that remember an import: the files on disk and the collection in memory. With
// only one of them emptied, a later test could find a file already known or already copied.
void emptyCache()
{
    QDir cache(CAppPaths::cachePath());
    for (const QString& name : cache.entryList(QDir::Files | QDir::Hidden))
        cache.remove(name);
    CDataCollection::instance()->clear();
}

} // namespace

class TestDataCacher : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CProject> m_project;
    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

private slots:
    void initTestCase()
    {
        // The lines this test expects are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("quillora.editor.import.debug=true"));
        qRegisterMetaType<CDataBlockTreeItem*>();
        QVERIFY(m_dir.isValid());
        // The project exists for its magazine, whose page of 1024 x 768 decides below which
        // pictures are scaled down and to what size.
        m_project = std::make_unique<CProject>(nullptr, true);
        m_project->magazine()->setWidth(1024);
        m_project->magazine()->setHeight(768);
        // Makes sure the width set above can also be read through the atomic getter before a test
        // relies on it.
        QCOMPARE(m_project->magazine()->widthAtomic(), 1024);
    }
    // QTest calls this before every data row too, not just before each test, so rows cannot reuse
    // one another's copies.
    void init() { emptyCache(); }
    void cleanupTestCase() { m_project.reset(); }

    void fileKinds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kinds");
        QTest::newRow("an upper-case picture") << "/a/B.PNG" << "png image";
        QTest::newRow("a video") << "x.Mov" << "mov video";
        QTest::newRow("a document") << "x.pdf" << "pdf pdf";
        QTest::newRow("a database") << "x.SQLite" << "sqlite database";
        // The dot belongs to the folder, so there is no suffix and no kind. The expected single
        // space is the padding that fileKinds() adds to an empty result.
        QTest::newRow("no suffix") << "/a.b/c" << " ";
        QTest::newRow("the last dot counts") << "x.tar.gz" << "gz ";
    }

    void fileKinds()
    {
        QFETCH(QString, file);
        QFETCH(QString, kinds);
        QStringList found{lowerCaseSuffix(file)};
        if (isImageFile(file))
            found << "image";
        if (isVideoFile(file))
            found << "video";
        if (isPdfFile(file))
            found << "pdf";
        if (isDatabaseFile(file))
            found << "database";
        // Padding only lengthens the text: "gz" becomes "gz " to match a row that ends in a space.
        // A kind found in excess makes the text longer than expected and still fails.
        QCOMPARE(found.join(' ').leftJustified(kinds.size()), kinds);
    }

    void copies_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("inTemp");
        QTest::addColumn<bool>("compatibility");
        QTest::addColumn<QString>("expected");

        // The shorter side comes down to that of the page: 768 / 3000 = 0.256, and 4000 x 0.256 =
        // 1024. The preview has a long side of 128, which gives 128x96.
        QTest::newRow("a large picture is scaled to cover the page's shorter side")
            << "big.png" << QSize(4000, 3000) << false << false << "H.png 1024x768 | preview 128x96";
        // A width far beyond the page does not matter as long as the height of 500 is within 768.
        // The preview still shrinks to 128, and 500 x 128 / 4000 = 16.
        QTest::newRow("a picture not taller than the page stays") << "wide.png" << QSize(4000, 500) << false << false
                                                                  << "H.png same bytes | preview 128x16";
        // Has the size of the first row, so only the folder it lies in makes the difference.
        QTest::newRow("a picture from the temporary folder stays") << "temp.png" << QSize(4000, 3000) << true << false
                                                                   << "H.png same bytes | preview 128x96";
        // The preview height is cut to a whole number: 200 x 128 / 300 = 85.3 gives 85.
        QTest::newRow("an upper-case suffix is cached in lower case") << "X.JPG" << QSize(300, 200) << false << false
                                                                      << "H.jpg same bytes | preview 128x85";
        // Only the name changes to mp4. The bytes are those of the source, so nothing is converted
        // at this point.
        QTest::newRow("a video in compatibility mode is cached as mp4 with its bytes")
            << "clip.mov" << QSize() << false << true << "H.mp4 same bytes";
        QTest::newRow("a video keeps its suffix otherwise") << "clip.mov" << QSize() << false << false
                                                            << "H.mov same bytes";
    }

    void copies()
    {
        QFETCH(QString, file);
        QFETCH(QSize, picture);
        QFETCH(bool, inTemp);
        QFETCH(bool, compatibility);
        QFETCH(QString, expected);

        const QString folder = inTemp ? CAppPaths::tempPath() + "fixture" : m_dir.path();
        // A row without a picture size holds an invalid QSize and gets random bytes instead, which
        // is enough for a video, as its content is copied without being decoded.
        const QString source = picture.isValid()
                                   ? writePicture(folder, file, picture.width(), picture.height(),
                                                  file.endsWith("JPG") ? "JPG" : "PNG")
                                   : writeFile(folder, file, randomBytes(100000));
        QVERIFY(!source.isEmpty());
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        CDataBlockTreeItem* block = fileBlock(&root, source, CBlock::DelegateArticle);
        QCOMPARE(hashAndCache(&root, compatibility), QStringList({"started", "finished"}));
        QCOMPARE(describeCopies(block, {source}), expected);
        // A block linking its file records the file name only.
        QVERIFY(block->pathCached().isEmpty());
        // The name in the cache starts with the hash that the hashing stage stored in the block,
        // which ties the two stages together.
        QVERIFY(block->valueCached().startsWith(QString::fromLatin1(block->pathHash())));
    }

    void uncopiedBlocks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        // Small pictures get a preview too, enlarged to a long side of 128. The widths are 16, 17
        // and 18 at a height of 16, so the heights are 128, then 16 x 128 / 17 = 120.4, cut to
        // 120, and 16 x 128 / 18 = 113.7, cut to 113.
        QTest::newRow("an animation caches its pictures only") << int(CBlock::DelegateAnimation)
                                                               << "H.png same bytes | preview 128x128, "
                                                                  "H.png same bytes | preview 128x120, "
                                                                  "H.png same bytes | preview 128x113";
        QTest::newRow("PDF pages are left to the converter") << int(CBlock::DelegatePdf) << "";
    }

    void uncopiedBlocks()
    {
        QFETCH(int, kind);
        QFETCH(QString, expected);
        QStringList sources;
        for (int i = 0; i < 3; ++i)
            sources << writePicture(m_dir.path(), QStringLiteral("frames/%1.png").arg(i), 16 + i, 16, "PNG");
        const QString video = writeFile(m_dir.path(), QStringLiteral("frames/v.mp4"), randomBytes(1000));
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        auto* block = new CDataBlockTreeItem(CDataBlockTreeItem::Block, &root);
        block->setDelegate(CBlock::DelegateEnum(kind));
        block->setPath(path("frames"));
        block->setMultiFile(true);
        // The video is put second, between pictures. Skipping it must not shift the names of the
        // pictures that follow, which are compared by position.
        block->setLink((QStringList{sources.at(0), video} + sources.mid(1)).join('\n'));
        QCOMPARE(hashAndCache(&root), QStringList({"started", "finished"}));
        QCOMPARE(describeCopies(block, sources), expected);
        // An empty list of names alone would not show a file copied without being recorded, so the
        // folder is checked too.
        if (kind == CBlock::DelegatePdf)
            QVERIFY(cacheListing().isEmpty());
    }

    void photosAreStoredUpright_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QString>("expected");
        // The shorter side is now the width: 768 / 1500 = 0.512, and 2000 x 0.512 = 1024. The
        // preview is 128 high and 96 wide.
        QTest::newRow("a phone's portrait photo larger than the page is turned and scaled")
            << QSize(1500, 2000) << "H.jpg 768x1024 | preview 96x128";
        // Nothing has to be scaled, but turning the pixels means writing a new file, so the
        // expected text gives a size and not "same bytes".
        QTest::newRow("a phone's portrait photo that fits the page is turned")
            << QSize(300, 400) << "H.jpg 300x400 | preview 96x128";
    }

    // The copy holds its pixels the way up they are shown and no orientation tag: the package
    // shows the photo upright in any reader, one that knows nothing of orientation too.
    void photosAreStoredUpright()
    {
        QFETCH(QSize, picture);
        QFETCH(QString, expected);
        const QString source = path("portrait.jpg");
        QVERIFY(OrientedPhoto::write(source, picture));
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        CDataBlockTreeItem* block = fileBlock(&root, source, CBlock::DelegateGallery);
        QCOMPARE(hashAndCache(&root), QStringList({"started", "finished"}));
        QCOMPARE(describeCopies(block, {source}), expected);
        const QString copy = CAppPaths::cachePath() + block->valueCached();
        // The preview is checked like the copy, since either of them could lose the orientation on
        // its own.
        for (const QString& file : {copy, CCacheNames::preview(copy)}) {
            QCOMPARE(int(QImageReader(file).transformation()), int(QImageIOHandler::TransformationNone));
            const QImage stored(file);
            // A missing tag is not enough, as the pixels could still lie on their side. The
            // colours read from the stored picture have to match those of the upright one.
            QCOMPARE(OrientedPhoto::reading(stored, stored.rect()), OrientedPhoto::uprightReading());
        }
    }

    void largeFormatsQtCannotWriteStayWhole_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("an animated GIF") << "anim.gif";
        QTest::newRow("a large SVG") << "big.svg";
    }

    void largeFormatsQtCannotWriteStayWhole()
    {
        QFETCH(QString, file);
        const QString source = path(file);
        // Qt reads GIF but cannot write it, so the animation is made by an external program, which
        // has to be installed. Two frames of different colours are the least that shows an
        // animation.
        if (file.endsWith("gif")) {
            // Larger than the 1024 x 768 page both ways, and no larger: ImageMagick takes its time
            // over every pixel, and on a busy machine seconds more. The test's own limit guards
            // against a hang.
            QProcess convert;
            convert.start("convert", {"-size", "1600x1600", "xc:red", "xc:blue", "-loop", "0", source});
            QVERIFY(convert.waitForFinished(-1));
            QCOMPARE(convert.exitCode(), 0);
            // Confirms that the source really has two frames. A still picture would not test that
            // the animation is kept whole.
            QCOMPARE(QImageReader(source).imageCount(), 2);
        } else {
            writeFile(m_dir.path(), file,
                      "<svg xmlns='http://www.w3.org/2000/svg' width='4000' height='3000'>"
                      "<rect width='4000' height='3000' fill='teal'/><circle cx='2000' cy='1500' r='1000' "
                      "fill='orange'/></svg>");
        }
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        CDataBlockTreeItem* block = fileBlock(&root, source, CBlock::DelegateArticle);
        QCOMPARE(hashAndCache(&root), QStringList({"started", "finished"}));
        // The height of the preview is left open, since one check serves both rows: the square GIF
        // and the SVG of 4000 x 3000 have different proportions.
        QVERIFY2(describeCopies(block, {source}).contains("same bytes | preview 128x"),
                 qPrintable(describeCopies(block, {source})));
    }

    void aSecondImportReusesTheCopy()
    {
        const QString source = writePicture(m_dir.path(), "again.png", 64, 48, "PNG");
        CDataBlockTreeItem first(CDataBlockTreeItem::Root, nullptr);
        fileBlock(&first, source);
        QCOMPARE(hashAndCache(&first), QStringList({"started", "finished"}));
        // Registers the finished copies. The second import then finds the file in the collection
        // and is marked as existing.
        CDataCollection::instance()->addBlockTree(&first);
        // Back-dated, so that any rewrite shows.
        const QDateTime old = QDateTime::currentDateTime().addDays(-2);
        for (const QString& name : cacheListing().keys()) {
            QFile file(CAppPaths::cachePath() + name);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        const auto before = cacheListing();

        // Known to the collection: the block exists, gets the same cached name, and no file in the
        // cache is added or written again.
        CDataBlockTreeItem second(CDataBlockTreeItem::Root, nullptr);
        CDataBlockTreeItem* again = fileBlock(&second, source);
        QCOMPARE(hashAndCache(&second), QStringList({"started", "finished"}));
        QVERIFY(again->exists());
        QCOMPARE(again->valueCached(), first.children().at(0)->valueCached());
        QCOMPARE(cacheListing(), before);

        // Now only the file on disk is left. The block no longer counts as existing, yet it gets
        // the same name from its hash, and the unchanged date shows that the copy was reused and
        // not rewritten.
        CDataCollection::instance()->clear();
        CDataBlockTreeItem third(CDataBlockTreeItem::Root, nullptr);
        CDataBlockTreeItem* afterClear = fileBlock(&third, source);
        QCOMPARE(hashAndCache(&third), QStringList({"started", "finished"}));
        QVERIFY(!afterClear->exists());
        QCOMPARE(afterClear->valueCached(), again->valueCached());
        QCOMPARE(cacheListing().value(afterClear->valueCached()), before.value(afterClear->valueCached()));
    }

    // Faults of a plain copy loop, each with the sound outcome.

    void cancelledCopyLeavesNothing()
    {
        // A named pipe lets the test decide how far the copy gets, since the copier can read only
        // what has been written into it.
        const QString fifo = path("slow.mp4");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        // Eight million random bytes repeated 25 times make 200 MB, which spares drawing random
        // numbers for the whole length.
        const QByteArray content = randomBytes(200 * 1000 * 1000 / 25) .repeated(25);
        const QByteArray hash = md5Of(content);

        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        auto* block = new CDataBlockTreeItem(CDataBlockTreeItem::Block, &root);
        block->setDelegate(CBlock::DelegateVideo);
        block->setPath(fifo);
        // The hash is set by hand and the hashing stage is left out, because reading the pipe for
        // a hash would use up the content meant for the copier.
        block->setPathHash(hash);

        CDataCacher cacher;
        QStringList lines;
        connect(&cacher, &CDataCacher::canceled, this, [&] { lines << "canceled"; });
        connect(&cacher, &CDataCacher::finished, this, [&] { lines << "finished"; });
        connect(&cacher, &CDataCacher::blockCachingFinished, this, [&] { lines << "blockFinished"; });
        StageWait done(cacher.watcher());
        QVERIFY(cacher.start(&root));
        {
            // The copier reads what this writer gives it: cancel once 8 MiB have gone through,
            // then give it one more piece so that it comes back to its check. A copier that
            // reached its check first has closed its end already: the piece then finds no
            // reader, which must not end this process as a broken pipe does by default.
            const auto previous = std::signal(SIGPIPE, SIG_IGN);
            // Declared before the writer and so undone after the writer has closed. It also runs
            // when a failed check leaves the function early.
            const auto restore = qScopeGuard([previous] { std::signal(SIGPIPE, previous); });
            QFile writer(fifo);
            // Opening a pipe for writing waits until someone opens it for reading, so from here on
            // the copier is at work on this block.
            QVERIFY(writer.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            // A pipe holds only a small amount, so this write returns only after the copier has
            // read nearly all of it. The cancel therefore falls in the middle of a copy.
            QCOMPARE(writer.write(content.left(8 * 1024 * 1024)), qint64(8 * 1024 * 1024));
            cacher.cancel();
            // The result is left unchecked on purpose, since both outcomes are allowed: the piece
            // is read, or the reader has already gone.
            writer.write(content.mid(8 * 1024 * 1024, 1024));
        }
        QVERIFY(done.wait());
        // One line comes from the call to cancel() and one from the worker when it stops. Neither
        // the block nor the stage reports that it finished.
        QCOMPARE(lines, QStringList({"canceled", "canceled"}));
        QVERIFY(block->pathCached().isEmpty());
        QVERIFY(cacheListing().isEmpty());

        QVERIFY(QFile::remove(fifo));
        // A plain file takes the place of the pipe under the same name, and the same tree is run
        // again. The cancelled run must not have left anything behind that keeps this one from a
        // complete copy.
        QVERIFY(!writeFile(m_dir.path(), "slow.mp4", content).isEmpty());
        QCOMPARE(hashAndCache(&root), QStringList({"started", "finished"}));
        QCOMPARE(md5Of(readAll(block->pathCached())), hash);
    }

    // At the start of a run the copier clears leftovers named like its own temporaries, a hash and
    // a suffix followed by ".part". Another file ending in ".part" is not its own and has to stay.
    void aStrayTemporaryIsRemovedAtStart()
    {
        const QString stray = writeFile(CAppPaths::cachePath(), QString(md5Of("x")) + ".mp4.part", "half");
        const QString foreign = writeFile(CAppPaths::cachePath(), "table.sqlite.part", "another writer's");
        QVERIFY(QFileInfo::exists(stray));
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        fileBlock(&root, writeFile(m_dir.path(), "s.mp3", "s"), CBlock::DelegateAudio);
        QCOMPARE(hashAndCache(&root), QStringList({"started", "finished"}));
        QVERIFY(!QFileInfo::exists(stray));
        QVERIFY(QFileInfo::exists(foreign));
    }

    void aVanishedFileGetsNoName()
    {
        const QString source = writeFile(m_dir.path(), "vanish/gone.mp3", "soon gone");
        CDataAnalizer analizer;
        StageWait analysed(analizer.watcher());
        std::unique_ptr<QMimeData> mime(mimeOf({source}));
        QVERIFY(analizer.start(mime.get(), CDataAnalizerRules::DefaultRules, false));
        QVERIFY(analysed.wait());
        // The file goes away between analysis and hashing, so the later stages meet a block whose
        // source no longer exists.
        QVERIFY(QFile::remove(source));

        // cleanPath() removes a trailing slash, without which dir() would return the cache folder
        // itself and not the one above. The folder above is watched because an empty name joined
        // to the cache path means the folder itself, and a temporary named after it would land
        // beside it.
        const QDir above = QFileInfo(QDir::cleanPath(CAppPaths::cachePath())).dir();
        const QStringList before = above.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // One missing file does not stop the stage. It runs to its end and leaves the block
        // without a cached path or name.
        QCOMPARE(hashAndCache(analizer.root()), QStringList({"started", "finished"}));
        const CDataBlockTreeItem* block = analizer.root()->children().at(0);
        QVERIFY(block->pathCached().isEmpty());
        QVERIFY(block->valueCached().isEmpty());
        QCOMPARE(above.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        QVERIFY(cacheListing().isEmpty());
    }

    void databasesKeepTheirOwnCopies()
    {
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        CDataBlockTreeItem* a = fileBlock(&root, writeFile(m_dir.path(), "db/a.sqlite", "first"), CBlock::DelegateNone);
        CDataBlockTreeItem* b = fileBlock(&root, writeFile(m_dir.path(), "db/b.SQLITE", "second"), CBlock::DelegateNone);
        QCOMPARE(hashAndCache(&root), QStringList({"started", "finished"}));
        // Each database gets a name of its own and keeps its own content, and the upper-case
        // suffix is stored in lower case.
        QVERIFY(a->valueCached() != b->valueCached());
        QCOMPARE(readAll(CAppPaths::cachePath() + a->valueCached()), QByteArray("first"));
        QCOMPARE(readAll(CAppPaths::cachePath() + b->valueCached()), QByteArray("second"));
        QVERIFY(b->valueCached().endsWith(".sqlite"));
        // Databases are not entered in the collection, so its count stays 0 and a later import
        // cannot be pointed to the copy of an earlier one.
        CDataCollection::instance()->addBlockTree(&root);
        QCOMPARE(CDataCollection::instance()->count(), 0);
    }

    void webLinksGetNoNames()
    {
        // The addresses are taken one after the other, with the collection kept in between. If the
        // first were registered under an empty hash, the second could be taken for the same data
        // and marked as existing.
        for (const QString& url : QStringList{"https://example.org/one", "https://example.org/two"}) {
            CDataAnalizer analizer;
            StageWait analysed(analizer.watcher());
            std::unique_ptr<QMimeData> mime(mimeOf({url}));
            QVERIFY(analizer.start(mime.get(), CDataAnalizerRules::DefaultRules, false));
            QVERIFY(analysed.wait());
            QCOMPARE(hashAndCache(analizer.root()), QStringList({"started", "finished"}));
            const CDataBlockTreeItem* block = analizer.root()->children().at(0);
            QVERIFY(block->valueCached().isEmpty());
            QVERIFY(!block->exists());
            // The block still links the full address, as caching does not touch it.
            QCOMPARE(block->link(), url);
            CDataCollection::instance()->addBlockTree(analizer.root());
            QCOMPARE(CDataCollection::instance()->count(), 0);
        }
        QVERIFY(cacheListing().isEmpty());
    }

    void aShortHashListIsNotOverrun()
    {
        const QString one = writeFile(m_dir.path(), "short/one.mp3", "one");
        const QString two = writeFile(m_dir.path(), "short/two.mp3", "two");
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        auto* block = new CDataBlockTreeItem(CDataBlockTreeItem::Block, &root);
        block->setDelegate(CBlock::DelegateAudio);
        block->setLink(one + '\n' + two);
        // One hash for two linked files, set by hand without the hashing stage. The copier has to
        // stop where the hashes end: the first file is copied and the second gets neither a name
        // nor a copy.
        block->setValueHash(md5Of("one"));
        CDataCacher cacher;
        StageWait done(cacher.watcher());
        QVERIFY(cacher.start(&root));
        QVERIFY(done.wait());
        QCOMPARE(block->valueCached(), QString(md5Of("one")) + ".mp3");
        QCOMPARE(cacheListing().keys(), QStringList{QString(md5Of("one")) + ".mp3"});
    }

    void refusesASecondStart()
    {
        // The copier waits in the pipe for a writer, so the first run is certain to be in progress
        // when start() is called again. With a plain file it could already be over.
        const QString fifo = path("wait.mp4");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
        auto* block = new CDataBlockTreeItem(CDataBlockTreeItem::Block, &root);
        block->setPath(fifo);
        block->setPathHash(md5Of("w"));
        CDataCacher cacher;
        StageWait done(cacher.watcher());
        QVERIFY(cacher.start(&root));
        QTest::ignoreMessage(QtDebugMsg, "CDataCacher: already running");
        QVERIFY(!cacher.start(&root));
        {
            // Opening the pipe lets the copier go on, and closing it without writing gives it the
            // end of the file, so the run can finish.
            QFile writer(fifo);
            QVERIFY(writer.open(QIODevice::WriteOnly));
        }
        QVERIFY(done.wait());
        QFile::remove(fifo);
    }
};

// Unlike QTEST_GUILESS_MAIN, this creates a GUI application object when the GUI or widgets module
// is in use, so running the suite needs a platform plugin that can start.
QTEST_MAIN(TestDataCacher)
#include "tst_datacacher.moc"
