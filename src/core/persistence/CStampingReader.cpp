/*
 * Passes reads through to a file while hashing, in file order, those bytes that extend the part
 * hashed so far. The end of that part is m_hash.size(); reads behind it add nothing, and reads far
 * ahead of it are left for stamp(). A failed hash step sets m_broken, which ends the hashing but
 * lets the reading go on. stamp() works after close(), because the file itself stays open.
 */
#include "CStampingReader.h"

CStampingReader::CStampingReader(const QString& path, bool hash, QObject* parent)
    : QIODevice(parent), m_path(path), m_file(path), m_hashing(hash)
{
}

bool CStampingReader::open(OpenMode mode)
{
    if ((mode & WriteOnly) || !(mode & ReadOnly))
        return false;
    if (!m_file.isOpen()) {
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
        m_opened = CFileMetadata::ofOpen(m_file.handle());
    }
    // The file buffers; a second buffer here would hide the positions read.
    return m_file.seek(0) && QIODevice::open(ReadOnly | Unbuffered);
}

void CStampingReader::close()
{
    QIODevice::close();
}

qint64 CStampingReader::size() const
{
    return m_file.size();
}

bool CStampingReader::seek(qint64 pos)
{
    return QIODevice::seek(pos) && m_file.seek(pos);
}

qint64 CStampingReader::readData(char* data, qint64 maxSize)
{
    const qint64 from = m_file.pos();
    // With 1000 bytes hashed and a read at 1040, the 40 bytes between are hashed first; fill()
    // moves the file, hence the seek back.
    if (m_hashing && !m_broken && from > m_hash.size() && from - m_hash.size() <= maxGap) {
        m_broken = !fill(from);
        if (!m_file.seek(from))
            return -1;
    }
    const qint64 n = m_file.read(data, maxSize);
    if (n > 0 && m_hashing && !m_broken && from <= m_hash.size() && from + n > m_hash.size())
        m_broken = !extend(from, data, n);
    return n;
}

bool CStampingReader::extend(qint64 from, const char* data, qint64 size)
{
    // With 1000 bytes hashed, 100 bytes read from 950 give a skip of 50, so only the last 50 are
    // added.
    const qint64 skip = m_hash.size() - from;
    return m_hash.write(m_hash.size(), data + skip, size - skip);
}

bool CStampingReader::fill(qint64 to, const std::function<bool()>& stop)
{
    if (!m_file.seek(m_hash.size()))
        return false;
    QByteArray buffer(int(qMin<qint64>(to - m_hash.size(), CBlockHash::blockSize)), Qt::Uninitialized);
    while (m_hash.size() < to) {
        if (stop && stop())
            return false;
        const qint64 n = m_file.read(buffer.data(), qMin<qint64>(to - m_hash.size(), buffer.size()));
        if (n <= 0 || !m_hash.write(m_hash.size(), buffer.constData(), n))
            return false;
    }
    return true;
}

CFileStamp CStampingReader::stamp(const std::function<bool()>& stop)
{
    if (!m_hashing || m_broken || !m_opened.isFile() || !m_file.isOpen())
        return CFileStamp();
    // Cleared before the rest is read, so a second call gives a null stamp even if this one was
    // stopped.
    m_hashing = false;
    const qint64 size = m_opened.size();
    // A file that grew since it was opened is read to the size it had then; one that shrank
    // ends the reading early, and is not stamped.
    if (m_hash.size() > size || !fill(size, stop))
        return CFileStamp();
    return CFileStamp::read(m_path, m_hash.result(), m_opened);
}
