#pragma once

// Generators of hostile project models and packages: small code instead of checked-in blobs.

#include "CXmlData.h"
#include "Sanitized.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QRandomGenerator>
#include <QString>
#include <QtEndian>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <functional>
#include <zlib.h>

namespace HostileModels {

using TestHelpers::sanitized;

inline QByteArray wrap(const QByteArray& inside)
{
    return "<quillora format=\"17\" version=\"2.2.0124.21\" topBar=\"0\" bottomBar=\"0\">"
           "<object kind=\"magazine\" id=\"1\"><p n=\"title\">Hostile</p>"
           + inside + "</object></quillora>";
}

// `levels` objects nested in each other below the project object: pages in pages, or one page
// holding groups in groups.
inline QByteArray nestedObjects(int levels, bool pages)
{
    const QByteArray open = pages ? "<object kind=\"page\">" : "<object kind=\"group\">";
    QByteArray inside = "<object kind=\"page\">";
    inside.reserve(levels * (open.size() + 9));
    for (int i = 1; i < levels; ++i)
        inside += open;
    for (int i = 0; i < levels; ++i)
        inside += "</object>";
    return wrap(inside);
}

inline QByteArray emptyPages(int count)
{
    QByteArray inside;
    for (int i = 0; i < count; ++i)
        inside += "<object kind=\"page\"/>";
    return wrap(inside);
}

// Elements the reader does not know, nested `levels` deep inside the project object.
inline QByteArray deepUnknownElements(int levels)
{
    return wrap(QByteArray("<x>").repeated(levels) + QByteArray("</x>").repeated(levels));
}

// A file form that declares `declared` bytes of XML and whose stream inflates to `prefix`
// followed by `mebibytes` MiB of `fill` bytes. After a full flush deflate starts afresh, so every
// further MiB compresses to the same bytes: the stream is built by repetition in milliseconds.
inline QByteArray fillBomb(quint32 declared, const QByteArray& prefix, char fill, int mebibytes)
{
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const QByteArray mebibyte(1 << 20, fill);
    auto piece = [&](const QByteArray& in) {
        QByteArray out;
        char buffer[1 << 14];
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        stream.avail_in = uInt(in.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, Z_FULL_FLUSH);
            out.append(buffer, int(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
        return out;
    };
    const QByteArray first = piece(prefix + mebibyte); // with the zlib header
    const QByteArray next = piece(mebibyte);
    deflateEnd(&stream);
    const quint32 length = qToBigEndian(declared);
    QByteArray file = CXmlData::magic() + QByteArray(reinterpret_cast<const char*>(&length), 4) + first;
    file += next.repeated(mebibytes - 1);
    file += QByteArray("\x03\x00", 2); // an empty final block
    uLong adler = adler32(adler32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(prefix.constData()),
                          uInt(prefix.size()));
    const uLong adlerOfMebibyte =
        adler32(adler32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(mebibyte.constData()), uInt(mebibyte.size()));
    for (int i = 0; i < mebibytes; ++i)
        adler = adler32_combine(adler, adlerOfMebibyte, z_off_t(mebibyte.size()));
    const quint32 check = qToBigEndian(quint32(adler));
    file += QByteArray(reinterpret_cast<const char*>(&check), 4);
    return file;
}

inline QByteArray zeroBomb(quint32 declared, int mebibytes) { return fillBomb(declared, QByteArray(), '\0', mebibytes); }

// A model whose project object goes on with `mebibytes` MiB of blanks, then ends: XML that reads
// slowly to its end, where it is cut short.
inline QByteArray blankModel(int mebibytes)
{
    const QByteArray head = "<quillora format=\"17\"><object kind=\"magazine\" id=\"1\">";
    return fillBomb(quint32(head.size() + (qint64(mebibytes) << 20)), head, ' ', mebibytes);
}

// A sound file form whose header states more bytes than its stream holds.
inline QByteArray shortStream()
{
    QByteArray file = CXmlData::generateFileContentFromXmlContent(emptyPages(3), false, true);
    const int at = CXmlData::magic().size();
    const quint32 longer = qToBigEndian(qFromBigEndian<quint32>(file.constData() + at) + 100);
    return file.replace(at, 4, reinterpret_cast<const char*>(&longer), 4);
}

inline QByteArray lengthHeader(quint32 length)
{
    const quint32 big = qToBigEndian(length);
    return QByteArray(reinterpret_cast<const char*>(&big), 4);
}

// A file form declaring 512 MiB whose stream is 1 MiB of random bytes.
inline QByteArray randomStream()
{
    QRandomGenerator random(17);
    QByteArray bytes(1 << 20, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return CXmlData::magic() + lengthHeader(quint32(CXmlData::maxModelSize)) + bytes;
}

// A sound file form of plain text, no markup.
inline QByteArray textStream()
{
    return CXmlData::magic() + qCompress(QByteArray("This is no markup at all. ").repeated(20 << 10));
}

// A sound file form of a small model, changed by `change`.
inline QByteArray changedModel(const std::function<void(QByteArray*)>& change)
{
    QByteArray file = CXmlData::generateFileContentFromXmlContent(emptyPages(2000), false, true);
    change(&file);
    return file;
}

inline QByteArray cutStream()
{
    return changedModel([](QByteArray* file) { file->chop(file->size() / 2); });
}

// A package (stored members) holding the given members.
inline bool writePackage(const QString& path, const QList<QPair<QString, QByteArray>>& members)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto& member : members) {
        QuaZipFile out(&zip);
        if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(member.first), nullptr, 0, 0, 0)
            || out.write(member.second) != member.second.size())
            return false;
        out.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

} // namespace HostileModels
