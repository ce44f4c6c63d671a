#pragma once

#include "CoreExport.h"

#include <QByteArray>
#include <QFuture>
#include <QMap>
#include <QQueue>
#include <QVector>

#include <functional>

class QIODevice;

// The hash of a file's bytes that can be made while the file is written, also when the writer
// goes back to fill in a few bytes it could not know before (a ZIP header's CRC): the MD5 of
// the MD5s of its blocks of `blockSize` bytes. Blocks the writer may still go back to are kept
// in memory until it says it is done with them; all others are hashed as soon as they are full.
// The same hash comes from reading the file with of(), so that a file can be held against it.
// The digests of full blocks are made on threads of their own, a few blocks behind the writer at
// most: a writer that waits for its disk does not wait for the hash as well.
class QUILLORA_CORE_EXPORT CBlockHash
{
public:
    static constexpr qint64 blockSize = qint64(1) << 20;

    // `size` bytes written at `offset`, which is not past the end written so far. Bytes before
    // that end may only be written again inside blocks kept with keep(). False when they are not.
    bool write(qint64 offset, const char* data, qint64 size);
    // The bytes from `from` to `to` may be written again until release().
    void keep(qint64 from, qint64 to);
    void release();
    // The bytes written so far.
    qint64 size() const { return m_end; }
    // The hash of everything written; nothing may be written after it.
    QByteArray result();

    // The hash of what `device` reads from where it stands to its end; empty when it cannot be
    // read, or when `stop` says so between two blocks.
    static QByteArray of(QIODevice* device, const std::function<bool()>& stop = {});

private:
    bool kept(qint64 block) const;
    void close(qint64 block);

    QMap<qint64, QByteArray> m_open; // blocks not hashed yet, by number
    QVector<QFuture<QByteArray>> m_digests; // blocks closed, by number
    QQueue<qint64> m_hashing;               // blocks whose digest may still be on its way
    qint64 m_end = 0;
    qint64 m_keepFrom = -1;
    qint64 m_keepTo = -1;
};
