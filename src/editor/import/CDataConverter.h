#pragma once

#include "CBlock.h"
#include "CCacheNames.h"

#include <QAtomicInt>
#include <QAtomicInteger>
#include <QFutureWatcher>
#include <QMutex>
#include <QObject>
#include <QFuture>
#include <QHash>
#include <QSemaphore>
#include <QStringList>
#include <QThreadPool>

#include <memory>

class CDataBlockTreeItem;
class QProcess;

// Fourth stage of an import: renders PDF pages and video frames into images, takes video
// snapshots and, in compatibility mode, re-encodes videos, with the command-line tools of the
// editor's folder, on a thread of the global pool.
class CDataConverter : public QObject
{
    Q_OBJECT

public:
    explicit CDataConverter(QObject* parent = nullptr);
    ~CDataConverter() override;

    void setVideoCompatibility(bool on) { m_videoCompatibility = on; }
    void disablePdfConversion(bool off) { m_pdfConversionOff = off; }
    QFutureWatcher<void>& watcher() { return m_watcher; }
    quint32 blocksCount() const { return m_blocksCount.loadAcquire(); }
    // The tools of the last run that could not be started, each named once.
    QStringList missingTools() const;

public slots:
    bool start(CDataBlockTreeItem* blockTree);
    void convertTree(CDataBlockTreeItem* item);
    void cancel();

    QStringList convertPdfToJpegs(const QString& pdfFile, const QString& pdfFileHash = QString(),
                                  bool* exists = nullptr, bool* success = nullptr,
                                  QProcess* observedProcess = nullptr);
    QStringList convertVideoToJpegs(const QString& videoFile, const QString& videoFileHash = QString(),
                                    bool* exists = nullptr, bool* success = nullptr,
                                    QProcess* observedProcess = nullptr);
    QString takeVideoSnapShot(const QString& videoFile, const QString& videoFileHash = QString(),
                              bool* exists = nullptr, bool* success = nullptr, QProcess* observedProcess = nullptr);
    QString convertVideo(const QString& videoFile, const QString& videoFileHash = QString(), bool* exists = nullptr,
                         bool* success = nullptr, QProcess* observedProcess = nullptr);

signals:
    void started();
    void finished();
    void canceled();
    void blockConvertCheckingStarted(CDataBlockTreeItem* item);
    void blockConvertCheckingFinished(CDataBlockTreeItem* item);
    void blockConvertStarted(CDataBlockTreeItem* item);
    void blockConvertFinished(CDataBlockTreeItem* item);

private:
    bool isCanceled() const { return m_cancel.loadAcquire() != 0; }
    bool needsConverting(const CDataBlockTreeItem* item) const;
    void convertBlock(CDataBlockTreeItem* item);
    // Runs a tool; false when it did not run to its end. A tool that cannot start is noted.
    bool runTool(QProcess* process, const QString& tool, const QStringList& arguments, bool mergeChannels = true);
    bool runTools(const QList<QProcess*>& processes, const QString& tool, const QList<QStringList>& argumentLists);
    void noteMissing(const QString& tool);
    int countPages(const QString& pdfFile);
    bool renderPdf(const QString& pdfFile, const QString& outputPattern, QProcess* observedProcess);
    bool finishPage(const QString& page, const QByteArray& hash) const;
    QStringList ffmpegInput(const QString& file) const;
    void readCachePlace();
    // The common start of one conversion: `success` false until it ends well; false when cancelled.
    bool startConversion(bool* success);
    void removeMatching(const QStringList& patterns) const;
    QStringList matching(const QStringList& patterns) const;
    QImage scaledToPage(const QImage& page) const;

    // A block's video runs, planned for the whole tree before the walk so that several
    // files convert at once; the walk takes their results in its own order.
    void planVideoRuns(CDataBlockTreeItem* item);
    QString videoRunKey(CBlock::DelegateEnum kind, const QString& file, const QString& hash) const;
    QStringList runVideo(CBlock::DelegateEnum kind, const QString& file, const QString& hash);
    QStringList videoResult(CBlock::DelegateEnum kind, const QString& file, const QString& hash);

    QFutureWatcher<void> m_watcher;
    QAtomicInt m_cancel = 0;
    QAtomicInteger<quint32> m_blocksCount = 0;
    bool m_videoCompatibility = false;
    bool m_pdfConversionOff = false;
    // Read on the GUI thread when a run starts.
    CCacheNames m_names;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    mutable QMutex m_missingMutex;
    QStringList m_missingTools;
    // Tool processes of one run at once, shared by both roads; null outside a run.
    std::unique_ptr<QSemaphore> m_budget;
    std::unique_ptr<QThreadPool> m_videoPool;
    QHash<QString, QFuture<QStringList>> m_videoRuns;
};
