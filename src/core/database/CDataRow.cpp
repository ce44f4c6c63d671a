/*
 * Holds one row of values and binds it to an SQLite statement. The text of the cells lies end to
 * end as UTF-8 in m_text, and a cell keeps only offset and length, so the storage may move as it
 * grows. clear() starts the next row in the same memory. bind() passes pointers into m_text, so
 * the row must not change until the statement has run.
 */
#include "CDataRow.h"

#include <sqlite3.h>

CDataRow::CDataRow(int fields)
    : m_cells(size_t(qMax(0, fields)))
{
}

void CDataRow::clear()
{
    // Resetting the kind is enough, as bind() reads no other member of a NULL cell.
    for (Cell& cell : m_cells)
        cell.kind = Kind::Null;
    m_text.clear(); // keeps its capacity for the next row
}

// The field must be within the row: neither this nor the other setters check it.
void CDataRow::setNull(int field) { m_cells[size_t(field)].kind = Kind::Null; }

void CDataRow::setInteger(int field, qint64 value)
{
    Cell& cell = m_cells[size_t(field)];
    cell.kind = Kind::Integer;
    cell.integer = value;
}

void CDataRow::setReal(int field, double value)
{
    Cell& cell = m_cells[size_t(field)];
    cell.kind = Kind::Real;
    cell.real = value;
}

void CDataRow::setText(int field, QStringView text)
{
    Cell& cell = m_cells[size_t(field)];
    cell.kind = Kind::Text;
    // New text goes at the end. Setting a field twice leaves its earlier bytes unused until
    // clear().
    cell.offset = int(m_text.size());
    const int length = text.size();
    const QChar* data = text.data();
    // Most values are ASCII: copied byte by byte; the first other character hands the value to
    // Qt's encoder, which also deals with surrogate pairs.
    m_text.resize(size_t(cell.offset + length));
    char* out = &m_text[size_t(cell.offset)];
    int i = 0;
    while (i < length && data[i].unicode() < 0x80) {
        out[i] = char(data[i].unicode());
        ++i;
    }
    if (i < length) {
        const QByteArray encoded = text.toUtf8();
        // Drops the ASCII characters copied so far, since the encoder has converted the whole
        // value from its start.
        m_text.resize(size_t(cell.offset));
        m_text.append(encoded.constData(), size_t(encoded.size()));
    }
    // Counted in bytes, not characters: "né" has 2 characters but a length of 3.
    cell.length = int(m_text.size()) - cell.offset;
}

void CDataRow::setValue(int field, const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        setNull(field);
        return;
    }
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
        setInteger(field, value.toLongLong());
        break;
    case QMetaType::Double:
        setReal(field, value.toDouble());
        break;
    // Other types are stored in their text form, unsigned 64-bit numbers included. A type that
    // QVariant cannot convert gives empty text, not NULL.
    default:
        setText(field, value.toString());
        break;
    }
}

int CDataRow::bind(sqlite3_stmt* statement) const
{
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const Cell& cell = m_cells[i];
        // SQLite numbers parameters from 1, so field 0 fills parameter 1.
        const int index = int(i) + 1;
        int result = SQLITE_OK;
        switch (cell.kind) {
        case Kind::Null:
            result = sqlite3_bind_null(statement, index);
            break;
        case Kind::Integer:
            result = sqlite3_bind_int64(statement, index, cell.integer);
            break;
        case Kind::Real:
            result = sqlite3_bind_double(statement, index, cell.real);
            break;
        case Kind::Text:
            // The row outlives the statement's run, so SQLite need not copy the text.
            result = sqlite3_bind_text(statement, index, m_text.data() + cell.offset, cell.length, SQLITE_STATIC);
            break;
        }
        // The first failure ends the binding; parameters before it stay bound.
        if (result != SQLITE_OK)
            return result;
    }
    return SQLITE_OK;
}
