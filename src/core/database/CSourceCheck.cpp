/*
 * Checks whether a text is readable XML or JSON and, if not, says why and where. XML is read token
 * by token, so its limits are applied while the reader advances. JSON is parsed in one go, so its
 * brackets are counted beforehand, and a plain offset is then turned into a line and column. Both
 * checks return through one helper that fills the optional error text.
 */
#include "CSourceCheck.h"

#include <QJsonDocument>
#include <QXmlStreamReader>

namespace {

// A place in a text as shown to the user, counted from 1; the defaults are the very first
// character.
struct Position
{
    int line = 1;
    int column = 1;
};

// The 1-based line and column of the character at `offset`.
Position positionOf(const QString& text, int offset)
{
    Position position;
    const int end = qBound(0, offset, text.size());
    int lineStart = 0;
    for (int i = 0; i < end; ++i) {
        if (text.at(i) == QLatin1Char('\n')) {
            ++position.line;
            lineStart = i + 1;
        }
    }
    position.column = end - lineStart + 1;
    return position;
}

// The offset of the first bracket deeper than `limit` levels, outside strings; -1 when none is.
int tooDeep(const QString& text, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Brackets inside a string do not nest. An escaped quote must not end the string, so the
        // character after a backslash is skipped, whatever it is.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == QLatin1Char('\\'))
                escaped = true;
            else if (c == QLatin1Char('"'))
                inString = false;
        } else if (c == QLatin1Char('"')) {
            inString = true;
        } else if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
            // With a limit of 1000, the 1001st bracket open at once is reported.
            if (++depth > limit)
                return i;
        } else if (c == QLatin1Char('}') || c == QLatin1Char(']')) {
            // The kinds of brackets are not matched here, and depth may fall below zero; the
            // parser rejects such a text afterwards.
            --depth;
        }
    }
    return -1;
}

// Returns false so that a caller can store the message and leave in one statement; error may be
// null.
bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

bool CSourceCheck::xml(const QString& text, QString* error)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    bool root = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // The DTD token comes before the root element, so the refusal happens before any
            // content could use an entity. A DTD without entity declarations passes.
            if (!reader.entityDeclarations().isEmpty())
                return fail(error, tr("The XML declares entities of its own at line %1, column %2; such files are not read.")
                                       .arg(reader.lineNumber())
                                       .arg(reader.columnNumber()));
            break;
        case QXmlStreamReader::StartElement:
            root = true;
            if (++depth > MaximumDepth)
                return fail(error, tr("The XML nests deeper than %1 levels at line %2, column %3.")
                                       .arg(MaximumDepth)
                                       .arg(reader.lineNumber())
                                       .arg(reader.columnNumber()));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // atEnd() is also true after an error, so malformed or truncated XML leaves the loop and is
    // reported here.
    if (reader.hasError())
        return fail(error, tr("The XML cannot be read at line %1, column %2: %3")
                               .arg(reader.lineNumber())
                               .arg(reader.columnNumber())
                               .arg(reader.errorString()));
    if (!root)
        return fail(error, tr("The XML holds no element."));
    return true;
}

bool CSourceCheck::json(const QString& text, QJsonDocument* document, QString* error)
{
    // Counted first: the parser goes down the document by recursion.
    const int deep = tooDeep(text, MaximumDepth);
    if (deep >= 0) {
        const Position at = positionOf(text, deep);
        return fail(error, tr("The JSON nests deeper than %1 levels at line %2, column %3.")
                               .arg(MaximumDepth)
                               .arg(at.line)
                               .arg(at.column));
    }
    const QByteArray utf8 = text.toUtf8();
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(utf8, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The parser counts bytes of UTF-8; the position is told in characters.
        const int offset = QString::fromUtf8(utf8.constData(), qBound(0, parseError.offset, utf8.size())).size();
        // In {"é":x} the x is at byte 6 but at character 5, since é takes two bytes; the column
        // told is therefore 6.
        const Position at = positionOf(text, offset);
        return fail(error, tr("The JSON cannot be read at line %1, column %2: %3")
                               .arg(at.line)
                               .arg(at.column)
                               .arg(parseError.errorString()));
    }
    // The caller's document is written only on success; after a failure it keeps its earlier
    // content.
    if (document)
        *document = parsed;
    return true;
}
