#pragma once

#include "CoreExport.h"

#include <QtGlobal>

class QFileDevice;

// Starts the disk writes of a large file while it is still being written, one window at a
// time, and waits for the window before last. The final sync of the file then has little left
// to do, and the file never holds more than two windows of dirty pages in the page cache, so
// that a save takes the same time whether or not the system was about to write back on its own.
// Where the system cannot, it does nothing: the final sync writes everything as before.
//
// Usage: call written() after each write; the file stays the caller's.
class QUILLORA_CORE_EXPORT CFileWriteback
{
public:
    static constexpr qint64 kWindow = 16 << 20;

    explicit CFileWriteback(QFileDevice* file, qint64 window = kWindow);
    void written();

private:
    QFileDevice* m_file;
    qint64 m_window;
    qint64 m_waitedTo = 0;
    qint64 m_startedTo = 0;
};
