/*
 * Turns the PDFs and videos of an imported block tree into page images, video frames, snapshots
 * and re-encoded videos in the cache folder, and writes the resulting names back to the blocks.
 * start() runs convertTree() on another thread; from the root it first queues the video work on a
 * separate pool, then walks the blocks, where convertBlock() renders PDFs itself and waits for the
 * queued videos. The external tools run through runTool() and runTools(), which share the cancel
 * flag and the budget of parallel runs. For page images and frames, an empty marker file written
 * last tells a later call that the set is complete.
 */
#include "CDataConverter.h"

#include "CAppPaths.h"
#include "CDataBlockTreeItem.h"
#include "CMagazine.h"
#include "COrientedImage.h"
#include "CProject.h"
#include "CToolRunner.h"
#include "DataFileKinds.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdio>

namespace {

const QString kMutool = QStringLiteral("mutool");
const QString kFfmpeg = QStringLiteral("ffmpeg");
// Previews fit into a square of this side and keep their proportions: a page of 1000 x 500 becomes
// 128 x 64.
constexpr int kPreviewSide = 128;
constexpr int kJpegQuality = 85;

// Every container a video suffix of the file kinds opens with; playlists, concat lists and
// other demuxers that reach further files or the network stay shut.
const QStringList kVideoInputOptions{QStringLiteral("-protocol_whitelist"), QStringLiteral("file"),
                                     QStringLiteral("-format_whitelist"),
                                     QStringLiteral("mov,mp4,m4a,3gp,3g2,mj2,avi,matroska,webm")};

// The page or frame number a tool wrote after the last dot, padded to ten digits.
QString paddedNumber(const QString& fileName)
{
    // For "ab12.converted.7.png" the base is "ab12.converted.7", the part after its last dot is
    // "7", and the result is "0000000007".
    const QString base = QFileInfo(fileName).completeBaseName();
    QString number = base.mid(base.lastIndexOf(QLatin1Char('.')) + 1);
    if (number.size() < 10)
        number = number.rightJustified(10, QLatin1Char('0'));
    return number;
}

bool touch(const QString& path)
{
    // Opening for writing creates the file, or empties one that is there; the destructor closes
    // it.
    QFile marker(path);
    return marker.open(QIODevice::WriteOnly);
}

void setFlag(bool* flag, bool value)
{
    // Callers that do not need an answer pass null, as the tree walk does for both flags.
    if (flag)
        *flag = value;
}

} // namespace

CDataConverter::CDataConverter(QObject* parent) : QObject(parent) {}

CDataConverter::~CDataConverter()
{
    // The cancel comes before the wait, otherwise closing would last as long as the remaining
    // conversions. The wait itself is needed because the running task uses this object.
    m_cancel.testAndSetOrdered(0, 1);
    m_watcher.waitForFinished();
}

QStringList CDataConverter::missingTools() const
{
    // Pool threads may be adding names at this moment, so the caller gets a copy made under the
    // lock.
    QMutexLocker lock(&m_missingMutex);
    return m_missingTools;
}

void CDataConverter::readCachePlace()
{
    // start() calls this before it launches the work, so the conversion threads use these copies
    // instead of asking the project. Without a project or magazine the page size stays 0, which
    // turns scaling off in scaledToPage().
    m_names = CCacheNames(CAppPaths::cachePath());
    m_pageWidth = 0;
    m_pageHeight = 0;
    if (CProject* project = CProject::instance()) {
        if (CMagazine* magazine = project->magazine()) {
            m_pageWidth = magazine->widthAtomic();
            m_pageHeight = magazine->heightAtomic();
        }
    }
}

bool CDataConverter::start(CDataBlockTreeItem* blockTree)
{
    if (m_watcher.isRunning())
        return false;
    // An earlier cancel is cleared only after the check above, so a refused start cannot undo the
    // cancel of a run still in progress.
    m_cancel.testAndSetOrdered(1, 0);
    m_blocksCount.storeRelease(blockTree ? quint32(blockTree->childrenBlocksCount(true)) : 0u);
    readCachePlace();
    {
        QMutexLocker lock(&m_missingMutex);
        m_missingTools.clear();
    }
    // Launched last, because the task reads the members set above as soon as it begins.
    m_watcher.setFuture(QtConcurrent::run([this, blockTree] { convertTree(blockTree); }));
    return true;
}

void CDataConverter::cancel() { m_cancel.testAndSetOrdered(0, 1); }

void CDataConverter::convertTree(CDataBlockTreeItem* item)
{
    if (!item)
        return;
    const bool isRoot = item->type() == CDataBlockTreeItem::Root;
    if (isRoot)
        emit started();
    if (isCanceled())
        return;
    if (item->type() != CDataBlockTreeItem::Block) {
        // Only a walk that begins at the root plans ahead. One that begins at a lower item finds
        // no planned run, and videoResult() then converts on the spot.
        const bool plans = isRoot && m_videoRuns.isEmpty();
        if (plans) {
            // Tool runs for PDFs and videos draw on this one semaphore, so that both kinds working
            // side by side share a single limit.
            m_budget = std::make_unique<QSemaphore>(CToolRunner::workers());
            m_videoPool = std::make_unique<QThreadPool>();
            m_videoPool->setMaxThreadCount(CToolRunner::workers());
            planVideoRuns(item);
        }
        for (CDataBlockTreeItem* child : item->children())
            convertTree(child);
        if (plans) {
            // Runs that no block waited for (a cancel) end before the walk reports.
            m_videoPool->waitForDone();
            // Released only after the wait above: the runs use the pool's threads and borrow the
            // raw pointer to the budget.
            m_videoRuns.clear();
            m_videoPool.reset();
            m_budget.reset();
        }
        if (isRoot) {
            if (isCanceled())
                emit canceled();
            else
                emit finished();
        }
        return;
    }
    // The checking signals also go out for blocks that need nothing, while the conversion signals
    // in convertBlock() surround only files it works on.
    emit blockConvertCheckingStarted(item);
    if (needsConverting(item))
        convertBlock(item);
    emit blockConvertCheckingFinished(item);
}

void CDataConverter::planVideoRuns(CDataBlockTreeItem* item)
{
    if (item->type() != CDataBlockTreeItem::Block) {
        for (CDataBlockTreeItem* child : item->children())
            planVideoRuns(child);
        return;
    }
    const CBlock::DelegateEnum kind = item->delegate();
    // The same test as in convertTree(), so what is queued here is what convertBlock() later asks
    // for.
    if ((kind != CBlock::DelegateVideo && kind != CBlock::DelegateAnimation) || !needsConverting(item))
        return;
    const QStringList files = item->link().split(QLatin1Char('\n'));
    const QList<QByteArray> hashes = item->valueHash().split('\n');
    for (int i = 0; i < files.size(); ++i) {
        const QString& file = files.at(i);
        // Files and hashes are paired by position. value() gives an empty hash when the hash list
        // is shorter.
        const QString hash = QString::fromLatin1(hashes.value(i));
        if (kind == CBlock::DelegateAnimation && !isVideoFile(file))
            continue;
        // One run per output: two blocks of one file share its result.
        const QString key = videoRunKey(kind, file, hash);
        // The lambda copies file and hash, because the references belong to lists that are gone by
        // the time a queued run starts.
        if (!m_videoRuns.contains(key))
            m_videoRuns.insert(key, QtConcurrent::run(m_videoPool.get(), [this, kind, file, hash] {
                                   return runVideo(kind, file, hash);
                               }));
    }
}

QString CDataConverter::videoRunKey(CBlock::DelegateEnum kind, const QString& file, const QString& hash) const
{
    // The suffix counts only for video, where it can become part of the snapshot's name; frames
    // are named by hash alone. If the kind's number were 3, hash ab12 with "A.MP4" or "b.mp4"
    // would give "3:ab12:mp4" both times.
    const QString suffix = kind == CBlock::DelegateVideo ? QFileInfo(file).suffix().toLower() : QString();
    return QString::number(int(kind)) + QLatin1Char(':') + hash + QLatin1Char(':') + suffix;
}

// The snapshot and then the encode of one file, or its frames; made and ended on the thread
// that runs them, as QProcess requires.
QStringList CDataConverter::runVideo(CBlock::DelegateEnum kind, const QString& file, const QString& hash)
{
    QProcess process;
    if (kind == CBlock::DelegateAnimation)
        return convertVideoToJpegs(file, hash, nullptr, nullptr, &process);
    // The snapshot's name is dropped here; the work is done for the file it leaves in the cache.
    takeVideoSnapShot(file, hash, nullptr, nullptr, &process);
    if (!m_videoCompatibility)
        return {};
    QProcess encode;
    // The encode is tried even if the snapshot failed. The list has exactly one entry, empty on
    // failure, which convertBlock() reads with value(0).
    return {convertVideo(file, hash, nullptr, nullptr, &encode)};
}

QStringList CDataConverter::videoResult(CBlock::DelegateEnum kind, const QString& file, const QString& hash)
{
    const auto planned = m_videoRuns.constFind(videoRunKey(kind, file, hash));
    if (planned != m_videoRuns.constEnd())
        return planned->result();
    return runVideo(kind, file, hash);
}

bool CDataConverter::needsConverting(const CDataBlockTreeItem* item) const
{
    if (item->delegate() == CBlock::DelegatePdfViewer)
        return false;
    // A DelegatePdf block passes even when it already has converted names. When its pages are
    // rendered, the marker check in convertPdfToJpegs() keeps the repeat cheap by returning the
    // frames already there.
    if (!item->exists() || item->delegate() == CBlock::DelegatePdf)
        return true;
    return item->valueConverted().isEmpty();
}

void CDataConverter::convertBlock(CDataBlockTreeItem* item)
{
    // Empty parts are kept in both lists, so that position i means the same file in each.
    const QStringList files = item->link().split(QLatin1Char('\n'));
    const QList<QByteArray> hashes = item->valueHash().split('\n');
    // A multi-file block carries no kind bits of its own: each of its PDFs is rendered.
    const bool renderPdfs = !m_pdfConversionOff && (item->multiFile() || (item->dataType() & CDataType::Pdf));
    QString converted;
    auto append = [&converted](const QString& name) { converted += name + QLatin1Char('\n'); };
    for (int i = 0; i < files.size(); ++i) {
        const QString& file = files.at(i);
        const QString hash = QString::fromLatin1(hashes.value(i));
        // Made and ended on this thread, as QProcess requires.
        QProcess process;
        switch (item->delegate()) {
        case CBlock::DelegateGallery:
        case CBlock::DelegatePdf:
        case CBlock::DelegateNone:
            // These kinds can also hold files that are not PDFs; such files pass without a signal
            // or a name.
            if (!isPdfFile(file))
                break;
            emit blockConvertStarted(item);
            if (renderPdfs) {
                for (const QString& name : convertPdfToJpegs(file, hash, nullptr, nullptr, &process))
                    append(name);
            } else {
                // Recorded by name, like every other result, so the project stays portable.
                const QString copy = m_names.pdfCopy(hash.toLatin1());
                if (!copy.isEmpty()) {
                    // QFile::copy() does not overwrite, so a copy already in the cache stays and
                    // its name is recorded all the same.
                    QFile::copy(file, copy);
                    append(QFileInfo(copy).fileName());
                }
            }
            emit blockConvertFinished(item);
            break;
        case CBlock::DelegateVideo: {
            emit blockConvertStarted(item);
            const QStringList result = videoResult(item->delegate(), file, hash);
            // Without compatibility mode a video gets no converted name. Its block therefore comes
            // through again next time, and the snapshot already in the cache ends that work early.
            if (m_videoCompatibility)
                append(result.value(0));
            emit blockConvertFinished(item);
            break;
        }
        case CBlock::DelegateAnimation:
            if (!isVideoFile(file))
                break;
            emit blockConvertStarted(item);
            for (const QString& name : videoResult(item->delegate(), file, hash))
                append(name);
            emit blockConvertFinished(item);
            break;
        default:
            break;
        }
    }
    // Drops the last line break. A single failed video gives one line break and so ends up empty,
    // which makes needsConverting() pick the block again; if only the first of two fails, the
    // empty first line keeps the second name in its place. On an empty string chop() does nothing.
    converted.chop(1);
    item->setValueConverted(converted);
}

bool CDataConverter::runTool(QProcess* process, const QString& tool, const QStringList& arguments,
                             bool mergeChannels)
{
    const CToolRunner::Outcome outcome = CToolRunner::run(process, tool, arguments, m_cancel, mergeChannels, m_budget.get());
    // A tool that is not installed is remembered for missingTools(); for the caller it is a
    // failure like a cancel or an error.
    if (outcome == CToolRunner::Missing)
        noteMissing(tool);
    return outcome == CToolRunner::Finished;
}

void CDataConverter::noteMissing(const QString& tool)
{
    // Several video runs can miss the same tool at once; the lock and the test keep one entry per
    // tool.
    QMutexLocker lock(&m_missingMutex);
    if (!m_missingTools.contains(tool))
        m_missingTools.append(tool);
}

bool CDataConverter::runTools(const QList<QProcess*>& processes, const QString& tool,
                              const QList<QStringList>& argumentLists)
{
    const CToolRunner::Outcome outcome = CToolRunner::runAll(processes, tool, argumentLists, m_cancel, true, m_budget.get());
    if (outcome == CToolRunner::Missing)
        noteMissing(tool);
    return outcome == CToolRunner::Finished;
}

// ffmpeg is told the input's kind and gets it as a plain file, never as a URL or option.
QStringList CDataConverter::ffmpegInput(const QString& file) const
{
    // ffmpeg applies options to the file that follows them, so the whitelists must stand before
    // -i. A file clip.mp4 in /a is passed as "file:/a/clip.mp4".
    return kVideoInputOptions + QStringList{QStringLiteral("-i"),
                                            QStringLiteral("file:") + QFileInfo(file).absoluteFilePath()};
}

QStringList CDataConverter::matching(const QStringList& patterns) const
{
    // Returns bare names without the folder, in name order, where "10" sorts before "2".
    return QDir(m_names.cachePath()).entryList(patterns, QDir::Files, QDir::Name);
}

void CDataConverter::removeMatching(const QStringList& patterns) const
{
    QDir cache(m_names.cachePath());
    for (const QString& name : matching(patterns))
        cache.remove(name);
}

// Pages larger than the magazine both ways shrink until their shorter side fits it; smaller
// ones keep their rendered size.
QImage CDataConverter::scaledToPage(const QImage& page) const
{
    if (m_pageWidth > 0 && m_pageHeight > 0 && page.width() > m_pageWidth && page.height() > m_pageHeight) {
        // With a magazine of 800 x 600 the side is 600, and a page of 2000 x 1000 becomes 1200 x
        // 600. A page that is larger in one direction only is left alone.
        const int side = qMin(m_pageWidth, m_pageHeight);
        return page.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    }
    return page;
}

bool CDataConverter::startConversion(bool* success)
{
    // Set first, so each early return leaves a defined answer. The exists flag is written only
    // where success turns true and means nothing otherwise.
    setFlag(success, false);
    if (isCanceled())
        return false;
    // Serves a direct call made before any start(), when no cache folder has been read yet.
    if (m_names.cachePath().isEmpty())
        readCachePlace();
    return true;
}

QStringList CDataConverter::convertPdfToJpegs(const QString& pdfFile, const QString& pdfFileHash, bool* exists,
                                              bool* success, QProcess* observedProcess)
{
    if (!startConversion(success))
        return {};
    const QByteArray hash = pdfFileHash.toLatin1();
    const QString marker = m_names.pdfMarker(hash);
    if (marker.isEmpty())
        return {};
    // The first pattern finds the raw pages of the tool, the second the finished frames. Neither
    // matches names ending in ".jpeg.jpg", so those are listed separately for removal and stay out
    // of the returned names.
    const QStringList patterns{pdfFileHash + QStringLiteral(".converted.*.png"),
                               pdfFileHash + QStringLiteral(".converted.*.jpeg")};
    if (QFileInfo::exists(marker)) {
        setFlag(exists, true);
        setFlag(success, true);
        return matching({patterns.at(1)});
    }
    // No marker means that an earlier run did not finish, so its remains go before the new pages
    // are written.
    removeMatching(patterns + QStringList{pdfFileHash + QStringLiteral(".converted.*.jpeg.jpg")});

    // A cut-short or failed run leaves nothing that a later save would pack.
    auto fail = [&] {
        removeMatching(patterns + QStringList{pdfFileHash + QStringLiteral(".converted.*.jpeg.jpg")});
        return QStringList();
    };
    // mutool puts the page number in place of %d, so parallel runs over different page ranges
    // write different files.
    if (!renderPdf(pdfFile, m_names.cachePath() + pdfFileHash + QStringLiteral(".converted.%d.png"), observedProcess)
        || isCanceled())
        return fail();

    const QStringList pages = matching({patterns.at(0)});
    if (pages.isEmpty())
        return fail();
    // The pages get a pool of their own, so waiting for them does not depend on free threads in
    // the global pool that start() uses.
    QThreadPool pool;
    pool.setMaxThreadCount(CToolRunner::workers());
    QList<QFuture<bool>> done;
    for (const QString& page : pages)
        done.append(QtConcurrent::run(&pool, [this, page, hash] { return finishPage(page, hash); }));
    bool allDone = true;
    // result() stands on the left so that every page is waited for. The other way round, the first
    // failure would skip the remaining waits and fail() would delete files while other threads
    // still write them.
    for (QFuture<bool>& future : done)
        allDone = future.result() && allDone;
    if (!allDone || isCanceled())
        return fail();
    // The marker comes last: once it exists, later calls return the frames without looking into
    // them.
    if (!touch(marker))
        return fail();
    setFlag(success, true);
    setFlag(exists, false);
    return matching({patterns.at(1)});
}

// The page count from "mutool info"; 0 when it cannot be read.
int CDataConverter::countPages(const QString& pdfFile)
{
    // A separate process, because the observed one belongs to the rendering that follows.
    QProcess process;
    if (!runTool(&process, kMutool, {QStringLiteral("info"), QFileInfo(pdfFile).absoluteFilePath()}))
        return 0;
    // The multiline option lets ^ match at the start of each line, as the count stands in the
    // middle of the output. "Pages: 12" gives 12.
    static const QRegularExpression pagesLine(QStringLiteral("^Pages:\\s*(\\d+)"),
                                              QRegularExpression::MultilineOption);
    process.setReadChannel(QProcess::StandardOutput);
    const QRegularExpressionMatch match = pagesLine.match(QString::fromUtf8(process.readAll()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Renders at 150 dpi; with several workers, each takes a contiguous range of pages.
bool CDataConverter::renderPdf(const QString& pdfFile, const QString& outputPattern, QProcess* observedProcess)
{
    const QString source = QFileInfo(pdfFile).absoluteFilePath();
    const QStringList arguments{QStringLiteral("draw"), QStringLiteral("-r"), QStringLiteral("150"),
                                QStringLiteral("-o"), outputPattern, source};
    const int workers = CToolRunner::workers();
    const int pages = workers > 1 ? countPages(pdfFile) : 0;
    const int runs = qMin(workers, pages);
    // Covers a single worker, a one-page file and an unreadable count, which arrives as 0: one run
    // then draws all pages.
    if (runs <= 1)
        return runTool(observedProcess, kMutool, arguments);
    QList<QStringList> ranges;
    for (int i = 0; i < runs; ++i) {
        // Integer division spreads the remainder without gap or overlap. Ten pages in four runs
        // give 1-2, 3-5, 6-7 and 8-10. There are no more runs than pages, so no range is empty.
        const int first = 1 + pages * i / runs;
        const int last = pages * (i + 1) / runs;
        ranges.append(arguments + QStringList{QStringLiteral("%1-%2").arg(first).arg(last)});
    }
    return runTools({observedProcess}, kMutool, ranges);
}

// Turns one rendered page into its frame and preview and removes the page.
bool CDataConverter::finishPage(const QString& page, const QByteArray& hash) const
{
    // Runs on several pool threads at once, each with its own page, and only reads the members.
    if (isCanceled())
        return false;
    QDir cache(m_names.cachePath());
    const QImage image = COrientedImage::read(cache.filePath(page));
    if (image.isNull())
        return false;
    // toInt() takes the padding off again, so page "0000000007" asks for frame 7.
    const QString frame = m_names.frame(hash, paddedNumber(page).toInt());
    if (frame.isEmpty() || !scaledToPage(image).save(frame, "jpeg", kJpegQuality))
        return false;
    // The preview is made from the full page, not from the frame already reduced and compressed.
    image.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .save(CCacheNames::preview(frame), "jpg");
    // The raw page goes last, when its frame has been saved. After a failure it remains, and
    // convertPdfToJpegs() clears it away with the rest.
    return cache.remove(page);
}

QStringList CDataConverter::convertVideoToJpegs(const QString& videoFile, const QString& videoFileHash,
                                                bool* exists, bool* success, QProcess* observedProcess)
{
    if (!startConversion(success))
        return {};
    const QByteArray hash = videoFileHash.toLatin1();
    const QString marker = m_names.videoMarker(hash);
    if (marker.isEmpty())
        return {};
    const QStringList patterns{videoFileHash + QStringLiteral(".converted.*")};
    if (QFileInfo::exists(marker)) {
        setFlag(exists, true);
        setFlag(success, true);
        return matching(patterns);
    }
    // As with PDFs, files without a marker come from an unfinished run and are removed first.
    removeMatching(patterns);

    const QString outputPattern = m_names.cachePath() + videoFileHash + QStringLiteral(".converted.%d.jpeg");
    const bool ran = runTool(observedProcess, kFfmpeg,
                             ffmpegInput(videoFile)
                                 + QStringList{QStringLiteral("-q:v"), QStringLiteral("1"), outputPattern});
    if (!ran || isCanceled()) {
        removeMatching(patterns);
        return {};
    }
    QDir cache(m_names.cachePath());
    QStringList names;
    // The list is complete before the first rename, so renaming does not disturb the loop.
    for (const QString& name : matching(patterns)) {
        const QString number = paddedNumber(name);
        const QString frame = QFileInfo(m_names.frame(hash, number.toInt())).fileName();
        // QDir::rename() does not replace an existing file; if it fails, the frame stays listed
        // under the name it still has.
        if (frame != name && !frame.isEmpty() && cache.rename(name, frame))
            names.append(frame);
        else
            names.append(name);
    }
    // The order was that of the tool's unpadded numbers, 1, 10, 2, so the list is sorted again by
    // the new names.
    names.sort();
    if (names.isEmpty() || !touch(marker)) {
        removeMatching(patterns);
        return {};
    }
    setFlag(success, true);
    setFlag(exists, false);
    return names;
}

QString CDataConverter::takeVideoSnapShot(const QString& videoFile, const QString& videoFileHash, bool* exists,
                                          bool* success, QProcess* observedProcess)
{
    if (!startConversion(success))
        return {};
    // In compatibility mode the snapshot takes the mp4 suffix, like the cached copy that
    // convertVideo() re-encodes.
    const QString suffix = m_videoCompatibility ? QStringLiteral("mp4") : QFileInfo(videoFile).suffix();
    const QString snapshot = m_names.snapshot(videoFileHash.toLatin1(), suffix);
    if (snapshot.isEmpty())
        return {};
    // The snapshot needs no marker, since the picture itself shows that the work is done.
    if (QFileInfo::exists(snapshot)) {
        setFlag(exists, true);
        setFlag(success, true);
        return QFileInfo(snapshot).fileName();
    }
    // With -ss after the input, ffmpeg decodes and discards the first two seconds and then writes
    // one frame. A shorter video can end without an error and without a picture, hence the
    // separate check for the file below.
    const bool ran = runTool(observedProcess, kFfmpeg,
                             QStringList{QStringLiteral("-y")} + ffmpegInput(videoFile)
                                 + QStringList{QStringLiteral("-an"), QStringLiteral("-ss"),
                                               QStringLiteral("00:00:02"), QStringLiteral("-r"),
                                               QStringLiteral("1"), QStringLiteral("-vframes"), QStringLiteral("1"),
                                               QStringLiteral("-f"), QStringLiteral("mjpeg"), snapshot});
    // Only a still that is there is named.
    if (!ran || isCanceled()) {
        // A partly written picture has to go, or the next call would take it for a finished one.
        QFile::remove(snapshot);
        return {};
    }
    if (!QFileInfo::exists(snapshot))
        return {};
    setFlag(success, true);
    setFlag(exists, false);
    return QFileInfo(snapshot).fileName();
}

QString CDataConverter::convertVideo(const QString& videoFile, const QString& videoFileHash, bool* exists,
                                     bool* success, QProcess* observedProcess)
{
    Q_UNUSED(videoFile) // the encode reads the cached copy
    if (!startConversion(success))
        return {};
    const QByteArray hash = videoFileHash.toLatin1();
    const QString name = m_names.cachedCopy(hash, QStringLiteral("mp4"));
    // ffmpeg cannot write to the file it is reading, so the result goes to a temporary name first.
    // The explicit mp4 format frees the encode from depending on that name's suffix.
    const QString temp = m_names.reencodedVideoTemp(hash);
    if (name.isEmpty() || temp.isEmpty())
        return {};
    const bool ran = runTool(observedProcess, kFfmpeg,
                             QStringList{QStringLiteral("-y")} + ffmpegInput(name)
                                 + QStringList{QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-f"),
                                               QStringLiteral("mp4"), QStringLiteral("-profile:v"),
                                               QStringLiteral("baseline"), QStringLiteral("-level"),
                                               QStringLiteral("3.0"), QStringLiteral("-strict"),
                                               QStringLiteral("experimental"), QStringLiteral("-c:a"),
                                               QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("240k"),
                                               temp},
                             false);
    if (!ran || isCanceled()) {
        // Only the temporary file is dropped; the cached copy has not been touched and stays
        // usable.
        QFile::remove(temp);
        return {};
    }
    if (QFileInfo::exists(temp)) {
        // rename() replaces the copy in one step: a reader never finds it missing.
        if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(name).constData()) != 0)
            QFile::remove(temp);
        else if (QFileInfo::exists(name)) {
            setFlag(success, true);
            setFlag(exists, true);
            return QFileInfo(name).fileName();
        }
    }
    return {};
}
