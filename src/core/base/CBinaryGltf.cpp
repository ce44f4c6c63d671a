/*
 * Splits a binary glTF container into its JSON and its binary chunk, then writes them out as a
 * text glTF with its buffer and pictures in separate files. The constructor walks the chunks and
 * keeps a copy of the first of each kind. unpack() parses the JSON, writes each embedded piece to
 * disk and changes its JSON entry to name the new file. The ".gltf" itself comes last, after the
 * files it refers to.
 */
#include "CBinaryGltf.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

constexpr quint32 kMagic = 0x46546c67;     // "glTF"
constexpr quint32 kJsonChunk = 0x4e4f534a; // "JSON"
constexpr quint32 kBinaryChunk = 0x004e4942; // "BIN\0"

// Copies with memcpy because the offset need not be aligned for a 32-bit read. Nothing is checked
// here: the caller makes sure that four bytes exist at the offset.
quint32 word(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    std::memcpy(&value, bytes.constData() + at, sizeof value);
    return qFromLittleEndian(value);
}

bool write(const QString& path, const QByteArray& bytes, QString* error)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves an earlier file as it was.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

// A byte count or offset of the JSON as a whole number within `limit`: the JSON writes numbers
// as doubles, and one that is not finite, negative, fractional or too large names no bytes.
bool byteCount(const QJsonValue& value, double fallback, qint64 limit, qint64* count)
{
    // A missing value takes the fallback, and one that is not a number becomes -1 and is refused.
    // A fallback of -1 therefore makes a value required.
    const double number = value.isUndefined() ? fallback : value.toDouble(-1);
    if (!std::isfinite(number) || number < 0 || number > double(limit) || number != std::floor(number))
        return false;
    *count = qint64(number);
    return *count <= limit;
}

} // namespace

CBinaryGltf::CBinaryGltf(const QByteArray& bytes)
{
    // 20 bytes are the 12-byte file header and the 8-byte header of the first chunk.
    if (bytes.size() < 20 || word(bytes, 0) != kMagic || word(bytes, 4) != 2)
        return;
    // The smaller of the declared and the real size, so a cut file is not read past its end and
    // bytes after the declared end are ignored.
    const qint64 total = qMin<qint64>(word(bytes, 8), bytes.size());
    qint64 at = 12;
    while (at + 8 <= total) {
        const qint64 length = word(bytes, int(at));
        const quint32 type = word(bytes, int(at + 4));
        // Leaving here keeps m_valid false, even when the JSON chunk was already read.
        if (at + 8 + length > total)
            return;
        const QByteArray chunk = bytes.mid(int(at + 8), int(length));
        if (at == 12 && type != kJsonChunk)
            return;
        if (type == kJsonChunk && m_json.isEmpty())
            m_json = chunk;
        else if (type == kBinaryChunk && m_binary.isEmpty())
            m_binary = chunk;
        // A JSON chunk of 100 bytes at 12 has its data at 20 to 119, so the next chunk header is
        // at 120.
        at += 8 + length;
    }
    m_valid = !m_json.isEmpty();
}

QString CBinaryGltf::unpack(const QString& folder, const QString& base, QString* error) const
{
    QJsonObject root = QJsonDocument::fromJson(m_json).object();
    if (!m_valid || root.isEmpty()) {
        if (error)
            *error = QStringLiteral("not a binary glTF 2 file");
        return QString();
    }
    const QDir dir(folder);
    // The binary chunk is the first buffer, the one without an address.
    QJsonArray buffers = root.value(QStringLiteral("buffers")).toArray();
    if (!buffers.isEmpty() && !buffers.at(0).toObject().contains(QStringLiteral("uri"))) {
        const QString name = base + QStringLiteral(".bin");
        if (!write(dir.filePath(name), m_binary, error))
            return QString();
        QJsonObject first = buffers.at(0).toObject();
        first.insert(QStringLiteral("uri"), name);
        buffers.replace(0, first);
        root.insert(QStringLiteral("buffers"), buffers);
    }
    const QJsonArray views = root.value(QStringLiteral("bufferViews")).toArray();
    QJsonArray images = root.value(QStringLiteral("images")).toArray();
    for (int i = 0; i < images.size(); ++i) {
        QJsonObject image = images.at(i).toObject();
        if (!image.contains(QStringLiteral("bufferView")))
            continue;
        // A missing or out-of-range index gives an empty object, whose "buffer" reads as -1, so
        // the picture is skipped below.
        const QJsonObject view = views.at(image.value(QStringLiteral("bufferView")).toInt(-1)).toObject();
        qint64 offset = 0;
        qint64 length = 0;
        // The offset must be read first, as the length may only use what is left: in a chunk of
        // 1000 bytes, offset 900 allows at most 100. A picture that fails here keeps its entry
        // unchanged.
        if (view.value(QStringLiteral("buffer")).toInt(-1) != 0
            || !byteCount(view.value(QStringLiteral("byteOffset")), 0, m_binary.size(), &offset)
            || !byteCount(view.value(QStringLiteral("byteLength")), -1, m_binary.size() - offset, &length))
            continue;
        const bool jpeg = image.value(QStringLiteral("mimeType")).toString() == QLatin1String("image/jpeg");
        const QString name = QStringLiteral("%1_%2.%3").arg(base).arg(i).arg(jpeg ? "jpg" : "png");
        if (!write(dir.filePath(name), m_binary.mid(int(offset), int(length)), error))
            return QString();
        // glTF allows an image either a "bufferView" or a "uri", not both.
        image.remove(QStringLiteral("bufferView"));
        image.remove(QStringLiteral("mimeType"));
        image.insert(QStringLiteral("uri"), name);
        images.replace(i, image);
    }
    if (!images.isEmpty())
        root.insert(QStringLiteral("images"), images);
    const QString name = base + QStringLiteral(".gltf");
    if (!write(dir.filePath(name), QJsonDocument(root).toJson(QJsonDocument::Compact), error))
        return QString();
    return name;
}
