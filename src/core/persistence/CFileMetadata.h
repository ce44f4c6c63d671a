#pragma once

#include "CoreExport.h"

#include <QString>

class QFile;
struct stat;

// What the disk tells of a file without reading it: whether it is there and a regular file, its
// size, its modification and status-change times and its identity (device and inode). Another
// program's write moves the times, a file renamed into the name brings another identity, and the
// status-change time is moved by every write and cannot be set back by the writer: equal metadata
// is a file untouched since.
class QUILLORA_CORE_EXPORT CFileMetadata
{
public:
    CFileMetadata() = default;
    // The file a name leads to now (symbolic links followed).
    static CFileMetadata of(const QString& path);
    // The file behind an open descriptor, whatever name it has meanwhile.
    static CFileMetadata ofOpen(int descriptor);
    // The file a name leads to now, asked of the file once opened: a network share answers a
    // name from its cache for up to a minute, where an open asks the server. With `file`, a
    // regular file is left open there for reading. A name that cannot be opened for another
    // reason than that nothing is there is asked by name.
    static CFileMetadata ofOpened(const QString& path, QFile* file = nullptr);

    bool exists() const { return m_exists; }
    bool isFile() const { return m_isFile; }
    qint64 size() const { return m_size; }
    qint64 modifiedNs() const { return m_modifiedNs; }
    // Device and inode are the same: one file, whatever was written into it. A file not there (or
    // not asked for) is the same as none.
    bool isSameFile(const CFileMetadata& other) const;

    bool operator==(const CFileMetadata& other) const;
    bool operator!=(const CFileMetadata& other) const { return !(*this == other); }

private:
    explicit CFileMetadata(const struct stat& status);

    bool m_exists = false;
    bool m_isFile = false;
    qint64 m_size = -1;
    qint64 m_modifiedNs = 0;
    qint64 m_statusChangedNs = 0;
    quint64 m_device = 0;
    quint64 m_inode = 0;
};
