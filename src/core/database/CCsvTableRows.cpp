/*
 * Feeds records to a table as CDataRow cells, from a CCsvReader or from rows in memory;
 * nextRecord(), size() and value() hide which one it is. next() passes over blank records and
 * sends the value of each field through setCell(), which picks integer, real or text. For NULL,
 * setCell() leaves the cell untouched, so the row must arrive cleared.
 */
#include "CCsvTableRows.h"

#include "CCsvReader.h"
#include "CDatabaseConverter.h"

#include <cmath>

namespace {

// Digits with an optional sign, short enough to be exact as a double: the common number,
// read without the full rules of CDatabaseConverter::toNumber, which give the same value.
bool plainInteger(QStringView text, qint64* value)
{
    int i = 0;
    const bool negative = !text.isEmpty() && text.at(0) == QLatin1Char('-');
    if (!text.isEmpty() && (text.at(0) == QLatin1Char('-') || text.at(0) == QLatin1Char('+')))
        i = 1;
    // Fifteen digits stay below 2^53 and cannot overflow qint64. A lone sign has no digits left
    // and is refused.
    if (i >= text.size() || text.size() - i > 15)
        return false;
    qint64 result = 0;
    for (; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        if (c < '0' || c > '9')
            return false;
        result = result * 10 + (c - '0');
    }
    *value = negative ? -result : result;
    return true;
}

} // namespace

CCsvTableRows::CCsvTableRows(const QString& text, const QString& delimiter, const QString& qualifier,
                             const Layout& layout)
    : m_reader(new CCsvReader(text, delimiter, qualifier))
    , m_layout(layout)
{
}

CCsvTableRows::CCsvTableRows(const QVector<QStringList>& rows, const Layout& layout)
    : m_rows(&rows)
    , m_layout(layout)
{
}

// Defined here, where CCsvReader is a complete type, as the unique_ptr needs that to delete it.
CCsvTableRows::~CCsvTableRows() = default;

bool CCsvTableRows::nextRecord()
{
    if (m_reader)
        return m_reader->next();
    // m_row starts at -1, so the first call lands on row 0; size() and value() may be used only
    // after a call that returned true.
    return ++m_row < m_rows->size();
}

int CCsvTableRows::size() const { return m_reader ? m_reader->size() : m_rows->at(m_row).size(); }

QStringView CCsvTableRows::value(int index) const
{
    return m_reader ? m_reader->value(index) : QStringView(m_rows->at(m_row).at(index));
}

void CCsvTableRows::skip(int records)
{
    // Blank records count here, unlike in next(). The loop ends early when the source runs out.
    for (int i = 0; i < records && nextRecord(); ++i) {
    }
}

void CCsvTableRows::setCell(CDataRow& row, int field, QStringView text) const
{
    if (text.isNull())
        return; // an empty value of the source, or a field past its columns: NULL
    if (!m_layout.numeric.at(field)) {
        row.setText(field, text);
        return;
    }
    if (text.trimmed().isEmpty())
        return; // a missing number stays NULL
    qint64 integer = 0;
    if (plainInteger(text, &integer)) {
        row.setInteger(field, integer);
        return;
    }
    double number = 0;
    if (CDatabaseConverter::toNumber(text.toString(), m_layout.decimalSeparator, &number)) {
        // Below 2^53 a double holds whole numbers exactly and the cast stays in range: 3.0 becomes
        // the integer 3, while 2.5 stays real.
        if (qAbs(number) < 9007199254740992.0 && number == std::trunc(number))
            row.setInteger(field, static_cast<qint64>(number));
        else
            row.setReal(field, number);
        return;
    }
    row.setText(field, text);
}

bool CCsvTableRows::next(CDataRow& row)
{
    for (;;) {
        if (!nextRecord())
            return false;
        const int count = size();
        bool blank = true;
        for (int i = 0; i < count && blank; ++i)
            blank = value(i).trimmed().isEmpty();
        if (blank)
            continue;
        // Measured against the source width, not the fields: a column that no field reads is not
        // counted as dropped.
        m_dropped += qMax(0, count - m_layout.width);
        for (int field = 0; field < m_layout.positions.size(); ++field) {
            const int position = m_layout.positions.at(field);
            // A position of -1 or one past a short record gives a null view, which setCell() takes
            // as NULL.
            setCell(row, field, position >= 0 && position < count ? value(position) : QStringView());
        }
        return true;
    }
}
