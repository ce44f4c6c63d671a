/*
 * Builds an indented XML document by appending to one byte array kept larger than the text; m_used
 * marks where the text ends, so a write is undone by setting it back. A start tag stays open after
 * startElement() so that attributes can follow, and the next element, text or end tag closes it.
 * m_open holds the names still to be closed, and flags about what was written last decide where
 * line breaks go.
 */
#include "CModelXmlOutput.h"

#include "CModelXmlText.h"

#include <limits>

CModelXmlOutput::CModelXmlOutput(int reserve)
{
    if (reserve > 0)
        m_out.resize(reserve);
}

// Called by space() when the room left is too small. The array at least doubles, so that many
// small appends stay cheap: a full one of 100000 bytes asked for 10 more becomes 200000, an empty
// one 65546.
void CModelXmlOutput::grow(qsizetype bytes)
{
    constexpr qsizetype limit = std::numeric_limits<int>::max() - 64 * 1024;
    if (m_used + bytes > limit) {
        // More than one byte array holds: the output is given up (take() gives nothing), and
        // writing goes on over the same room, so that no caller needs to check.
        m_lossy = m_overflow = true;
        m_used = 0;
        if (m_out.size() >= bytes)
            return;
    }
    const qsizetype needed = m_used + bytes;
    m_out.resize(int(qMin(limit, qMax(needed + 64 * 1024, qsizetype(m_out.size()) * 2))));
}

QByteArray CModelXmlOutput::take()
{
    if (m_overflow)
        m_used = 0;
    m_out.resize(m_used);
    // Room well beyond the text (a low size hint grew the buffer) is given back.
    if (m_out.capacity() - m_used > m_used / 8)
        m_out.squeeze();
    QByteArray out;
    out.swap(m_out);
    m_used = 0;
    return out;
}

void CModelXmlOutput::indent(int depth)
{
    static const char line[] = "\n                                                                ";
    // The size also counts the line break and the terminating zero. An indent deeper than the
    // array goes on in the loop, from line + 1 so that the break is not repeated.
    constexpr int spaces = int(sizeof(line)) - 2;
    int indent = 4 * depth;
    append(line, 1 + qMin(indent, spaces));
    for (indent -= spaces; indent > 0; indent -= spaces)
        append(line + 1, qMin(indent, spaces));
}

bool CModelXmlOutput::isPlain(QLatin1String text)
{
    for (const char c : text) {
        if (uchar(c) < 0x20 || uchar(c) >= 0x80 || c == '<' || c == '>' || c == '&' || c == '"')
            return false;
    }
    return true;
}

char* CModelXmlOutput::digits(qlonglong number, char* end)
{
    char* p = end;
    // Negating as unsigned keeps the lowest value, -9223372036854775808, from overflowing: its
    // magnitude fits qulonglong but not qlonglong. The do loop gives 0 its one digit.
    qulonglong magnitude = number < 0 ? 0 - qulonglong(number) : qulonglong(number);
    do {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (number < 0)
        *--p = '-';
    return p;
}

bool CModelXmlOutput::escaped(QStringView text, bool elementText)
{
    // In slices, so that the room asked for stays small however long the text; a slice never
    // ends between the two halves of a surrogate pair.
    constexpr qsizetype slice = 16 * 1024;
    // A position rather than a pointer, since grow() may move the array. Going back to it drops
    // the slices already written when a later one is refused.
    const int start = m_used;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype length = qMin(slice, text.size() - at);
        if (at + length < text.size() && text.at(at + length - 1).isHighSurrogate())
            --length;
        char* out = space(length * CModelXmlText::maxEscapedSize);
        char* end = CModelXmlText::escape(text.mid(at, length), elementText, out);
        if (!end) {
            m_used = start;
            return false;
        }
        m_used += int(end - out);
        at += length;
    }
    return true;
}

// Closes a pending start tag; tells whether the element just closed or finished had content.
bool CModelXmlOutput::finishStartElement(bool content)
{
    const bool hadContent = m_wroteContent;
    m_wroteContent = content;
    if (m_inStartElement) {
        append('>');
        m_inStartElement = false;
    }
    return hadContent;
}

void CModelXmlOutput::startDocument() { append(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")); }

void CModelXmlOutput::endDocument()
{
    while (!m_open.isEmpty())
        endElement();
    append('\n');
}

void CModelXmlOutput::startElement(const char* name)
{
    // No line break after text, as it would become part of the parent's content. Otherwise the
    // depth is the number of open ancestors, so the root gets a bare line break.
    if (!finishStartElement(false))
        indent(m_open.size());
    append('<');
    append(QLatin1String(name));
    m_open.append(name);
    m_inStartElement = m_lastWasStartElement = true;
}

void CModelXmlOutput::endElement()
{
    if (m_open.isEmpty())
        return;
    const char* name = m_open.last();
    m_open.removeLast();
    if (m_inStartElement) {
        append("/>", 2);
        m_inStartElement = m_lastWasStartElement = false;
        return;
    }
    // The end tag gets a line of its own only after a child element; after text it follows
    // directly. The name is already off m_open, so the depth matches that of the start tag.
    if (!finishStartElement(false) && !m_lastWasStartElement)
        indent(m_open.size());
    m_lastWasStartElement = false;
    append("</", 2);
    append(QLatin1String(name));
    append('>');
}

bool CModelXmlOutput::tryAttribute(const char* name, QStringView value)
{
    const int at = m_used;
    append(' ');
    append(QLatin1String(name));
    append("=\"", 2);
    if (!escaped(value, false)) {
        m_used = at;
        return false;
    }
    append('"');
    return true;
}

void CModelXmlOutput::attribute(const char* name, QStringView value)
{
    if (!tryAttribute(name, value)) {
        m_lossy = true;
        tryAttribute(name, QStringView());
    }
}

void CModelXmlOutput::attribute(const char* name, QLatin1String value)
{
    // Plain ASCII values (names, numbers, keywords) are copied; anything else is escaped.
    if (!isPlain(value)) {
        attribute(name, QStringView(QString(value)));
        return;
    }
    append(' ');
    append(QLatin1String(name));
    append("=\"", 2);
    append(value);
    append('"');
}

void CModelXmlOutput::attribute(const char* name, qlonglong value)
{
    // Room for the longest number, 19 digits and a sign. No terminating zero is written; the
    // length comes from the two pointers.
    char buffer[24];
    char* end = buffer + sizeof(buffer);
    const char* start = digits(value, end);
    attribute(name, QLatin1String(start, int(end - start)));
}

bool CModelXmlOutput::tryCharacters(QStringView text)
{
    const int at = m_used;
    // Kept because finishStartElement() closes a pending start tag: after a refused text that tag
    // must be open again, so that textCharacters() can still add its attribute.
    const bool inStartElement = m_inStartElement;
    const bool wroteContent = m_wroteContent;
    finishStartElement(true);
    if (escaped(text, true))
        return true;
    m_used = at;
    m_inStartElement = inStartElement;
    m_wroteContent = wroteContent;
    return false;
}

void CModelXmlOutput::characters(QStringView text)
{
    if (!tryCharacters(text)) {
        m_lossy = true;
        // Counts as content though nothing is written, so the element gets a full end tag instead
        // of being closed as empty.
        finishStartElement(true);
    }
}

void CModelXmlOutput::characters(QLatin1String text)
{
    if (!isPlain(text)) {
        characters(QStringView(QString(text)));
        return;
    }
    finishStartElement(true);
    append(text);
}

void CModelXmlOutput::characters(qlonglong number)
{
    char buffer[24];
    char* end = buffer + sizeof(buffer);
    const char* start = digits(number, end);
    characters(QLatin1String(start, int(end - start)));
}

void CModelXmlOutput::textAttribute(const char* name, QStringView value)
{
    if (tryAttribute(name, value))
        return;
    const QByteArray encodedName = QByteArray(name) + ".b64";
    // attribute() copies the name at once, so the local array may go; a name given to
    // startElement() has to last longer.
    attribute(encodedName.constData(), CModelXmlText::encode(value.toString()));
}

void CModelXmlOutput::textCharacters(QStringView text)
{
    if (tryCharacters(text))
        return;
    // This works only while the start tag is open, so textCharacters() must come before any other
    // content of the element.
    attribute("enc", QLatin1String("b64"));
    characters(CModelXmlText::encode(text.toString()));
}

void CModelXmlOutput::textElement(const char* element, QLatin1String name, QStringView text)
{
    startElement(element);
    if (name.data())
        attribute("n", name);
    textCharacters(text);
    endElement();
}

void CModelXmlOutput::textElement(const char* element, QLatin1String name, QLatin1String text)
{
    startElement(element);
    if (name.data())
        attribute("n", name);
    characters(text);
    endElement();
}

void CModelXmlOutput::textElement(const char* element, QLatin1String name, qlonglong number)
{
    startElement(element);
    if (name.data())
        attribute("n", name);
    characters(number);
    endElement();
}
