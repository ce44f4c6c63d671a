#include "CXmlData.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIODevice>
#include <QSaveFile>
#include <QtEndian>
#include <zlib.h>

bool CXmlData::needImportTopBar = false;
bool CXmlData::needImportBottomBar = false;

namespace {

// Inflation runs in pieces of this size, so that an abort is seen within a few milliseconds.
constexpr int kPiece = 256 << 10;
constexpr int kHeaderSize = 4;

enum class Outcome { Ok, Damaged, Aborted };

QString text(const char* source) { return QCoreApplication::translate("CXmlData", source); }

QByteArray fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return QByteArray();
}

// Inflates a zlib stream into exactly `length` bytes. A stream that yields more is refused as
// soon as the next byte appears, so the output never grows past its declared length; one that
// yields less, or whose input ends first, is refused too. `input` gives the next piece of the
// stream, empty at its end.
Outcome inflateExactly(quint32 length, const std::function<QByteArray()>& input,
                       const std::function<bool()>& aborted, QByteArray* out)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return Outcome::Damaged;
    // The buffer grows with what the stream yields, up to the declared length: a header that
    // claims much more than the stream holds costs nothing, and an abort frees little.
    out->resize(int(qMin<qint64>(length, kPiece)));
    QByteArray piece;
    Bytef spare = 0;
    qint64 produced = 0;
    Outcome outcome = Outcome::Damaged;
    while (true) {
        if (aborted && aborted()) {
            outcome = Outcome::Aborted;
            break;
        }
        if (stream.avail_in == 0) {
            piece = input();
            if (piece.isEmpty())
                break; // the input ended inside the stream
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.constData()));
            stream.avail_in = uInt(piece.size());
        }
        if (produced == out->size() && produced < qint64(length))
            out->resize(int(qMin<qint64>(length, qint64(out->size()) * 2)));
        // Once the declared length is reached, one spare byte catches a stream that goes on.
        const bool full = produced == qint64(length);
        stream.next_out = full ? &spare : reinterpret_cast<Bytef*>(out->data()) + produced;
        stream.avail_out = full ? 1u : uInt(qMin<qint64>(kPiece, qint64(out->size()) - produced));
        const uInt room = stream.avail_out;
        const int rc = inflate(&stream, Z_NO_FLUSH);
        produced += room - stream.avail_out;
        if (produced > qint64(length))
            break;
        if (rc == Z_STREAM_END) {
            outcome = produced == qint64(length) ? Outcome::Ok : Outcome::Damaged;
            break;
        }
        if (rc != Z_OK && !(rc == Z_BUF_ERROR && stream.avail_in == 0))
            break;
    }
    inflateEnd(&stream);
    if (outcome != Outcome::Ok)
        *out = QByteArray();
    return outcome;
}

// The length a file form declares; 0 when it is out of bounds.
quint32 declaredLength(const char* header)
{
    const quint32 length = qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(header));
    return length > quint32(CXmlData::maxModelSize) ? 0 : length;
}

QByteArray inflated(quint32 length, const std::function<QByteArray()>& input,
                    const std::function<bool()>& aborted, QString* error)
{
    if (length == 0)
        return fail(error, text("The project model is damaged or too large."));
    QByteArray xml;
    switch (inflateExactly(length, input, aborted, &xml)) {
    case Outcome::Ok:
        return xml;
    case Outcome::Aborted:
        return fail(error, text("Aborted"));
    case Outcome::Damaged:
        break;
    }
    return fail(error, text("The project model is damaged."));
}

// Plain XML: an optional byte order mark and white space, then markup.
QByteArray plainXml(const QByteArray& bytes, QString* error)
{
    int i = 0;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < bytes.size() && (bytes.at(i) == ' ' || bytes.at(i) == '\n' || bytes.at(i) == '\r' || bytes.at(i) == '\t'))
        ++i;
    if (i < bytes.size() && bytes.at(i) == '<') {
        if (bytes.size() > CXmlData::maxModelSize)
            return fail(error, text("The project model is too large."));
        return i == 0 ? bytes : bytes.mid(i); // an XML declaration must come first
    }
    return fail(error, text("The file does not hold a project model."));
}

} // namespace

QByteArray CXmlData::generateFileContentFromXmlContent(const QByteArray& xml, bool encrypt, bool compress)
{
    if (encrypt) {
        qWarning() << "CXmlData: encrypted models are not supported";
        return QByteArray();
    }
    if (!compress)
        return xml;
    // zlib's default level: on a 20,000-item model it compresses in well under half the time
    // of level 9 for a file about a fifth larger; the reader takes any level.
    return magic() + qCompress(xml, 6);
}

QByteArray CXmlData::generateXmlContentFromFileContent(const QByteArray& bytes, QString* error)
{
    if (!bytes.startsWith(magic()))
        return plainXml(bytes, error);
    const int headerAt = magic().size();
    if (bytes.size() < headerAt + kHeaderSize)
        return fail(error, text("The project model is truncated."));
    const int streamAt = headerAt + kHeaderSize;
    bool given = false;
    auto input = [&]() {
        if (given)
            return QByteArray();
        given = true;
        return QByteArray::fromRawData(bytes.constData() + streamAt, bytes.size() - streamAt);
    };
    return inflated(declaredLength(bytes.constData() + headerAt), input, {}, error);
}

QByteArray CXmlData::readXmlContent(QIODevice* device, QString* error, const std::function<bool()>& aborted)
{
    const QByteArray head = device->peek(magic().size() + kHeaderSize);
    if (!head.startsWith(magic())) {
        // Plain XML is read whole, but never past the bound.
        if (!device->isSequential() && device->size() - device->pos() > maxModelSize)
            return fail(error, text("The project model is too large."));
        const QByteArray bytes = device->isSequential() ? device->read(qint64(maxModelSize) + 1) : device->readAll();
        if (bytes.size() > maxModelSize)
            return fail(error, text("The project model is too large."));
        return plainXml(bytes, error);
    }
    if (head.size() < magic().size() + kHeaderSize)
        return fail(error, text("The project model is truncated."));
    device->read(head.size());
    auto input = [device]() { return device->read(kPiece); };
    return inflated(declaredLength(head.constData() + magic().size()), input, aborted, error);
}

bool CXmlData::writeModelFile(const QString& path, const QByteArray& xml, QString* error)
{
    const QByteArray data = generateFileContentFromXmlContent(xml, false, true);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        *error = QCoreApplication::translate("CProject", "The file %1 cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
