#pragma once

// Generators of hostile project models and packages: small code instead of checked-in blobs.

#include "CXmlData.h"
#include "Sanitized.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QtEndian>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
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

// A file form that declares `declared` bytes of XML and whose stream inflates to `mebibytes`
// MiB of zero bytes. After a full flush deflate starts afresh, so every further MiB compresses
// to the same bytes: the stream is built by repetition in milliseconds.
inline QByteArray zeroBomb(quint32 declared, int mebibytes)
{
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const QByteArray zeros(1 << 20, '\0');
    auto piece = [&] {
        QByteArray out;
        char buffer[1 << 14];
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        stream.avail_in = uInt(zeros.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, Z_FULL_FLUSH);
            out.append(buffer, int(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
        return out;
    };
    const QByteArray first = piece(); // with the zlib header
    const QByteArray next = piece();
    deflateEnd(&stream);
    const quint32 length = qToBigEndian(declared);
    QByteArray file = CXmlData::magic() + QByteArray(reinterpret_cast<const char*>(&length), 4) + first;
    file += next.repeated(mebibytes - 1);
    file += QByteArray("\x03\x00", 2); // an empty final block
    // Adler-32 of zero bytes: the low sum stays 1, the high one counts the bytes.
    const quint32 adler = qToBigEndian(quint32(((qint64(mebibytes) << 20) % 65521) << 16 | 1));
    file += QByteArray(reinterpret_cast<const char*>(&adler), 4);
    return file;
}

// A sound file form whose header states more bytes than its stream holds.
inline QByteArray shortStream()
{
    QByteArray file = CXmlData::generateFileContentFromXmlContent(emptyPages(3), false, true);
    const int at = CXmlData::magic().size();
    const quint32 longer = qToBigEndian(qFromBigEndian<quint32>(file.constData() + at) + 100);
    return file.replace(at, 4, reinterpret_cast<const char*>(&longer), 4);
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
