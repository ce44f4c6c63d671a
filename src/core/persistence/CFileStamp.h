#pragma once

#include "CFileMetadata.h"
#include "CoreExport.h"

#include <QByteArray>
#include <QString>

#include <functional>

// A file as the editor last read or wrote it: what the disk tells of it (CFileMetadata) and a
// hash of its bytes (CBlockHash). A save holds it against the file as it is now, so that what
// another program (another editor on another cache folder) wrote there since is never written
// over without a question. Stamps are taken where the bytes pass anyway, on the thread that
// reads or writes the file: a project with its media runs to hundreds of megabytes, and reading
// it again after the write would also take for ours what another program wrote there a moment
// later. For the same reason a file whose metadata is as stamped is not read again.
class QUILLORA_CORE_EXPORT CFileStamp
{
public:
    CFileStamp() = default;
    // The file at `path` as it reads now; a file that cannot be read, or a read that `stop`
    // ends, gives a null stamp.
    static CFileStamp take(const QString& path, const std::function<bool()>& stop = {});
    // The file at `path` as this program has just written it: `size` bytes with `hash`, the file
    // that `file` tells of, asked on its descriptor before a rename gave it the name. The rename
    // moves its status-change time: while the name leads to that file, unwritten since, the
    // stamp takes its metadata from the name. Without `file` the stamp knows the bytes only, and
    // every check reads them.
    static CFileStamp written(const QString& path, qint64 size, const QByteArray& hash,
                              const CFileMetadata& file = CFileMetadata());
    // The file at `path` read through from its descriptor opened as `opened` tells, with `hash`:
    // a write while it was read moves its times past the stamp's, and the next check reads it.
    static CFileStamp read(const QString& path, const QByteArray& hash, const CFileMetadata& opened);

    bool isNull() const { return m_path.isEmpty(); }
    QString path() const { return m_path; }
    qint64 size() const { return m_size; }
    QByteArray hash() const { return m_hash; }

    // Whether the file holds other bytes than when stamped. A file that is gone has not changed:
    // a save writes over nothing there. Another size is a change. The same file with the same
    // times is no change and is not read: every write moves the status-change time, which no
    // writer sets back. Else (a `touch`, a copy that keeps its time, another file renamed over
    // it) the bytes are read whole and held against the hash, so that only other bytes are a
    // change. A file that cannot be read, or a read that `stop` ends, cannot be shown to be the
    // one stamped; nor can one whose name was given to another file while it was read.
    bool changedOnDisk(const std::function<bool()>& stop = {}) const;
    // Only what the disk tells at once: the file is there with another size, or is no file.
    bool sizeChangedOnDisk() const;

private:
    QString m_path;
    qint64 m_size = -1;
    QByteArray m_hash;
    CFileMetadata m_file;
};
