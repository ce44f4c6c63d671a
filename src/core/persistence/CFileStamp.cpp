#include "CFileStamp.h"

#include "CBlockHash.h"

#include <QFile>

CFileStamp CFileStamp::take(const QString& path, const std::function<bool()>& stop)
{
    // Metadata and bytes of one open file: a file renamed over it meanwhile is not mixed in.
    QFile file;
    const CFileMetadata opened = CFileMetadata::ofOpened(path, &file);
    if (!file.isOpen())
        return CFileStamp();
    const QByteArray hash = CBlockHash::of(&file, stop);
    if (file.pos() != opened.size())
        return CFileStamp();
    return read(path, hash, opened);
}

CFileStamp CFileStamp::written(const QString& path, qint64 size, const QByteArray& hash, const CFileMetadata& file)
{
    CFileStamp stamp;
    if (path.isEmpty() || size < 0 || hash.isEmpty())
        return stamp;
    stamp.m_path = path;
    stamp.m_size = size;
    stamp.m_hash = hash;
    // Another file there already, or ours written into meanwhile: the stamp keeps the file as
    // written, and the next check reads the bytes.
    const CFileMetadata now = CFileMetadata::ofOpened(path);
    const bool renamedOnly = now.isSameFile(file) && now.size() == size && now.modifiedNs() == file.modifiedNs();
    stamp.m_file = renamedOnly ? now : file;
    return stamp;
}

CFileStamp CFileStamp::read(const QString& path, const QByteArray& hash, const CFileMetadata& opened)
{
    CFileStamp stamp = written(path, opened.size(), hash);
    if (!stamp.isNull())
        stamp.m_file = opened;
    return stamp;
}

bool CFileStamp::sizeChangedOnDisk() const
{
    if (isNull())
        return false;
    const CFileMetadata now = CFileMetadata::ofOpened(m_path);
    return now.exists() && (!now.isFile() || now.size() != m_size);
}

bool CFileStamp::changedOnDisk(const std::function<bool()>& stop) const
{
    if (isNull())
        return false;
    // Asked of the file opened, not of its name: a network share answers a name from its cache,
    // and a colleague's save renamed over the file a moment ago would look like ours.
    QFile file;
    const CFileMetadata now = CFileMetadata::ofOpened(m_path, &file);
    if (!now.exists())
        return false;
    if (!now.isFile() || now.size() != m_size)
        return true;
    if (now == m_file)
        return false;
    if (!file.isOpen() || CBlockHash::of(&file, stop) != m_hash)
        return true;
    // The bytes read are those of the file opened: a file put in its place meanwhile (another
    // program's save, renamed over it) or written into it shows only in what the name leads to
    // now.
    return CFileMetadata::ofOpened(m_path) != now;
}
