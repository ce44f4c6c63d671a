/*
 * Moves one position, m_at, forward through a text view, each step skipping whitespace and then
 * taking a token or failing. Callers enter an object or array, loop on nextMember or nextItem and
 * read one value per round. The single flag m_first serves all nesting levels, so the calls must
 * follow the nesting of the text. Failure is sticky, which lets a caller run a whole sequence and
 * check failed() once, though output values are meaningful only after a step that returned true.
 */
#include "CJsonCursor.h"

namespace {

// Any integer of fifteen digits is below 2^53 (about 9.007e15), so a double holds it exactly and
// QJsonDocument gives the same value.
constexpr int kMaxDigits = 15;

bool isSpace(ushort c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Characters whose way through UTF-8 and QJsonDocument this reader does not vouch for: the
// surrogates (a pair or a lone half) and the non-characters.
bool isDoubtful(ushort c) { return QChar::isSurrogate(c) || (c >= 0xFDD0 && c <= 0xFDEF) || c >= 0xFFFE; }

int hexValue(ushort c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// Returns false so that a step can record the failure and leave in one statement.
bool CJsonCursor::fail()
{
    m_failed = true;
    return false;
}

void CJsonCursor::skipSpace()
{
    while (m_at < m_text.size() && isSpace(m_text[m_at].unicode()))
        ++m_at;
}

bool CJsonCursor::take(char expected)
{
    skipSpace();
    if (m_failed || m_at >= m_text.size() || m_text[m_at] != QLatin1Char(expected))
        return fail();
    ++m_at;
    return true;
}

// Text left over gives false but does not count as a failure, so callers must check this result as
// well as failed().
bool CJsonCursor::atEnd()
{
    skipSpace();
    return !m_failed && m_at == m_text.size();
}

QChar CJsonCursor::peek()
{
    skipSpace();
    return m_failed || m_at >= m_text.size() ? QChar() : m_text[m_at];
}

bool CJsonCursor::enterObject()
{
    if (!take('{'))
        return false;
    // Tells next that no comma comes before the first member.
    m_first = true;
    return true;
}

bool CJsonCursor::enterArray()
{
    if (!take('['))
        return false;
    m_first = true;
    return true;
}

// For "[1,[2],3]" the inner bracket sets m_first to true and its closing sets it back to false, so
// the outer array then expects the comma before 3. A trailing comma, as in "[1,]", is taken here
// and fails when the caller reads the value.
bool CJsonCursor::next(char closing)
{
    const QChar c = peek();
    if (c == QLatin1Char(closing)) {
        ++m_at;
        // The closed object or array was a value of the one around it, which is past its first.
        m_first = false;
        return false;
    }
    if (!m_first && !take(','))
        return false;
    m_first = false;
    // After a failure peek gives a null character, so a first item gets this far without a comma
    // check and must be refused here.
    return !m_failed;
}

bool CJsonCursor::nextMember(QStringView* key)
{
    if (!next('}') || !take('"'))
        return false;
    const qsizetype start = m_at;
    while (m_at < m_text.size()) {
        const ushort c = m_text[m_at].unicode();
        if (c == '"') {
            *key = m_text.mid(start, m_at - start);
            ++m_at;
            return take(':');
        }
        // The key is returned as a view and cannot be decoded, so a backslash ends the attempt.
        if (c == '\\' || c < 0x20 || isDoubtful(c))
            break;
        ++m_at;
    }
    return fail();
}

bool CJsonCursor::nextItem()
{
    return next(']');
}

bool CJsonCursor::readString(QString* text)
{
    if (!take('"'))
        return false;
    const QChar* chars = m_text.data();
    const qsizetype size = m_text.size();
    // A run without escapes, the usual case, is copied at once.
    qsizetype start = m_at;
    // Stops at the first special character without judging it; the loop below decides whether it
    // ends the string, starts an escape or fails.
    while (m_at < size) {
        const ushort c = chars[m_at].unicode();
        if (c == '"' || c == '\\' || c < 0x20 || isDoubtful(c))
            break;
        ++m_at;
    }
    *text = QString(chars + start, int(m_at - start));
    while (m_at < size) {
        const ushort c = chars[m_at].unicode();
        if (c == '"') {
            ++m_at;
            return true;
        }
        if (c < 0x20 || isDoubtful(c))
            return fail();
        if (c != '\\') {
            text->append(QChar(c));
            ++m_at;
            continue;
        }
        // A backslash as the last character has nothing to escape.
        if (m_at + 1 >= size)
            return fail();
        const ushort escaped = chars[m_at + 1].unicode();
        m_at += 2;
        switch (escaped) {
        case '"':
        case '\\':
        case '/':
            text->append(QChar(escaped));
            break;
        case 'b':
            text->append(QChar('\b'));
            break;
        case 'f':
            text->append(QChar('\f'));
            break;
        case 'n':
            text->append(QChar('\n'));
            break;
        case 'r':
            text->append(QChar('\r'));
            break;
        case 't':
            text->append(QChar('\t'));
            break;
        case 'u': {
            if (m_at + 4 > size)
                return fail();
            int code = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = hexValue(chars[m_at + i].unicode());
                if (digit < 0)
                    return fail();
                code = code * 16 + digit;
            }
            m_at += 4;
            // Escapes are held to the same limits as plain characters, and a null character is
            // refused too.
            if (code == 0 || isDoubtful(ushort(code)))
                return fail();
            text->append(QChar(ushort(code)));
            break;
        }
        default:
            return fail();
        }
    }
    return fail();
}

// Works on a copy of the position and moves m_at only on success: "-120," gives 1, 12, 120, is
// negated and leaves m_at at the comma.
bool CJsonCursor::readInteger(qint64* number)
{
    skipSpace();
    if (m_failed)
        return false;
    const qsizetype size = m_text.size();
    const bool negative = m_at < size && m_text[m_at] == QLatin1Char('-');
    qsizetype at = negative ? m_at + 1 : m_at;
    const qsizetype first = at;
    qint64 value = 0;
    while (at < size && m_text[at] >= QLatin1Char('0') && m_text[at] <= QLatin1Char('9')) {
        value = value * 10 + (m_text[at].unicode() - '0');
        ++at;
        // Checked per digit, so value holds at most sixteen digits and cannot overflow qint64.
        if (at - first > kMaxDigits)
            return fail();
    }
    const qsizetype digits = at - first;
    // A leading zero stands alone, and minus zero is a double.
    if (digits == 0 || (m_text[first] == QLatin1Char('0') && (digits > 1 || negative)))
        return fail();
    // Fractions and exponents are left to QJsonDocument.
    if (at < size && (m_text[at] == QLatin1Char('.') || m_text[at] == QLatin1Char('e') || m_text[at] == QLatin1Char('E')))
        return fail();
    m_at = at;
    *number = negative ? -value : value;
    return true;
}

// Only the start of the rest is compared; in "truex" the x remains and makes the next comma or
// closing character fail.
bool CJsonCursor::readBool(bool* value)
{
    skipSpace();
    if (m_failed)
        return false;
    const QStringView rest = m_text.mid(m_at);
    if (rest.startsWith(QLatin1String("true"))) {
        m_at += 4;
        *value = true;
        return true;
    }
    if (rest.startsWith(QLatin1String("false"))) {
        m_at += 5;
        *value = false;
        return true;
    }
    return fail();
}

bool CJsonCursor::readNull()
{
    skipSpace();
    if (m_failed || !m_text.mid(m_at).startsWith(QLatin1String("null")))
        return fail();
    m_at += 4;
    return true;
}
