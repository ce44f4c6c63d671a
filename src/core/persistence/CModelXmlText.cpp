#include "CModelXmlText.h"

#include <QByteArray>

bool CModelXmlText::isSafe(const QString& text, bool elementText)
{
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const ushort c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
                ++i;
                continue;
            }
            return false;
        }
        if (QChar::isLowSurrogate(c))
            return false;
        if (c == 0x9 || c == 0xA)
            continue;
        if (c == 0xD) {
            if (elementText)
                return false;
            continue;
        }
        if (c < 0x20 || c == 0xFFFE || c == 0xFFFF)
            return false;
    }
    return true;
}

QString CModelXmlText::encode(const QString& text)
{
    // A lone surrogate has no UTF-8 form; keep its code unit so that nothing is lost.
    QByteArray bytes;
    bytes.reserve(text.size() * 3);
    for (int i = 0; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            bytes += text.mid(i, 2).toUtf8();
            ++i;
        } else if (QChar::isSurrogate(c)) {
            // CESU-style three-byte form of the single surrogate code unit.
            bytes += char(0xE0 | (c >> 12));
            bytes += char(0x80 | ((c >> 6) & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        } else {
            bytes += QString(QChar(c)).toUtf8();
        }
    }
    return QString::fromLatin1(bytes.toBase64());
}

QString CModelXmlText::decode(const QString& base64)
{
    const QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    QString text;
    text.reserve(bytes.size());
    int i = 0;
    while (i < bytes.size()) {
        const uchar b = uchar(bytes.at(i));
        // Three-byte sequences are decoded by hand so that a single surrogate survives.
        if ((b & 0xF0) == 0xE0 && i + 2 < bytes.size()) {
            const ushort c = ushort(((b & 0x0F) << 12) | ((uchar(bytes.at(i + 1)) & 0x3F) << 6)
                                    | (uchar(bytes.at(i + 2)) & 0x3F));
            text.append(QChar(c));
            i += 3;
            continue;
        }
        int length = 1;
        if ((b & 0xE0) == 0xC0)
            length = 2;
        else if ((b & 0xF8) == 0xF0)
            length = 4;
        text += QString::fromUtf8(bytes.mid(i, length));
        i += length;
    }
    return text;
}
