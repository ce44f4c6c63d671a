#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// A file as the editor last read or wrote it: its size, modification time and a hash of its
// bytes. A save holds it against the file as it is now, so that what another program (another
// editor on another cache folder) wrote there since is never written over without a question.
class CFileStamp
{
public:
    CFileStamp() = default;
    // The file at `path` as it is now; a file that cannot be read gives a null stamp.
    static CFileStamp take(const QString& path);

    bool isNull() const { return m_path.isEmpty(); }
    QString path() const { return m_path; }

    // Whether the file holds other bytes than when stamped. A file only touched (same bytes, a
    // new time) has not changed, nor has one that is gone: a save writes over nothing there.
    // The hash is read only when the size is the same and the time is not, so that the common
    // save costs no read of its file.
    bool changedOnDisk() const;

private:
    static QByteArray hashOf(const QString& path);

    QString m_path;
    qint64 m_size = -1;
    QDateTime m_modified;
    QByteArray m_hash;
};
