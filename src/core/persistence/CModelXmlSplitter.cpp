/*
 * Copies a text that arrives in chunks to the output, adding an empty comment where a run of
 * content has grown too long. split() scans content and tags itself and hands the bytes that may
 * change the state to step(), which tells the kinds of markup apart. State, run length and
 * half-read markup are kept between calls, so a chunk may end anywhere, but one object serves one
 * text, its chunks in order. Once the state is Off, the rest is copied unchanged.
 */
#include "CModelXmlSplitter.h"

#include <cstring>

namespace {

const char kEmptyComment[] = "<!---->";
// Far longer than any XML declaration: one longer is not read for its encoding.
constexpr int kDeclarationBound = 512;
const char kCommentOpening[] = "<!--";
const char kCDataOpening[] = "<![CDATA[";

// Whether the `length` bytes of `opening` are `text` or its start.
bool opens(const char* opening, int length, const char* text)
{
    return length <= int(strlen(text)) && memcmp(opening, text, size_t(length)) == 0;
}

// In UTF-8, every byte but the continuation of a letter of several bytes.
bool startsCharacter(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

} // namespace

void CModelXmlSplitter::split(const char* data, qint64 size, QByteArray* out)
{
    // Room for the most comments a chunk can get: m_run may be at the bound when it starts, hence
    // the one more. 65537 bytes can get two, before the first byte and before the last.
    out->reserve(out->size() + int(size) + int(size / runBound + 1) * int(sizeof kEmptyComment));
    qint64 from = 0;
    qint64 i = 0;
    while (i < size) {
        // The two states that hold nearly all of a model's bytes are read here, byte by byte
        // without a call; the rest, a few bytes around each piece of markup, by step().
        if (m_state == State::Content) {
            for (; i < size; ++i) {
                const char c = data[i];
                if (c == '<' || c == '\0')
                    break;
                // A full run waits here for a place that allows a comment. Readers fold CR LF into
                // one line break, and a comment between them would make it two: with CR as byte
                // 65536 of the run and LF next, the comment goes in after the LF.
                if (m_run >= runBound && !m_reference && startsCharacter(c) && m_previous != '\r') {
                    out->append(data + from, int(i - from));
                    out->append(kEmptyComment, int(sizeof kEmptyComment - 1));
                    from = i;
                    m_run = 0;
                }
                if (c == '&')
                    m_reference = true;
                else if (c == ';')
                    m_reference = false;
                ++m_run;
                m_previous = c;
            }
        } else if (m_state == State::Tag) {
            for (; i < size; ++i) {
                const char c = data[i];
                if (c == '\0' || (m_quote ? c == m_quote : (c == '"' || c == '\'' || c == '>')))
                    break;
            }
            // The tag scan does not keep m_previous up to date. At i == 0 this call has read
            // nothing, and the value from the last one stands.
            if (i > 0)
                m_previous = data[i - 1];
        }
        if (i < size)
            step(data[i++]);
    }
    out->append(data + from, int(size - from));
}

bool CModelXmlSplitter::endsWith(char c, const char* end)
{
    const size_t length = strlen(end);
    // m_last[1] is the byte just before `c`, m_last[0] the one before that. The call also shifts
    // them, so each byte must be passed exactly once.
    const bool ends = c == end[length - 1] && (length < 2 || m_last[1] == end[length - 2]) &&
                      (length < 3 || m_last[0] == end[length - 3]);
    m_last[0] = m_last[1];
    m_last[1] = c;
    return ends;
}

void CModelXmlSplitter::step(char c)
{
    if (c == '\0')
        m_state = State::Off;
    switch (m_state) {
    case State::Prolog:
    case State::Content:
        if (c == '<') {
            m_first = m_state == State::Prolog;
            m_state = State::Opening;
            m_opening[0] = c;
            m_openingLength = 1;
            m_run = 0;
            m_reference = false;
        } else if (m_state == State::Content) {
            if (c == '&')
                m_reference = true;
            else if (c == ';')
                m_reference = false;
            ++m_run;
        }
        break;
    case State::Opening: {
        m_opening[m_openingLength++] = c;
        // The opening's own bytes must not count towards the end: a comment is not over at a ">"
        // that directly follows its two opening dashes.
        m_last[0] = m_last[1] = 0;
        const bool complete = m_openingLength == int(strlen(kCDataOpening));
        if (m_openingLength == 2 && c == '?') {
            m_state = State::Instruction;
        } else if (m_openingLength == 2 && c != '!') {
            m_quote = 0;
            m_state = c == '>' ? State::Content : State::Tag;
        } else if (opens(m_opening, m_openingLength, kCommentOpening)) {
            if (m_openingLength == int(strlen(kCommentOpening)))
                m_state = State::Comment;
        } else if (opens(m_opening, m_openingLength, kCDataOpening)) {
            if (complete)
                m_state = State::CData;
        } else {
            m_state = State::Off; // a document type declaration
        }
        break;
    }
    case State::Tag:
        if (m_quote) {
            if (c == m_quote)
                m_quote = 0;
        } else if (c == '"' || c == '\'') {
            m_quote = c;
        } else if (c == '>') {
            m_state = State::Content;
        }
        break;
    case State::Comment:
        if (endsWith(c, "-->"))
            m_state = State::Content;
        break;
    case State::CData:
        if (endsWith(c, "]]>"))
            m_state = State::Content;
        break;
    case State::Instruction:
        // Only the first markup can be the XML declaration. One that fills the bound may be cut
        // short, so asciiSafe() refuses it.
        if (m_first && m_declaration.size() < kDeclarationBound)
            m_declaration.append(c);
        if (endsWith(c, "?>"))
            m_state = m_first && !asciiSafe() ? State::Off : State::Content;
        break;
    case State::Off:
        break;
    }
    m_previous = c;
}

bool CModelXmlSplitter::asciiSafe() const
{
    if (m_declaration.size() >= kDeclarationBound)
        return false;
    // An instruction of another target first ("xml-stylesheet") leaves the text in UTF-8.
    if (!m_declaration.startsWith("xml") || m_declaration.size() < 4 ||
        !strchr(" \t\r\n?", m_declaration.at(3)))
        return true;
    // For encoding="UTF-8" the equals sign is skipped, `at` then stands on the opening quote, and
    // the name up to the closing one is compared in lower case. Without the word, XML's default of
    // UTF-8 holds.
    int at = m_declaration.indexOf("encoding");
    if (at < 0)
        return true;
    at += int(strlen("encoding"));
    while (at < m_declaration.size() && strchr(" \t\r\n=", m_declaration.at(at)))
        ++at;
    if (at >= m_declaration.size() || (m_declaration.at(at) != '"' && m_declaration.at(at) != '\''))
        return false;
    const int end = m_declaration.indexOf(m_declaration.at(at), at + 1);
    if (end < 0)
        return false;
    const QByteArray name = m_declaration.mid(at + 1, end - at - 1).toLower();
    return name == "utf-8" || name == "us-ascii" || name == "ascii";
}
