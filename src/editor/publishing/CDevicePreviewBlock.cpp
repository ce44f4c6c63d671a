/*
 * Writes and reads length-prefixed strings for a byte stream. Received data may be appended to a
 * buffer and take() called until it stops returning Complete.
 */
#include "CDevicePreviewBlock.h"

#include <QDataStream>
#include <QtEndian>

QByteArray CDevicePreviewBlock::encode(const QString& text)
{
    QByteArray block;
    QDataStream out(&block, QIODevice::WriteOnly);
    // Reserves the length, which is known only after the text is written. "Hi" gives 4 count bytes
    // and 4 text bytes, so 8 is written over the 0.
    out << quint16(0) << text;
    out.device()->seek(0);
    out << quint16(block.size() - int(sizeof(quint16)));
    return block;
}

CDevicePreviewBlock::Result CDevicePreviewBlock::take(QByteArray& buffer, QString* text)
{
    if (buffer.size() < int(sizeof(quint16)))
        return Incomplete;
    const int length = qFromBigEndian<quint16>(buffer.constData());
    if (length > maximumSize || length < int(sizeof(quint32)))
        return Invalid;
    if (buffer.size() < int(sizeof(quint16)) + length)
        return Incomplete;
    // The string is parsed from the block alone, so an inner count that disagrees with the
    // block's length cannot reach into the next block.
    const char* body = buffer.constData() + sizeof(quint16);
    const quint32 count = qFromBigEndian<quint32>(body);
    // QDataStream writes this count for a null string, with no text after it.
    if (count == 0xffffffffu) {
        if (length != int(sizeof(quint32)))
            return Invalid;
        *text = QString();
    } else {
        // UTF-16 needs an even count: length 8 requires count 4, giving two characters.
        if (count % 2 != 0 || count + sizeof(quint32) != quint32(length))
            return Invalid;
        QString decoded(int(count / 2), Qt::Uninitialized);
        const char* chars = body + sizeof(quint32);
        for (int i = 0; i < decoded.size(); ++i)
            decoded[i] = QChar(qFromBigEndian<quint16>(chars + 2 * i));
        *text = decoded;
    }
    buffer.remove(0, int(sizeof(quint16)) + length);
    return Complete;
}
