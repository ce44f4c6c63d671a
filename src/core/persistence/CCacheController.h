#pragma once

#include "CoreExport.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <functional>

#include "CCacheJobs.h"
#include "CCacheOperation.h"

// Cleans, packs, unpacks and imports the cache folder. The work runs on one worker thread;
// signals, state, errors and results change only on the thread that owns the controller.
// One operation runs at a time, later requests wait in a queue. Each operation reports, after
// the call that started it has returned: currentOperationChanged(state), totalSizeChanged,
// totalPosChanged zero or more times, currentOperationChanged(Idle), then its `finished`, which
// carries what the operation found (CCacheOperation).
class QUILLORA_CORE_EXPORT CCacheController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CacheControllerState currentOperation READ currentOperation NOTIFY currentOperationChanged)

public:
    enum CacheControllerState { Cleaning = 0, Saving = 1, Loading = 2, Idle = 3 };
    Q_ENUM(CacheControllerState)

    explicit CCacheController(QObject* parent = nullptr);
    ~CCacheController() override;

    // Empties the cache folder; the session lock stays.
    CCacheOperation* cleanupCache();
    // Unpacks a package into the cache folder and checks its model (its reading errors in
    // loadErrors()). With `stampFile`, the package is stamped on the way (fileStamp()).
    CCacheOperation* loadCacheFile(const QString& path, bool stampFile = false);
    // Packs the cache folder into `target`, which is replaced only on success (its stamp in
    // fileStamp()). Given a stamp of the target, nothing is written when the target has changed
    // since (targetChanged()).
    CCacheOperation* saveCacheFile(const QString& target, const CFileStamp& unchangedSince = CFileStamp());
    // Copies the named members (files, or folders with everything under them) of a package,
    // or of the folder of a model file, into the cache. Existing files are kept.
    CCacheOperation* importFiles(const QString& packageFile, const QStringList& files);

    // The cache holds the remains of a session that did not end cleanly.
    bool isDirty() const { return m_dirty; }
    void setDirty(bool dirty) { m_dirty = dirty; }
    CacheControllerState currentOperation() const { return m_state; }

    // For shutdown: aborts the running operation, waits for the worker and refuses the
    // queued and later operations ("Aborted").
    void stop();

    // The free bytes on the disk that holds a folder and the size of its blocks, each negative
    // when not known; asked on the worker thread. The file system answers by default; a test
    // stands in a small disk here instead of filling a real one.
    using FreeSpaceQuery = std::function<CCacheJobs::Disk(const QString& folder)>;
    void setFreeSpaceQuery(FreeSpaceQuery query);

public slots:
    // The running operation stops within a megabyte and finishes invalid with "Aborted".
    void doAbort();

signals:
    void currentOperationChanged(CCacheController::CacheControllerState state);
    void totalSizeChanged(int total);
    void totalPosChanged(int pos);

private:
    enum class Kind { Cleanup, Save, Load, Import };
    struct Request
    {
        Kind kind = Kind::Cleanup;
        QString path;
        QStringList files;
        CFileStamp unchangedSince;
        bool stampFile = false;
        QPointer<CCacheOperation> operation;
    };

    CCacheOperation* enqueue(Request request);
    void startNext();
    void tick();
    void workerFinished();
    void complete(const CCacheJobs::Result& result);
    int scaled(qint64 bytes) const;
    void emitPosition(int pos);

    QQueue<Request> m_queue;
    Request m_current;
    bool m_busy = false;
    bool m_stopped = false;
    CacheControllerState m_state = Idle;
    bool m_dirty = false;
    FreeSpaceQuery m_freeSpace;

    std::atomic<bool> m_abort{false};
    std::atomic<qint64> m_done{0};
    int m_shift = 0;
    int m_reportedTotal = 1000;
    QElapsedTimer m_sinceLastPosition;
    QTimer m_ticker;
    QThreadPool m_pool;
    QFutureWatcher<CCacheJobs::Result> m_watcher;
};
