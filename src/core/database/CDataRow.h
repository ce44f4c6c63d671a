#pragma once

#include "CoreExport.h"

#include <QStringView>
#include <QVariant>

#include <string>
#include <vector>

struct sqlite3_stmt;

// One row on its way into a table (CDataTableWriter). Texts are kept as UTF-8 in one buffer of
// the row, so that writing a large table costs no allocation per value once the buffer has grown.
// A field that is not set is NULL.
class QUILLORA_CORE_EXPORT CDataRow
{
public:
    explicit CDataRow(int fields = 0);

    int fieldCount() const { return int(m_cells.size()); }
    // Every field NULL again.
    void clear();
    void setNull(int field);
    void setInteger(int field, qint64 value);
    void setReal(int field, double value);
    void setText(int field, QStringView text);
    // Numbers and booleans as numbers, anything else as its text; an invalid or null variant as NULL.
    void setValue(int field, const QVariant& value);

    // Binds every field to parameters 1..fieldCount(); the statement must run before the row
    // changes. An SQLite result code.
    int bind(sqlite3_stmt* statement) const;

private:
    enum class Kind : char { Null, Integer, Real, Text };
    struct Cell
    {
        Kind kind = Kind::Null;
        qint64 integer = 0;
        double real = 0;
        int offset = 0;
        int length = 0;
    };

    std::vector<Cell> m_cells;
    std::string m_text;
};
