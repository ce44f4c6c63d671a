#include "CFileStamp.h"

#include "CBlockHash.h"

#include <QDateTime>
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

bool CFileStamp::sizeChangedOnDisk() const
{
    if (isNull())
        return false;
    const QFileInfo info(m_path);
    return info.exists() && (!info.isFile() || info.size() != m_size);
}

bool CFileStamp::changedOnDisk(const std::function<bool()>& stop) const
{
    if (isNull())
        return false;
    const QFileInfo before(m_path);
    if (!before.exists())
        return false;
    if (!before.isFile() || before.size() != m_size)
        return true;
    // Taken now, before the read: a QFileInfo may ask the disk for its times only when asked.
    const QDateTime modified = before.lastModified();
    const QDateTime statusChanged = before.metadataChangeTime();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    if (CBlockHash::of(&file, stop) != m_hash)
        return true;
    // The bytes read are those of the file opened: a file put in its place meanwhile (another
    // program's save, renamed over it) shows only in the name's times, which the read moved past.
    const QFileInfo after(m_path);
    return !after.isFile() || after.size() != m_size || after.lastModified() != modified
           || after.metadataChangeTime() != statusChanged;
}
