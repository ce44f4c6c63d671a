/*
 * Writes a ZIP archive front to back, going back only to complete a member's local header once its
 * CRC and size are known. m_position is the archive's end and the offset of whatever comes next;
 * the device's own position must match it whenever bytes are appended. Each member leaves an
 * Entry, from which finish() builds the central directory. A false result from a write leaves the
 * archive incomplete, so the caller has to give it up.
 */
#include "CStoredZipWriter.h"

#include "CBlockHash.h"

#include <QtEndian>
#include <zlib.h>

namespace {

constexpr quint32 kLocalHeader = 0x04034b50;
constexpr quint32 kCentralHeader = 0x02014b50;
constexpr quint32 kZip64End = 0x06064b50;
constexpr quint32 kZip64Locator = 0x07064b50;
constexpr quint32 kEnd = 0x06054b50;
constexpr quint16 kUtf8Names = 0x0800;
constexpr quint16 kZip64Extra = 0x0001;
constexpr quint16 kVersionPlain = 20;
constexpr quint16 kVersionZip64 = 45;
// Made on Unix: readers take the permissions from the high half of the external attributes.
constexpr quint16 kMadeBy = (3 << 8) | kVersionZip64;
constexpr quint64 kMax32 = 0xffffffffu;
constexpr quint64 kMax16 = 0xffffu;
// A member expected at this size or more gets the ZIP64 form of the local header, whose sizes
// cannot overflow; below it the plain form, which every reader takes.
constexpr qint64 kLocalZip64From = qint64(1) << 31;
// Where the CRC stands in a local header, and the extra field after the fixed part.
constexpr qint64 kLocalCrcAt = 14;
constexpr qint64 kLocalFixedSize = 30;

// Builds header records field by field in ZIP's little-endian order, whatever the machine's own.
// Values are cut to the field's width without a check, so callers cap or test them first.
class Bytes
{
public:
    Bytes& u16(quint64 value)
    {
        uchar raw[2];
        qToLittleEndian(quint16(value), raw);
        m_bytes.append(reinterpret_cast<const char*>(raw), 2);
        return *this;
    }
    Bytes& u32(quint64 value)
    {
        uchar raw[4];
        qToLittleEndian(quint32(value), raw);
        m_bytes.append(reinterpret_cast<const char*>(raw), 4);
        return *this;
    }
    Bytes& u64(quint64 value)
    {
        uchar raw[8];
        qToLittleEndian(quint64(value), raw);
        m_bytes.append(reinterpret_cast<const char*>(raw), 8);
        return *this;
    }
    Bytes& raw(const QByteArray& bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The MS-DOS time and date of a ZIP header, in local time; before 1980 is 1980.
void dosTime(const QDateTime& when, quint16* time, quint16* date)
{
    // An invalid time becomes the current one. The year has 7 bits counted from 1980, hence the
    // cap at 2107, and seconds are kept in steps of two: 13:45:31 packs to 26624 + 1440 + 15 =
    // 28079 and reads back as 13:45:30.
    const QDateTime local = when.isValid() ? when.toLocalTime() : QDateTime::currentDateTime();
    const QDate d = local.date();
    const QTime t = local.time();
    if (d.year() < 1980) {
        *date = (1 << 5) | 1;
        *time = 0;
        return;
    }
    *date = quint16(((qMin(d.year(), 2107) - 1980) << 9) | (d.month() << 5) | d.day());
    *time = quint16((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2));
}

// Qt keeps each class of permission in its own hex digit, owner highest and others lowest; the
// digit for the current user is left out. 0x6644 gives 0644, with the file type 0100644.
quint32 unixMode(QFileDevice::Permissions permissions)
{
    const uint p = uint(permissions);
    const uint mode = (((p >> 12) & 7) << 6) | (((p >> 4) & 7) << 3) | (p & 7);
    return 0100000 | mode; // a regular file
}

} // namespace

CStoredZipWriter::CStoredZipWriter(QFileDevice* device, CBlockHash* hash) : m_device(device), m_hash(hash) {}

bool CStoredZipWriter::put(const QByteArray& bytes)
{
    if (m_device->write(bytes) != bytes.size())
        return false;
    if (m_hash && !m_hash->write(qint64(m_position), bytes.constData(), bytes.size()))
        return false;
    m_position += quint64(bytes.size());
    return true;
}

// Leaves the device just after the patched bytes and m_position unchanged; endMember() seeks back
// to the end once its patches are done.
bool CStoredZipWriter::patch(qint64 offset, const QByteArray& bytes)
{
    if (!m_device->seek(offset) || m_device->write(bytes) != bytes.size())
        return false;
    return !m_hash || m_hash->write(offset, bytes.constData(), bytes.size());
}

bool CStoredZipWriter::beginMember(const QString& name, const QDateTime& modified,
                                   QFileDevice::Permissions permissions, qint64 expectedSize)
{
    if (m_inMember)
        return false;
    Entry entry;
    entry.name = name.toUtf8();
    // The header's length field has 16 bits, so the limit counts UTF-8 bytes, not characters.
    if (entry.name.size() > int(kMax16))
        return false;
    dosTime(modified, &entry.dosTime, &entry.dosDate);
    entry.offset = m_position;
    entry.externalAttributes = unixMode(permissions) << 16;
    entry.localZip64 = expectedSize >= kLocalZip64From;
    Bytes header;
    header.u32(kLocalHeader)
        .u16(entry.localZip64 ? kVersionZip64 : kVersionPlain)
        .u16(kUtf8Names)
        .u16(0) // stored
        .u16(entry.dosTime)
        .u16(entry.dosDate)
        .u32(0) // CRC, sizes: filled in when the member ends
        .u32(entry.localZip64 ? kMax32 : 0)
        .u32(entry.localZip64 ? kMax32 : 0)
        .u16(quint64(entry.name.size()))
        .u16(entry.localZip64 ? 20 : 0)
        .raw(entry.name);
    // The tag, the length and two 8-byte sizes make the 20 bytes announced above. The sizes are
    // zero until endMember() patches them; the fixed part holds 0xffffffff to send readers here.
    if (entry.localZip64)
        header.u16(kZip64Extra).u16(16).u64(0).u64(0);
    // The header is written again when the member ends.
    if (m_hash)
        m_hash->keep(qint64(m_position), qint64(m_position) + header.bytes().size());
    if (!put(header.bytes()))
        return false;
    // Added only once the header is written, so a member whose header failed does not reach the
    // directory.
    m_entries.append(entry);
    m_inMember = true;
    return true;
}

bool CStoredZipWriter::writeData(const char* data, qint64 size)
{
    if (!m_inMember || size < 0)
        return false;
    Entry& entry = m_entries.last();
    // The CRC runs on from call to call, so a member may arrive in pieces of any size.
    entry.crc = quint32(crc32_z(entry.crc, reinterpret_cast<const Bytef*>(data), z_size_t(size)));
    if (size > 0 && m_device->write(data, size) != size)
        return false;
    if (m_hash && !m_hash->write(qint64(m_position), data, size))
        return false;
    entry.size += quint64(size);
    m_position += quint64(size);
    return true;
}

bool CStoredZipWriter::endMember()
{
    if (!m_inMember)
        return false;
    m_inMember = false;
    const Entry& entry = m_entries.last();
    // A plain local header cannot state a member that grew past its bound while it was read.
    if (!entry.localZip64 && entry.size >= kMax32)
        return false;
    // CRC and both sizes stand side by side in the header, so the plain form needs one patch of 12
    // bytes. The ZIP64 form gets only its CRC here and keeps the 0xffffffff markers in the size
    // fields.
    Bytes fields;
    fields.u32(entry.crc);
    if (!entry.localZip64)
        fields.u32(entry.size).u32(entry.size);
    if (!patch(qint64(entry.offset) + kLocalCrcAt, fields.bytes()))
        return false;
    if (entry.localZip64) {
        Bytes sizes;
        sizes.u64(entry.size).u64(entry.size);
        // The 4 skips the extra field's tag and length. For a 10-byte name the sizes start 44
        // bytes into the header.
        if (!patch(qint64(entry.offset) + kLocalFixedSize + entry.name.size() + 4, sizes.bytes()))
            return false;
    }
    if (m_hash)
        m_hash->release();
    return m_device->seek(qint64(m_position));
}

bool CStoredZipWriter::finish()
{
    if (m_inMember)
        return false;
    const quint64 directoryOffset = m_position;
    Bytes directory;
    for (const Entry& entry : qAsConst(m_entries)) {
        // 0xffffffff itself marks a value moved to the extra field, so a size or offset equal to
        // it must move too. Only the moved values are written, sizes before offset: a 5 GiB member
        // at offset 100 gets 16 bytes of extra data, stated as 20 with tag and length, and keeps
        // its offset in the fixed part.
        const bool bigSize = entry.size >= kMax32;
        const bool bigOffset = entry.offset >= kMax32;
        Bytes extra;
        if (bigSize)
            extra.u64(entry.size).u64(entry.size);
        if (bigOffset)
            extra.u64(entry.offset);
        const int extraSize = extra.bytes().size();
        directory.u32(kCentralHeader)
            .u16(kMadeBy)
            .u16(bigSize || bigOffset || entry.localZip64 ? kVersionZip64 : kVersionPlain)
            .u16(kUtf8Names)
            .u16(0)
            .u16(entry.dosTime)
            .u16(entry.dosDate)
            .u32(entry.crc)
            .u32(bigSize ? kMax32 : entry.size)
            .u32(bigSize ? kMax32 : entry.size)
            .u16(quint64(entry.name.size()))
            .u16(extraSize > 0 ? quint64(extraSize) + 4 : 0)
            .u16(0) // comment
            .u16(0) // disk
            .u16(0) // internal attributes
            .u32(entry.externalAttributes)
            .u32(bigOffset ? kMax32 : entry.offset)
            .raw(entry.name);
        if (extraSize > 0)
            directory.u16(kZip64Extra).u16(quint64(extraSize)).raw(extra.bytes());
    }
    const quint64 count = quint64(m_entries.size());
    const quint64 directorySize = quint64(directory.bytes().size());
    if (!put(directory.bytes()))
        return false;
    // Decided by the archive's totals alone; one large member at a low offset needs no ZIP64 end
    // record.
    const bool zip64 = count >= kMax16 || directorySize >= kMax32 || directoryOffset >= kMax32;
    Bytes end;
    if (zip64) {
        // Taken before anything of the end is written: the locator must point to the ZIP64 record,
        // which follows the directory directly.
        const quint64 recordOffset = m_position;
        // The 44 counts the record's bytes after this length field: 2 + 2 + 4 + 4 and four times
        // 8.
        end.u32(kZip64End)
            .u64(44)
            .u16(kMadeBy)
            .u16(kVersionZip64)
            .u32(0)
            .u32(0)
            .u64(count)
            .u64(count)
            .u64(directorySize)
            .u64(directoryOffset);
        end.u32(kZip64Locator).u32(0).u64(recordOffset).u32(1);
    }
    // Written in both cases. Capped values send readers to the ZIP64 record: 70000 members appear
    // here as 65535.
    end.u32(kEnd)
        .u16(0)
        .u16(0)
        .u16(qMin(count, kMax16))
        .u16(qMin(count, kMax16))
        .u32(qMin(directorySize, kMax32))
        .u32(qMin(directoryOffset, kMax32))
        .u16(0);
    return put(end.bytes());
}
