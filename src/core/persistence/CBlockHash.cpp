#include "CBlockHash.h"

#include <QCryptographicHash>
#include <QIODevice>
#include <QThreadPool>
#include <QtConcurrent>

#include <cstring>

namespace {

QByteArray blockDigest(const QByteArray& bytes)
{
    // Tells one save from another, not a forgery from a file: the fast hash will do.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

// Blocks closed whose digest a writer does not wait for yet: their bytes wait in memory.
constexpr int kBlocksInFlight = 8;

// Two threads keep pace with a disk that writes a gigabyte a second.
QThreadPool* hashingPool()
{
    static QThreadPool pool;
    static const bool sized = (pool.setMaxThreadCount(2), true);
    Q_UNUSED(sized)
    return &pool;
}

QByteArray digestOfDigests(const QVector<QByteArray>& digests)
{
    QCryptographicHash all(QCryptographicHash::Md5);
    for (const QByteArray& digest : digests)
        all.addData(digest);
    return all.result();
}

} // namespace

bool CBlockHash::write(qint64 offset, const char* data, qint64 size)
{
    if (offset < 0 || offset > m_end || size < 0)
        return false;
    while (size > 0) {
        const qint64 block = offset / blockSize;
        const qint64 within = offset % blockSize;
        const qint64 n = qMin(size, blockSize - within);
        // Bytes already written are written again only where the block is still open.
        if (offset < m_end && !m_open.contains(block))
            return false;
        QByteArray& bytes = m_open[block];
        if (bytes.size() < within + n)
            bytes.resize(int(within + n));
        std::memcpy(bytes.data() + within, data, size_t(n));
        offset += n;
        data += n;
        size -= n;
        m_end = qMax(m_end, offset);
        if (bytes.size() == blockSize && !kept(block))
            close(block);
    }
    return true;
}

void CBlockHash::keep(qint64 from, qint64 to)
{
    m_keepFrom = from;
    m_keepTo = to;
}

void CBlockHash::release()
{
    m_keepFrom = m_keepTo = -1;
    const QList<qint64> blocks = m_open.keys();
    for (qint64 block : blocks) {
        if (m_open.value(block).size() == blockSize)
            close(block);
    }
}

QByteArray CBlockHash::result()
{
    m_keepFrom = m_keepTo = -1;
    const QList<qint64> blocks = m_open.keys();
    for (qint64 block : blocks)
        close(block);
    QVector<QByteArray> digests;
    digests.reserve(m_digests.size());
    for (const QFuture<QByteArray>& digest : qAsConst(m_digests))
        digests.append(digest.result());
    m_hashing.clear();
    return digestOfDigests(digests);
}

QByteArray CBlockHash::of(QIODevice* device, const std::function<bool()>& stop)
{
    QVector<QByteArray> digests;
    QByteArray block(int(blockSize), Qt::Uninitialized);
    while (true) {
        if (stop && stop())
            return QByteArray();
        // A read may give less than asked before the end: a block is full unless the end came.
        qint64 filled = 0;
        while (filled < blockSize) {
            const qint64 n = device->read(block.data() + filled, blockSize - filled);
            if (n < 0)
                return QByteArray();
            if (n == 0)
                break;
            filled += n;
        }
        if (filled == 0)
            break;
        digests.append(blockDigest(QByteArray::fromRawData(block.constData(), int(filled))));
        if (filled < blockSize)
            break;
    }
    return digestOfDigests(digests);
}

bool CBlockHash::kept(qint64 block) const
{
    return m_keepFrom >= 0 && m_keepTo > m_keepFrom && block >= m_keepFrom / blockSize
           && block <= (m_keepTo - 1) / blockSize;
}

void CBlockHash::close(qint64 block)
{
    if (m_digests.size() <= block)
        m_digests.resize(int(block + 1));
    while (m_hashing.size() >= kBlocksInFlight)
        m_digests[int(m_hashing.dequeue())].waitForFinished();
    m_digests[int(block)] = QtConcurrent::run(hashingPool(), blockDigest, m_open.take(block));
    m_hashing.enqueue(block);
}
