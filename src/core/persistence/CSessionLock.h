#pragma once

#include "CoreExport.h"

#include <QLockFile>
#include <QString>

// The editor's session lock in its cache folder. It keeps a second editor off the folder, and
// a lock left behind by a session that ended without a clean shutdown marks the cache dirty.
class QUILLORA_CORE_EXPORT CSessionLock
{
public:
    enum Result { Taken, Live, Failed };

    explicit CSessionLock(const QString& path);
    ~CSessionLock();
    CSessionLock(const CSessionLock&) = delete;
    CSessionLock& operator=(const CSessionLock&) = delete;

    static QString fileName() { return QStringLiteral(".session.lock"); }

    // Takes the lock. A lock of a process that is gone, or whose owner cannot be read, is
    // stale and taken over; one of a running process is Live.
    Result acquire();
    // The lock file was there before this session took it.
    bool wasStale() const { return m_stale; }
    void release();

private:
    QLockFile m_lock;
    QString m_path;
    bool m_stale = false;
};
