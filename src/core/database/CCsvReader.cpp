/*
 * Splits text into records in one forward scan, without copying most values. next() finds the
 * pieces of a value, append() joins them into m_value, and endValue() files that in m_values, from
 * which value() makes a view. Spans hold offsets and not pointers, because m_buffer may move in
 * memory while a record is still being read.
 */
#include "CCsvReader.h"

CCsvReader::CCsvReader(const QString& text, const QString& delimiter, const QString& qualifier)
    : m_data(text.constData())
    , m_size(text.size())
    , m_delimiter(delimiter)
    , m_quote(qualifier.isEmpty() ? QChar() : qualifier.at(0))
    , m_quoting(!qualifier.isEmpty())
{
}

// Characters [start, start + length) of the text join the current value: the view grows while
// they follow on from it, else the value moves into the buffer.
void CCsvReader::append(int start, int length)
{
    if (length <= 0)
        return;
    if (m_value.length == 0 && !m_value.assembled) {
        m_value.start = start;
        m_value.length = length;
        return;
    }
    if (!m_value.assembled) {
        // For "a""b" the pieces are a, one qualifier and b. The first two are neighbours in the
        // text and stay a view; b comes after the skipped second qualifier, so the value moves to
        // the buffer.
        if (m_value.start + m_value.length == start) {
            m_value.length += length;
            return;
        }
        const int at = m_buffer.size();
        m_buffer.append(m_data + m_value.start, m_value.length);
        m_value.start = at;
        m_value.assembled = true;
    }
    // The value being assembled is the last one in the buffer, so appending keeps it in one piece
    // behind those finished earlier in the record.
    m_buffer.append(m_data + start, length);
    m_value.length += length;
}

void CCsvReader::endValue()
{
    m_values.push_back(m_value);
    m_value = Span();
}

bool CCsvReader::next()
{
    m_values.clear();
    if (!m_buffer.isEmpty())
        m_buffer.resize(0); // keeps its capacity for the next record
    m_value = Span();
    // A line break at the very end of the text therefore starts no further, empty record.
    if (m_pos >= m_size)
        return false;
    const QChar* data = m_data;
    const int n = m_size;
    const int delimiterSize = m_delimiter.size();
    const QChar delimiterFirst = delimiterSize > 0 ? m_delimiter.at(0) : QChar();
    // The view is cut at the end of the text, where a delimiter begun but not complete compares
    // unequal.
    auto delimiterAt = [&](int i) {
        return delimiterSize > 0 && data[i] == delimiterFirst
               && (delimiterSize == 1 || QStringView(data + i, qMin(delimiterSize, n - i)) == m_delimiter);
    };
    bool inQuotes = false;
    int i = m_pos;
    while (i < n) {
        if (inQuotes) {
            int j = i;
            while (j < n && data[j] != m_quote)
                ++j;
            append(i, j - i);
            if (j >= n) { // an unclosed qualifier runs to the end of the text
                i = n;
                break;
            }
            if (j + 1 < n && data[j + 1] == m_quote) {
                append(j, 1);
                i = j + 2;
            } else {
                inQuotes = false;
                i = j + 1;
            }
            continue;
        }
        const QChar c = data[i];
        // A qualifier opens a value only while nothing has been collected for it.
        if (m_quoting && c == m_quote && m_value.length == 0) {
            inQuotes = true;
            ++i;
            continue;
        }
        if (delimiterAt(i)) {
            endValue();
            i += delimiterSize;
            continue;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            endValue();
            if (c == QLatin1Char('\r') && i + 1 < n && data[i + 1] == QLatin1Char('\n'))
                ++i;
            m_pos = i + 1;
            return true;
        }
        // A qualifier is plain text once the value has begun.
        int j = i + 1;
        // The scan may start at i + 1, since the character at i was already found to be neither a
        // delimiter nor a line break.
        while (j < n && data[j] != QLatin1Char('\r') && data[j] != QLatin1Char('\n') && !delimiterAt(j))
            ++j;
        append(i, j - i);
        i = j;
    }
    // The last record needs no line break. Text ending in a delimiter gets a final empty value
    // here: "a," has two values.
    endValue();
    m_pos = n;
    return true;
}

QStringView CCsvReader::value(int index) const
{
    const Span& span = m_values[size_t(index)];
    if (span.length == 0)
        return QStringView();
    return QStringView((span.assembled ? m_buffer.constData() : m_data) + span.start, span.length);
}
