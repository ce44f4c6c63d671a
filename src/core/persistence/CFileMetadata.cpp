/*
 * Turns a stat result into a comparable value, asked by name, by descriptor, or by opening the
 * file first. A query that finds nothing gives the default object, which equals nothing, not even
 * another default one, because equality starts from isSameFile and that needs both files to exist.
 */
#include "CFileMetadata.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

qint64 nanoseconds(const timespec& time)
{
    // The seconds are widened before the multiplication, so a 32-bit time_t cannot overflow it: 2
    // s and 5 ns give 2000000005.
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

} // namespace

CFileMetadata::CFileMetadata(const struct stat& status)
    : m_exists(true), m_isFile(S_ISREG(status.st_mode)), m_size(qint64(status.st_size)),
      m_modifiedNs(nanoseconds(status.st_mtim)), m_statusChangedNs(nanoseconds(status.st_ctim)),
      m_device(quint64(status.st_dev)), m_inode(quint64(status.st_ino))
{
}

CFileMetadata CFileMetadata::of(const QString& path)
{
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return CFileMetadata();
    return CFileMetadata(status);
}

CFileMetadata CFileMetadata::ofOpen(int descriptor)
{
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0)
        return CFileMetadata();
    return CFileMetadata(status);
}

CFileMetadata CFileMetadata::ofOpened(const QString& path, QFile* file)
{
    if (path.isEmpty())
        return CFileMetadata();
    // Without waiting: a pipe in the file's place has no writer.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // A file that is there but may not be opened, as with EACCES, can still be described by stat.
    if (descriptor < 0)
        return errno == ENOENT || errno == ENOTDIR ? CFileMetadata() : of(path);
    const CFileMetadata opened = ofOpen(descriptor);
    // Once this open succeeds, `file` owns the descriptor and closes it, so the close below must
    // be skipped.
    if (file && opened.isFile() && file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return opened;
    ::close(descriptor);
    return opened;
}

bool CFileMetadata::isSameFile(const CFileMetadata& other) const
{
    return m_exists && other.m_exists && m_device == other.m_device && m_inode == other.m_inode;
}

bool CFileMetadata::operator==(const CFileMetadata& other) const
{
    return isSameFile(other) && m_isFile == other.m_isFile && m_size == other.m_size
           && m_modifiedNs == other.m_modifiedNs && m_statusChangedNs == other.m_statusChangedNs;
}
