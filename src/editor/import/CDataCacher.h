#pragma once

#include "CCacheNames.h"

#include <QAtomicInt>
#include <QAtomicInteger>
#include <QByteArray>
#include <QFutureWatcher>
#include <QObject>
#include <QVector>

class CDataBlockTreeItem;

// Third stage of an import: copies every block's files into the cache folder under their
// content hash, or takes the names from the import collection when the content was imported
// before. Large images are scaled to the page; every cached image gets a small preview.
//
// The files are brought in on every core: decoding and scaling a large picture takes far longer
// than copying it, and an addition of hundreds of them would otherwise run on one. The blocks
// are reported afterwards, in tree order, each with its names.
class CDataCacher : public QObject
{
    Q_OBJECT

public:
    static constexpr int ChunkSize = 4 * 1024 * 1024;
    static constexpr int PreviewSide = 128;

    explicit CDataCacher(QObject* parent = nullptr);
    ~CDataCacher() override;

    void setVideoCompatibility(bool on) { m_videoCompatibility = on; }
    bool start(CDataBlockTreeItem* root);
    QFutureWatcher<void>& watcher() { return m_watcher; }
    quint32 blocksCount() const { return m_blocksCount.loadAcquire(); }
    // The files the running walk brings into the cache (equal files, cached once, each count);
    // known when started() comes.
    int filesCount() const { return m_filesCount.loadAcquire(); }

    // Caches the subtree of `item` and reports its blocks, as the walk of a run does.
    void copyItemToCache(CDataBlockTreeItem* item);
    // The cached copy's full path; empty when the hash is not valid, or the copy failed or was
    // cancelled (nothing is then left under the final name).
    QString copyFileToCache(const QString& path, const QByteArray& hash);
    // The cached model's full path ("<hash>/<name>" in the cache folder); empty as above.
    QString copyModelToCache(const QString& path, const QByteArray& hash);

public slots:
    void cancel();

signals:
    void started();
    void canceled();
    void finished();
    void blockCachingStarted(CDataBlockTreeItem* item);
    void blockCachingFinished(CDataBlockTreeItem* item);
    // One file of the walk is in the cache (or failed): `done` of `total`, from any thread, so
    // that two reports may arrive out of their order.
    void fileCached(QString path, int done, int total);

private:
    struct FileJob;
    struct BlockPlan;
    struct WalkPlan;

    bool isCanceled() const { return m_cancel.loadAcquire() != 0; }
    void run(CDataBlockTreeItem* root);
    void plan(CDataBlockTreeItem* item, WalkPlan* walk);
    void planLinkedFiles(BlockPlan* block, WalkPlan* walk);
    int addJob(const QString& path, const QByteArray& hash, WalkPlan* walk);
    QString cachedSuffix(const QString& path) const;
    void runJobs(QVector<FileJob>* jobs);
    void report(const BlockPlan& block, const QVector<FileJob>& jobs);
    bool copyFile(const QString& source, const QString& target);
    void processImage(const QString& source, const QString& target);
    void removeStrayTemporaries() const;

    QFutureWatcher<void> m_watcher;
    QAtomicInteger<quint32> m_blocksCount = 0;
    QAtomicInt m_cancel = 0;
    QAtomicInt m_filesCount = 0;
    QAtomicInt m_filesDone = 0;
    bool m_videoCompatibility = false;
    // Read once per run on the GUI thread.
    CCacheNames m_names;
    QString m_tempPath;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
};
