#include "CFileStamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

CFileStamp CFileStamp::take(const QString& path)
{
    CFileStamp stamp;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return stamp;
    const QByteArray hash = hashOf(path);
    if (hash.isEmpty())
        return stamp;
    stamp.m_path = path;
    stamp.m_size = info.size();
    stamp.m_modified = info.lastModified();
    stamp.m_hash = hash;
    return stamp;
}

bool CFileStamp::changedOnDisk() const
{
    if (isNull())
        return false;
    const QFileInfo info(m_path);
    if (!info.exists())
        return false;
    if (!info.isFile() || info.size() != m_size)
        return true;
    if (info.lastModified() == m_modified)
        return false;
    // A file that can no longer be read cannot be shown to be the one stamped.
    return hashOf(m_path) != m_hash;
}

QByteArray CFileStamp::hashOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // Tells one save from another, not a forgery from a file: the fast hash will do.
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}
