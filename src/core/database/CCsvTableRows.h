#pragma once

#include "CDataRow.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class CCsvReader;

// The records of delimited text, or rows already parsed from another source, as rows of a
// table (CDataTableWriter::RowSource). Field i reads the source column positions[i] (-1:
// none); an empty value is NULL, a numeric field holds numbers by the decimal separator, a value that is no
// number as written and an empty one as NULL. Records of nothing but white space are left out;
// values past `width` columns are counted as dropped.
class CCsvTableRows
{
public:
    struct Layout
    {
        QVector<int> positions;
        QVector<bool> numeric;
        QString decimalSeparator;
        int width = 0;
    };

    // Reads `text` record by record; the text must outlive the rows.
    CCsvTableRows(const QString& text, const QString& delimiter, const QString& qualifier, const Layout& layout);
    // Reads parsed rows; they must outlive the rows.
    CCsvTableRows(const QVector<QStringList>& rows, const Layout& layout);
    ~CCsvTableRows();

    // Leaves out the next `records` records (a line of names).
    void skip(int records);
    bool next(CDataRow& row);
    qint64 dropped() const { return m_dropped; }
    int width() const { return m_layout.width; }

private:
    bool nextRecord();
    int size() const;
    QStringView value(int index) const;
    void setCell(CDataRow& row, int field, QStringView text) const;

    std::unique_ptr<CCsvReader> m_reader;
    const QVector<QStringList>* m_rows = nullptr;
    int m_row = -1;
    Layout m_layout;
    qint64 m_dropped = 0;
};
