#include "CCacheController.h"

#include "CAppPaths.h"
#include "CoreLogging.h"
#include "CSqlActionsProcessor.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QtConcurrent>
#include <climits>
#include <sys/statvfs.h>

namespace {

// While an operation runs, positions are sent at most once per kMinGap, once per kTick,
// which stays below the 200 ms the progress dialog waits for at most. The last one comes
// with the end at once: holding the end back to space it would add up to kMinGap to
// every operation, the short ones most of all.
constexpr int kMinGap = 100;
constexpr int kTick = 120;

// What an unprivileged program may still write there, in the file system's own blocks.
CCacheJobs::Disk storageFreeSpace(const QString& folder)
{
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return CCacheJobs::Disk();
    return {qint64(disk.f_bavail) * qint64(disk.f_frsize), qint64(disk.f_frsize)};
}

CCacheJobs::Result roomRefusal(const QString& problem)
{
    CCacheJobs::Result result;
    result.error = problem;
    return result;
}

} // namespace

CCacheController::CCacheController(QObject* parent) : QObject(parent), m_freeSpace(storageFreeSpace)
{
    qRegisterMetaType<CCacheController::CacheControllerState>("CCacheController::CacheControllerState");
    m_pool.setMaxThreadCount(1);
    m_ticker.setInterval(kTick);
    m_ticker.setTimerType(Qt::PreciseTimer);
    connect(&m_ticker, &QTimer::timeout, this, &CCacheController::tick);
    connect(&m_watcher, &QFutureWatcher<CCacheJobs::Result>::finished, this,
            &CCacheController::workerFinished);
}

CCacheController::~CCacheController()
{
    m_abort = true;
    m_pool.waitForDone();
}

CCacheOperation* CCacheController::cleanupCache()
{
    Request request;
    request.kind = Kind::Cleanup;
    return enqueue(request);
}

CCacheOperation* CCacheController::loadCacheFile(const QString& path, bool stampFile)
{
    Request request;
    request.kind = Kind::Load;
    request.path = path;
    request.stampFile = stampFile;
    return enqueue(request);
}

CCacheOperation* CCacheController::saveCacheFile(const QString& target, const CFileStamp& unchangedSince)
{
    Request request;
    request.kind = Kind::Save;
    request.path = target;
    request.unchangedSince = unchangedSince;
    return enqueue(request);
}

CCacheOperation* CCacheController::importFiles(const QString& packageFile, const QStringList& files)
{
    Request request;
    request.kind = Kind::Import;
    request.path = packageFile;
    request.files = files;
    return enqueue(request);
}

void CCacheController::doAbort()
{
    if (m_busy)
        m_abort = true;
}

void CCacheController::setFreeSpaceQuery(FreeSpaceQuery query)
{
    m_freeSpace = query ? std::move(query) : FreeSpaceQuery(storageFreeSpace);
}

void CCacheController::stop()
{
    m_stopped = true;
    m_abort = true;
    m_pool.waitForDone();
}

CCacheOperation* CCacheController::enqueue(Request request)
{
    auto* operation = new CCacheOperation(this);
    if (m_stopped) {
        operation->finishWithError(tr("Aborted"));
        return operation;
    }
    if (!request.path.isEmpty())
        request.path = QFileInfo(request.path).absoluteFilePath();
    request.operation = operation;
    // The next operation starts once this one's `finished` has been delivered to everyone.
    connect(operation, &PendingOperation::finished, this,
            [this] { QMetaObject::invokeMethod(this, &CCacheController::startNext, Qt::QueuedConnection); });
    m_queue.enqueue(request);
    if (!m_busy) {
        m_busy = true;
        QMetaObject::invokeMethod(this, &CCacheController::startNext, Qt::QueuedConnection);
    }
    return operation;
}

void CCacheController::startNext()
{
    while (!m_queue.isEmpty() && !m_queue.head().operation)
        m_queue.dequeue(); // deleted by its caller before it could start
    if (m_queue.isEmpty()) {
        m_busy = false;
        return;
    }
    m_current = m_queue.dequeue();
    if (m_stopped) {
        m_current.operation->finishWithError(tr("Aborted"));
        return;
    }
    m_abort = false;
    m_done = 0;
    m_sinceLastPosition.invalidate();

    const QString cache = CAppPaths::cachePath();
    CCacheJobs::Plan plan;
    switch (m_current.kind) {
    case Kind::Cleanup:
        m_state = Cleaning;
        // Open SQLite connections on the folder's databases would keep the deleted files.
        CSqlActionsProcessor::instance()->removeConnections();
        plan = CCacheJobs::planCleanup(cache);
        break;
    case Kind::Save:
        m_state = Saving;
        plan = CCacheJobs::planSave(cache);
        break;
    case Kind::Load:
        m_state = Loading;
        plan = CCacheJobs::planLoad(m_current.path);
        break;
    case Kind::Import:
        m_state = Saving;
        plan = CCacheJobs::planImport(m_current.path, m_current.files);
        break;
    }
    // What a package unpacks to is known from its directory before a byte is written: one
    // that would fill the disk is refused rather than part-way, its folder half written. The
    // disk is measured on the worker, after what a failed load before this one left is gone.
    const auto room = [freeSpace = m_freeSpace, source = m_current.path, cache, members = plan.members] {
        return CCacheJobs::roomProblem(source, cache, members, freeSpace(cache));
    };
    m_shift = 0;
    while ((plan.total >> m_shift) > INT_MAX)
        m_shift += 10;
    m_reportedTotal = int(qMax<qint64>(plan.total >> m_shift, 1000));

    emit currentOperationChanged(m_state);
    emit totalSizeChanged(m_reportedTotal);
    // A first position at once: a slot may abort before any byte is written.
    emitPosition(0);

    if (!plan.error.isEmpty()) {
        CCacheJobs::Result result;
        result.error = plan.error;
        complete(result);
        return;
    }
    const CPackageArchive::Control control{&m_abort, &m_done};
    const QString path = m_current.path;
    QFuture<CCacheJobs::Result> future;
    switch (m_current.kind) {
    case Kind::Cleanup:
        future = QtConcurrent::run(&m_pool, [cache, control] { return CCacheJobs::cleanup(cache, control); });
        break;
    case Kind::Save:
        future = QtConcurrent::run(&m_pool, [cache, members = plan.members, path, control,
                                             unchangedSince = m_current.unchangedSince] {
            return CCacheJobs::save(cache, members, path, control, unchangedSince);
        });
        break;
    case Kind::Load:
        // What a failed load unpacked is removed on the worker once the load has answered, and
        // before the next operation or the controller's end, which wait for the one worker. It is
        // queued from there: a controller that goes before the answer arrives waits for it too.
        future = QtConcurrent::run(&m_pool, [pool = &m_pool, room, path, cache, control,
                                             stamp = m_current.stampFile] {
            const QString problem = room();
            if (!problem.isEmpty())
                return roomRefusal(problem);
            CCacheJobs::Result result = CCacheJobs::load(path, cache, control, stamp);
            if (!result.discarded.isEmpty())
                QtConcurrent::run(pool,
                                  [folder = result.discarded] { CPackageArchive::removeDiscarded(folder); });
            return result;
        });
        break;
    case Kind::Import:
        future = QtConcurrent::run(&m_pool, [room, path, members = plan.members, cache, control] {
            const QString problem = room();
            return problem.isEmpty() ? CCacheJobs::import(path, members, cache, control)
                                     : roomRefusal(problem);
        });
        break;
    }
    m_watcher.setFuture(future);
    m_ticker.start();
}

int CCacheController::scaled(qint64 bytes) const
{
    return int(qMin<qint64>(bytes >> m_shift, m_reportedTotal));
}

void CCacheController::emitPosition(int pos)
{
    m_sinceLastPosition.start();
    emit totalPosChanged(pos);
}

void CCacheController::tick()
{
    if (m_sinceLastPosition.isValid() && m_sinceLastPosition.elapsed() < kMinGap)
        return;
    emitPosition(scaled(m_done.load()));
}

void CCacheController::workerFinished()
{
    m_ticker.stop();
    complete(m_watcher.result());
}

void CCacheController::complete(const CCacheJobs::Result& result)
{
    const bool aborted = !result.ok && m_abort.load();
    if (!aborted)
        emit totalPosChanged(result.ok ? m_reportedTotal : scaled(m_done.load()));
    // A target changed by another program is a question for the caller, not a fault.
    if (!result.ok && !result.targetChanged)
        qCWarning(lcCache) << "operation failed:" << (aborted ? QStringLiteral("Aborted") : result.error);
    m_state = Idle;
    emit currentOperationChanged(Idle);

    CCacheOperation* operation = m_current.operation;
    const Kind kind = m_current.kind;
    m_current = Request();
    if (!operation) {
        QMetaObject::invokeMethod(this, &CCacheController::startNext, Qt::QueuedConnection);
        return;
    }
    operation->setResults(result.ok ? result.stamp : CFileStamp(), result.targetChanged,
                          kind == Kind::Load ? result.errors : QStringList());
    if (result.ok)
        operation->finishLater();
    else
        operation->finishWithError(aborted ? tr("Aborted") : result.error);
}
