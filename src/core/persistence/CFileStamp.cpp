#include "CFileStamp.h"

#include "CBlockHash.h"

#include <QFile>
#include <QFileInfo>

CFileStamp CFileStamp::take(const QString& path, const std::function<bool()>& stop)
{
    CFileStamp stamp;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return stamp;
    // Size and bytes of one open file: a file renamed over it meanwhile is not mixed in.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return stamp;
    const qint64 size = file.size();
    const QByteArray hash = CBlockHash::of(&file, stop);
    if (hash.isEmpty() || file.pos() != size)
        return stamp;
    return written(path, size, hash);
}

CFileStamp CFileStamp::written(const QString& path, qint64 size, const QByteArray& hash)
{
    CFileStamp stamp;
    if (path.isEmpty() || size < 0 || hash.isEmpty())
        return stamp;
    stamp.m_path = path;
    stamp.m_size = size;
    stamp.m_hash = hash;
    return stamp;
}

bool CFileStamp::changedOnDisk(const std::function<bool()>& stop) const
{
    if (isNull())
        return false;
    const QFileInfo info(m_path);
    if (!info.exists())
        return false;
    if (!info.isFile() || info.size() != m_size)
        return true;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return CBlockHash::of(&file, stop) != m_hash;
}
