#pragma once

#include <QByteArray>
#include <QtGlobal>

// Splits long runs of character data in a model's XML with empty comments ("<!---->"). An XML
// reader gives a run of text between two pieces of markup as one token, grown as it is read: a
// model holding megabytes of blanks or filler between its elements would be held whole in
// memory, and each growth copies all of it, one stretch of reading without a poll of the abort
// that lasts longer the faster the machine has read. Split, no run is held longer than
// `runBound`. The model's readers read values across comments, so the values stay the same.
//
// It splits only where that is sure to change nothing else: in content after the first markup,
// between two characters, outside a character reference and never within a line break, in a
// text that declares UTF-8 or ASCII or no encoding, so that a run of letters of several bytes
// is split too. A text in another encoding (in some, as ISO-2022-JP or UTF-7, ASCII bytes are
// parts of other characters), with a document type declaration, or with a NUL byte (UTF-16),
// is passed on unchanged.
class CModelXmlSplitter
{
public:
    static constexpr int runBound = 64 << 10;

    // Appends the next `size` bytes of the text to `out`, split where a run reaches the bound.
    void split(const char* data, qint64 size, QByteArray* out);

private:
    enum class State : quint8 { Prolog, Content, Opening, Tag, Comment, CData, Instruction, Off };

    // Whether the bytes of markup just read, `c` last, end with `end`.
    bool endsWith(char c, const char* end);
    void step(char c);
    // Whether the XML declaration read leaves ASCII bytes characters of their own.
    bool asciiSafe() const;

    State m_state = State::Prolog;
    char m_opening[9] = {}; // the start of markup read so far, up to what tells its kind
    int m_openingLength = 0;
    char m_quote = 0;    // the quote of an attribute value being read in a tag
    char m_last[2] = {}; // the bytes before, inside a comment, CDATA or instruction
    char m_previous = 0;
    bool m_reference = false;
    int m_run = 0;
    bool m_first = false;     // the markup being read is the text's first
    QByteArray m_declaration; // what follows "<?" in the first markup
};
