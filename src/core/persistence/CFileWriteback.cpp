/*
 * Pushes a growing file to disk range by range: each call that completes a window starts writing
 * the newest range, then waits for the one before.
 */
#include "CFileWriteback.h"

#include <QFileDevice>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

CFileWriteback::CFileWriteback(QFileDevice* file, qint64 window) : m_file(file), m_window(window) {}

void CFileWriteback::written()
{
#ifdef Q_OS_LINUX
    const qint64 end = m_file->pos();
    if (end - m_startedTo < m_window || !m_file->flush())
        return;
    const int fd = m_file->handle();
    // An error here only means the final sync does the work: nothing to report.
    ::sync_file_range(fd, m_startedTo, end - m_startedTo, SYNC_FILE_RANGE_WRITE);
    // With 16 MiB windows, the call at 32 starts 16 to 32 and waits for 0 to 16.
    if (m_startedTo > m_waitedTo)
        ::sync_file_range(fd, m_waitedTo, m_startedTo - m_waitedTo,
                          SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
    m_waitedTo = m_startedTo;
    m_startedTo = end;
#endif
}
