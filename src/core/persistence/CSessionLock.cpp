#include "CSessionLock.h"

#include "CoreLogging.h"

#include <QFileInfo>

CSessionLock::CSessionLock(const QString& path) : m_lock(path), m_path(path)
{
    // Never stale by age: a running editor keeps its lock however long it runs.
    m_lock.setStaleLockTime(0);
}

CSessionLock::~CSessionLock()
{
    release();
}

CSessionLock::Result CSessionLock::acquire()
{
    if (m_lock.isLocked())
        return Taken;
    const QFileInfo before(m_path);
    const bool existed = before.exists() || before.isSymLink();
    if (m_lock.tryLock(0)) {
        m_stale = existed;
        if (existed)
            qCInfo(lcSessionLock) << "took over the stale session lock" << m_path;
        return Taken;
    }
    if (m_lock.error() != QLockFile::LockFailedError) {
        qCWarning(lcSessionLock) << "cannot create the session lock" << m_path << m_lock.error();
        return Failed;
    }
    // QLockFile keeps a lock whose owner it cannot read (an empty or garbled file) for its
    // stale time; such a file was left by a crash, because a live lock always names its owner.
    qint64 pid = 0;
    QString host;
    QString application;
    if (!m_lock.getLockInfo(&pid, &host, &application) && m_lock.removeStaleLockFile() && m_lock.tryLock(0)) {
        m_stale = true;
        qCInfo(lcSessionLock) << "replaced an unreadable session lock" << m_path;
        return Taken;
    }
    qCWarning(lcSessionLock) << "the cache is in use by process" << pid << application << "on" << host;
    return Live;
}

void CSessionLock::release()
{
    if (m_lock.isLocked())
        m_lock.unlock();
}
