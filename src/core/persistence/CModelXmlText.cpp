/*
 * Turns text into the forms the model's XML stores. escape() checks and converts to UTF-8 in one
 * pass and must refuse just what isSafe() refuses: a lone half of a surrogate pair, a character
 * outside the XML range, CR in element text. encode() takes such texts too and decode() gives them
 * back, both treating a lone surrogate as a three-byte sequence of its own.
 */
#include "CModelXmlText.h"

#include <QByteArray>

namespace {

// Characters outside the XML 1.0 character range (tab, LF and CR aside).
inline bool isForbidden(ushort c) { return (c < 0x20 && c != 0x9 && c != 0xA && c != 0xD) || c >= 0xFFFE; }

} // namespace

bool CModelXmlText::isSafe(QStringView text, bool elementText)
{
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const ushort c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
                ++i;
                continue;
            }
            return false;
        }
        if (QChar::isLowSurrogate(c) || isForbidden(c) || (c == 0xD && elementText))
            return false;
    }
    return true;
}

// Bytes written before a refusal stay at `out`, so the caller must disregard them, as
// CModelXmlOutput does by setting its end back.
char* CModelXmlText::escape(QStringView text, bool elementText, char* out)
{
    const QChar* chars = text.data();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const ushort c = chars[i].unicode();
        if (c >= 0x80) {
            if (c < 0x800) {
                *out++ = char(0xC0 | (c >> 6));
                *out++ = char(0x80 | (c & 0x3F));
            } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(chars[i + 1].unicode())) {
                // The pair D83D DE00 gives 1F600 and the bytes F0 9F 98 80; ++i takes in the low
                // half. Two code units make four bytes here, well within maxEscapedSize for each.
                const uint code = QChar::surrogateToUcs4(c, chars[++i].unicode());
                *out++ = char(0xF0 | (code >> 18));
                *out++ = char(0x80 | ((code >> 12) & 0x3F));
                *out++ = char(0x80 | ((code >> 6) & 0x3F));
                *out++ = char(0x80 | (code & 0x3F));
            } else if (QChar::isSurrogate(c) || c >= 0xFFFE) {
                return nullptr;
            } else {
                *out++ = char(0xE0 | (c >> 12));
                *out++ = char(0x80 | ((c >> 6) & 0x3F));
                *out++ = char(0x80 | (c & 0x3F));
            }
            continue;
        }
        const char* reference = nullptr;
        switch (c) {
        case '<':
            reference = "&lt;";
            break;
        case '>':
            reference = "&gt;";
            break;
        case '&':
            reference = "&amp;";
            break;
        case '"':
            reference = "&quot;";
            break;
        case '\t':
            // A reader turns a literal tab or line break in an attribute value into a blank; only
            // a reference keeps it. Element text keeps both as they are.
            reference = elementText ? nullptr : "&#9;";
            break;
        case '\n':
            reference = elementText ? nullptr : "&#10;";
            break;
        case '\r':
            if (elementText)
                return nullptr;
            reference = "&#13;";
            break;
        default:
            if (c < 0x20)
                return nullptr;
            break;
        }
        if (!reference) {
            *out++ = char(c);
            continue;
        }
        while (*reference)
            *out++ = *reference++;
    }
    return out;
}

QString CModelXmlText::encode(const QString& text)
{
    // A lone surrogate has no UTF-8 form; keep its code unit so that nothing is lost.
    QByteArray bytes;
    // Three bytes are the most that one code unit takes.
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
            // ED A0 80 gives back the lone surrogate D800, which QString::fromUtf8() would
            // replace. Ordinary characters of this length take the same way: E2 82 AC gives 20AC.
            const ushort c = ushort(((b & 0x0F) << 12) | ((uchar(bytes.at(i + 1)) & 0x3F) << 6)
                                    | (uchar(bytes.at(i + 2)) & 0x3F));
            text.append(QChar(c));
            i += 3;
            continue;
        }
        // A lead byte from C0 to DF starts two bytes, one from F0 to F7 four. Any other byte that
        // gets here goes alone, so `i` moves on in damaged input too, and mid() gives just what is
        // left at the end.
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
