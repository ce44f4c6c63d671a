#pragma once

#include "CoreExport.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <cstring>

// Writes the model's XML as UTF-8 straight into one byte array, in the layout of an
// auto-formatting QXmlStreamWriter (an XML declaration, one element per line indented by four
// spaces, empty elements closed as "<name/>", a closing newline) and with its escaping, at a
// fraction of its cost. Element and attribute names are plain ASCII and written as given.
// A text XML cannot carry (see CModelXmlText::isSafe) is left out and marks the output as
// lossy; the try… calls instead leave everything as it was and return false, and the model
// text calls write such a text in its Base64 form.
class QUILLORA_CORE_EXPORT CModelXmlOutput
{
public:
    explicit CModelXmlOutput(int reserve = 0);

    void startDocument();
    void endDocument(); // closes every open element
    void startElement(const char* name); // `name` must live until the element ends (a literal)
    void endElement();
    // Attributes follow startElement, before any content.
    void attribute(const char* name, QStringView value);
    void attribute(const char* name, QLatin1String value);
    void attribute(const char* name, qlonglong value);
    bool tryAttribute(const char* name, QStringView value);
    void characters(QStringView text);
    void characters(QLatin1String text);
    void characters(qlonglong number);
    bool tryCharacters(QStringView text);

    // Model texts: an attribute that XML cannot carry becomes "<name>.b64", element text
    // that XML cannot carry gets enc="b64"; both hold the Base64 of the UTF-8.
    void textAttribute(const char* name, QStringView value);
    void textCharacters(QStringView text);
    // <element n="name">text</element>, without the attribute when `name` is null.
    void textElement(const char* element, QLatin1String name, QStringView text);
    void textElement(const char* element, QLatin1String name, QLatin1String text);
    void textElement(const char* element, QLatin1String name, qlonglong number);

    bool lossless() const { return !m_lossy; }
    int size() const { return m_used; }
    // The bytes written so far, valid until the next write.
    const char* data() const { return m_out.constData(); }
    // The bytes written, and a fresh start; empty (and lossy) if they would have outgrown
    // a byte array.
    QByteArray take();

private:
    // Room for `bytes` more bytes at the end of the output.
    char* space(qsizetype bytes)
    {
        if (m_out.size() - m_used < bytes)
            grow(bytes);
        return m_out.data() + m_used;
    }
    void grow(qsizetype bytes);
    void append(const char* data, int length)
    {
        std::memcpy(space(length), data, size_t(length));
        m_used += length;
    }
    void append(char c)
    {
        *space(1) = c;
        ++m_used;
    }
    void append(QLatin1String text) { append(text.data(), text.size()); }
    bool escaped(QStringView text, bool elementText);
    bool finishStartElement(bool content);
    void indent(int depth);
    // True when a Latin-1 text is plain ASCII that needs no escape.
    static bool isPlain(QLatin1String text);
    // The decimal digits of a number, written backwards from `end`; returns where they start.
    static char* digits(qlonglong number, char* end);

    QByteArray m_out; // written up to m_used, the rest is room
    int m_used = 0;
    QVarLengthArray<const char*, 16> m_open;
    bool m_inStartElement = false;
    bool m_lastWasStartElement = false;
    bool m_wroteContent = false;
    bool m_lossy = false;
    bool m_overflow = false;
};
