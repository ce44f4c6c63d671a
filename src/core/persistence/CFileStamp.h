#pragma once

#include "CoreExport.h"

#include <QByteArray>
#include <QString>

#include <functional>

// A file as the editor last read or wrote it: its size and a hash of its bytes (CBlockHash).
// A save holds it against the file as it is now, so that what another program (another editor
// on another cache folder) wrote there since is never written over without a question. Stamps
// are taken where the bytes pass anyway, on the thread that reads or writes the file: a project
// with its media runs to hundreds of megabytes, and reading it again after the write would also
// take for ours what another program wrote there a moment later.
class QUILLORA_CORE_EXPORT CFileStamp
{
public:
    CFileStamp() = default;
    // The file at `path` as it reads now; a file that cannot be read, or a read that `stop`
    // ends, gives a null stamp.
    static CFileStamp take(const QString& path, const std::function<bool()>& stop = {});
    // The file at `path` as this program has just written it: `size` bytes with `hash`. The
    // disk is not asked.
    static CFileStamp written(const QString& path, qint64 size, const QByteArray& hash);

    bool isNull() const { return m_path.isEmpty(); }
    QString path() const { return m_path; }
    qint64 size() const { return m_size; }
    QByteArray hash() const { return m_hash; }

    // Whether the file holds other bytes than when stamped. A file only touched (same bytes, a
    // new time) has not changed, nor has one that is gone: a save writes over nothing there.
    // Another size is a change; the same size is read whole, whatever the file's time says: a
    // coarse clock, or a copy that keeps its time, shows other bytes at the time stamped. A file
    // that cannot be read, or a read that `stop` ends, cannot be shown to be the one stamped;
    // nor can one whose name was given to another file while it was read.
    bool changedOnDisk(const std::function<bool()>& stop = {}) const;
    // Only what the disk tells at once: the file is there with another size, or is no file.
    bool sizeChangedOnDisk() const;

private:
    QString m_path;
    qint64 m_size = -1;
    QByteArray m_hash;
};
