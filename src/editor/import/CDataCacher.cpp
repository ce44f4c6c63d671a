#include "CDataCacher.h"

#include "CAppPaths.h"
#include "CBinaryGltf.h"
#include "CDataBlockTreeItem.h"
#include "CDataCollection.h"
#include "CMappedMemory.h"
#include "CMagazine.h"
#include "CModelFile.h"
#include "COrientedImage.h"
#include "CProject.h"
#include "DataFileKinds.h"
#include "EditorLogging.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstdio>

namespace {

const QString kPartSuffix = QStringLiteral(".part");

// Replaces `to` in one step, so a reader sees the old file or the new one, never a half.
bool replaceFile(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    QFile::remove(from);
    return false;
}

bool writeImage(const QImage& image, const QString& target, const QByteArray& format)
{
    const QString part = target + kPartSuffix;
    QImageWriter writer(part, format);
    if (!writer.write(image)) {
        QFile::remove(part);
        return false;
    }
    return replaceFile(part, target);
}

// JPEG has no alpha: transparent parts are shown on white rather than on black.
QImage onWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

} // namespace

CDataCacher::CDataCacher(QObject* parent) : QObject(parent) {}

CDataCacher::~CDataCacher()
{
    m_cancel.testAndSetOrdered(0, 1);
    m_watcher.cancel();
    m_watcher.waitForFinished();
}

bool CDataCacher::start(CDataBlockTreeItem* root)
{
    if (m_watcher.isRunning()) {
        qCDebug(lcEditorImport) << "CDataCacher: already running";
        return false;
    }
    m_cancel.testAndSetOrdered(1, 0);
    m_blocksCount.storeRelease(root ? quint32(root->childrenBlocksCount(true)) : 0u);
    if (m_blocksCount.loadAcquire() == 0) {
        qCDebug(lcEditorImport) << "CDnDCache:: no data to cache";
        return false;
    }
    m_names = CCacheNames(CAppPaths::cachePath());
    m_tempPath = CAppPaths::tempPath();
    m_pageWidth = 0;
    m_pageHeight = 0;
    if (CProject* project = CProject::instance()) {
        if (CMagazine* magazine = project->magazine()) {
            m_pageWidth = magazine->widthAtomic();
            m_pageHeight = magazine->heightAtomic();
        }
    }
    removeStrayTemporaries();
    m_watcher.setFuture(QtConcurrent::run([this, root] { run(root); }));
    return true;
}

void CDataCacher::cancel() { m_cancel.testAndSetOrdered(0, 1); }

// Only one editor uses a cache folder at a time, so a temporary found here was left by a
// run that ended without cleaning up.
void CDataCacher::removeStrayTemporaries() const
{
    QDir dir(m_names.cachePath());
    const QStringList strays = dir.entryList({QStringLiteral("*") + kPartSuffix}, QDir::Files | QDir::Hidden);
    for (const QString& name : strays) {
        // Only names this stage makes: another writer's temporary is not ours to judge.
        if (name.size() > 32 && name.at(32) == QLatin1Char('.') && CCacheNames::isValidHash(name.left(32).toLatin1()))
            dir.remove(name);
    }
}

// One file to bring into the cache, once for all the blocks that list it.
struct CDataCacher::FileJob
{
    QString path;
    QByteArray hash;
    QString cached;
    int uses = 1; // the files of the walk it stands for
    bool done = false; // not cut short by a cancel
};

// What the walk reports of a block once its files are in: the jobs of its files, in its order.
struct CDataCacher::BlockPlan
{
    enum Kind { Nothing, Linked, Single };
    CDataBlockTreeItem* item = nullptr;
    Kind kind = Nothing;
    QVector<int> jobs;
};

// A walk's blocks and the files they need, each file once under its name in the cache.
struct CDataCacher::WalkPlan
{
    QVector<BlockPlan> blocks;
    QVector<FileJob> jobs;
    QHash<QString, int> jobByTarget;
};

void CDataCacher::run(CDataBlockTreeItem* root) { copyItemToCache(root); }

void CDataCacher::copyItemToCache(CDataBlockTreeItem* item)
{
    if (isCanceled())
        return;
    const bool isRoot = item->type() == CDataBlockTreeItem::Root;
    WalkPlan walk;
    plan(item, &walk);
    const QVector<FileJob>& jobs = walk.jobs;
    int files = 0;
    for (const FileJob& job : jobs)
        files += job.uses;
    m_filesDone.storeRelease(0);
    m_filesCount.storeRelease(files);
    if (isRoot)
        emit started();
    runJobs(&walk.jobs);
    if (isCanceled()) {
        // A file cut short is its block's cancel; the walk's own follows, as a cancel in the
        // middle of a copy has always been reported.
        if (std::any_of(jobs.cbegin(), jobs.cend(), [](const FileJob& job) { return !job.done; }))
            emit canceled();
        if (isRoot)
            emit canceled();
        return;
    }
    for (const BlockPlan& block : qAsConst(walk.blocks))
        report(block, jobs);
    if (isRoot)
        emit finished();
}

void CDataCacher::plan(CDataBlockTreeItem* item, WalkPlan* walk)
{
    if (item->type() != CDataBlockTreeItem::Block) {
        for (CDataBlockTreeItem* child : item->children())
            plan(child, walk);
        return;
    }
    BlockPlan block;
    block.item = item;
    if (CDataCollection::instance()->checkBlock(item, m_names)) {
        // Imported before: the collection has given it its names.
    } else if (item->delegate() == CBlock::DelegatePdf || (item->path().isEmpty() && item->link().isEmpty())) {
        // PDF pages are left to the converter.
    } else if (!item->link().isEmpty()) {
        block.kind = BlockPlan::Linked;
        planLinkedFiles(&block, walk);
    } else if (!CCacheNames::isValidHash(item->pathHash())) {
        qCDebug(lcEditorImport) << "CDataCacher: not cached, no content hash for" << item->path();
    } else {
        block.kind = BlockPlan::Single;
        block.jobs << addJob(item->path(), item->pathHash(), walk);
    }
    walk->blocks.append(block);
}

// Only local files with a valid hash at their own index are copied: web links have no hash,
// and a hand-made block may list fewer hashes than files.
void CDataCacher::planLinkedFiles(BlockPlan* block, WalkPlan* walk)
{
    const CDataBlockTreeItem* item = block->item;
    const QStringList files = item->link().split(QLatin1Char('\n'));
    const QList<QByteArray> hashes = item->valueHash().split('\n');
    const bool imagesOnly = item->delegate() == CBlock::DelegateAnimation;
    for (int i = 0; i < files.size(); ++i) {
        const QString& file = files.at(i);
        if (imagesOnly && !isImageFile(file))
            continue;
        const QByteArray hash = hashes.value(i);
        if (!CCacheNames::isValidHash(hash)) {
            qCDebug(lcEditorImport) << "CDataCacher: not cached, no content hash for" << file;
            continue;
        }
        block->jobs << addJob(file, hash, walk);
    }
}

// Files that end under one name in the cache are one job: two threads never write one file.
int CDataCacher::addJob(const QString& path, const QByteArray& hash, WalkPlan* walk)
{
    const QString target = QString::fromLatin1(hash) + QLatin1Char('/')
                           + (isModelFile(path) ? QFileInfo(path).fileName() : cachedSuffix(path));
    const auto known = walk->jobByTarget.constFind(target);
    if (known != walk->jobByTarget.constEnd()) {
        ++walk->jobs[known.value()].uses;
        return known.value();
    }
    FileJob job;
    job.path = path;
    job.hash = hash;
    walk->jobs.append(job);
    walk->jobByTarget.insert(target, walk->jobs.size() - 1);
    return walk->jobs.size() - 1;
}

QString CDataCacher::cachedSuffix(const QString& path) const
{
    return (m_videoCompatibility && isVideoFile(path)) ? QStringLiteral("mp4") : lowerCaseSuffix(path);
}

void CDataCacher::runJobs(QVector<FileJob>* jobs)
{
    // A pool of the run's own: this walk runs on a thread of the global pool, and Qt 5 runs none of
    // a map's work in the thread that waits for it, so a map on the global pool started nothing
    // while the pool's other threads were busy, and the walk waited for good.
    QThreadPool pool;
    pool.setMaxThreadCount(QThread::idealThreadCount());
    for (FileJob& job : *jobs) {
        pool.start([this, &job] {
            if (isCanceled())
                return;
            job.cached = isModelFile(job.path) ? copyModelToCache(job.path, job.hash)
                                               : copyFileToCache(job.path, job.hash);
            if (isCanceled())
                return;
            job.done = true;
            emit fileCached(job.path, m_filesDone.fetchAndAddOrdered(job.uses) + job.uses, m_filesCount.loadAcquire());
        });
    }
    pool.waitForDone();
}

void CDataCacher::report(const BlockPlan& block, const QVector<FileJob>& jobs)
{
    CDataBlockTreeItem* item = block.item;
    emit blockCachingStarted(item);
    if (block.kind == BlockPlan::Linked) {
        QStringList names;
        for (int job : block.jobs) {
            const QString& cached = jobs.at(job).cached;
            if (!cached.isEmpty())
                names.append(cached.mid(m_names.cachePath().size()));
        }
        item->setValueCached(names.join(QLatin1Char('\n')));
    } else if (block.kind == BlockPlan::Single) {
        const QString& cached = jobs.at(block.jobs.first()).cached;
        if (!cached.isEmpty()) {
            item->setPathCached(cached);
            item->setValueCached(cached.mid(m_names.cachePath().size()));
        }
    }
    emit blockCachingFinished(item);
}

QString CDataCacher::copyFileToCache(const QString& path, const QByteArray& hash)
{
    const QString target = m_names.cachedCopy(hash, cachedSuffix(path));
    if (target.isEmpty())
        return QString();
    // The name is the content's hash, so an existing copy is the same bytes; a database is
    // edited in place and always gets its own copy.
    if (isDatabaseFile(path) || !QFileInfo::exists(target)) {
        if (!copyFile(path, target))
            return QString();
    }
    if (isImageFile(path))
        processImage(path, target);
    return target;
}

// A model goes into a folder of its own under its own file name, with the files it refers to at
// the places it names them from there: loaders tell formats by the suffix and find textures and
// buffers beside the model. A binary glTF file is unpacked into glTF with its buffer and
// pictures, which the 3D view reads. The model is written last, so a folder holding it is whole.
QString CDataCacher::copyModelToCache(const QString& path, const QByteArray& hash)
{
    const QString folder = m_names.modelFolder(hash);
    const QFileInfo info(path);
    const bool binaryGltf = lowerCaseSuffix(path) == QLatin1String("glb");
    const QString name = binaryGltf ? info.completeBaseName() + QStringLiteral(".gltf") : info.fileName();
    if (folder.isEmpty() || name.isEmpty())
        return QString();
    const QDir dir(folder);
    const QString target = dir.filePath(name);
    if (QFileInfo::exists(target))
        return target;
    if (!QDir().mkpath(folder))
        return QString();
    const QList<CModelFile::Companion> companions = CModelFile(path).companions();
    for (const CModelFile::Companion& companion : companions) {
        const QString copy = dir.filePath(companion.name);
        if (isCanceled())
            return QString();
        if (!QFileInfo::exists(copy) && !(QDir().mkpath(QFileInfo(copy).path()) && copyFile(companion.source, copy)))
            qCDebug(lcEditorImport) << "CDataCacher: the model's file not copied" << companion.source;
    }
    if (binaryGltf) {
        QFile in(path);
        QString error;
        if (!in.open(QIODevice::ReadOnly) || in.size() > CModelFile::MaximumSize
            || CBinaryGltf(in.readAll()).unpack(folder, info.completeBaseName(), &error).isEmpty()) {
            qCDebug(lcEditorImport) << "CDataCacher: cannot unpack" << path << error;
            return QString();
        }
        return target;
    }
    return copyFile(path, target) ? target : QString();
}

bool CDataCacher::copyFile(const QString& source, const QString& target)
{
    // One buffer per copy: copies run side by side.
    const CMappedMemory chunk(ChunkSize);
    if (!chunk.data())
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qCDebug(lcEditorImport) << "CDataCacher: cannot read" << source;
        return false;
    }
    // Written under a temporary name and renamed when whole: a cancel, an error or a crash
    // never leaves a partial file under a hash name.
    const QString part = target + kPartSuffix;
    QFile out(part);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        qCDebug(lcEditorImport) << "CDataCacher: cannot write" << part;
        return false;
    }
    char* buffer = chunk.data();
    bool ok = true;
    while (true) {
        if (isCanceled()) {
            ok = false;
            break;
        }
        const qint64 read = in.read(buffer, ChunkSize);
        if (read == 0)
            break;
        if (read < 0 || out.write(buffer, read) != read) {
            qCDebug(lcEditorImport) << "CDataCacher: copy failed" << source;
            ok = false;
            break;
        }
    }
    out.close();
    if (!ok || out.error() != QFileDevice::NoError) {
        QFile::remove(part);
        return false;
    }
    return replaceFile(part, target);
}

void CDataCacher::processImage(const QString& source, const QString& target)
{
    const QByteArray format = QFileInfo(target).suffix().toLatin1();
    QImageReader reader(target);
    COrientedImage::orient(reader);
    const int frames = reader.imageCount();
    const bool turned = reader.transformation() != QImageIOHandler::TransformationNone;
    // Decoded into memory of its own: readers decode into an image of the size and format they
    // would make, and the pictures of an addition are the largest blocks its threads take.
    QImage image = CMappedMemory::image(reader.size(), reader.imageFormat());
    if (!reader.read(&image))
        return;

    // Qt cannot write every format it reads (GIF, SVG), and an animation would lose its
    // frames: those stay as they came.
    const bool canRewrite = frames <= 1 && QImageWriter::supportedImageFormats().contains(format);
    const bool tooLarge = m_pageWidth > 0 && m_pageHeight > 0 && !source.contains(m_tempPath)
                          && image.width() > m_pageWidth && image.height() > m_pageHeight;
    // The writer keeps no orientation tag, so a rewritten copy holds its pixels the way up they
    // are shown; a photo that needs no scaling is turned here too, once, so that the package
    // shows it upright in any reader.
    if (canRewrite && (tooLarge || turned)) {
        const int side = qMin(m_pageWidth, m_pageHeight);
        writeImage(tooLarge ? image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                            : image,
                   target, format);
    }
    const QImage preview = image.scaled(PreviewSide, PreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    writeImage(onWhite(preview), CCacheNames::preview(target), QByteArrayLiteral("jpg"));
}
