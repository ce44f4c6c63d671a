#pragma once

#include "CoreExport.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileDevice>
#include <QString>
#include <QVector>

class CBlockHash;

// Writes a ZIP archive of stored (uncompressed) members straight to a file: each member's
// bytes go from the caller's buffer to the file once, with their CRC-32 on the way. A general
// ZIP library copies stored bytes into a buffer of its own, byte by byte, which made that copy
// the largest cost of packing a project. ZIP64 records are written where a size, an offset or
// the number of members needs them, as unzip and QuaZip read them.
//
// Usage: open(), then per member beginMember(), writeData()... , endMember(); then finish().
// The device must be open for writing, seekable and empty; it stays the caller's. With `hash`,
// every byte goes there too, where it lands in the file: the archive's hash comes without a
// second read of it.
class QUILLORA_CORE_EXPORT CStoredZipWriter
{
public:
    explicit CStoredZipWriter(QFileDevice* device, CBlockHash* hash = nullptr);

    // `name` with "/" separators, stored as UTF-8; `expectedSize` chooses the ZIP64 form of the
    // member's local header when the member may not fit the plain one.
    bool beginMember(const QString& name, const QDateTime& modified, QFileDevice::Permissions permissions,
                     qint64 expectedSize);
    bool writeData(const char* data, qint64 size);
    bool endMember();
    // The central directory and the end records.
    bool finish();

private:
    struct Entry
    {
        QByteArray name;
        quint16 dosTime = 0;
        quint16 dosDate = 0;
        quint32 crc = 0;
        quint64 size = 0;
        quint64 offset = 0;
        quint32 externalAttributes = 0;
        bool localZip64 = false;
    };

    bool put(const QByteArray& bytes);
    // Writes `bytes` again at `offset`, before the end.
    bool patch(qint64 offset, const QByteArray& bytes);

    QFileDevice* m_device;
    CBlockHash* m_hash;
    QVector<Entry> m_entries;
    quint64 m_position = 0;
    bool m_inMember = false;
};
