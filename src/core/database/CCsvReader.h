#pragma once

#include "CoreExport.h"

#include <QString>
#include <QStringView>

#include <vector>

// Walks delimited text one record at a time (the rules of CCsvParser). A value is a view into
// the text wherever it is written in one piece; only a value that is not (a doubled qualifier,
// text after a closing qualifier) is put together in a buffer of the reader. A large import
// thus reads its records without a string per value.
class QUILLORA_CORE_EXPORT CCsvReader
{
public:
    // `text` must outlive the reader.
    CCsvReader(const QString& text, const QString& delimiter, const QString& qualifier);

    // Moves to the next record; false after the last one.
    bool next();
    int size() const { return int(m_values.size()); }
    // Valid until the next call of next(); null for an empty value.
    QStringView value(int index) const;

private:
    struct Span
    {
        int start = 0;
        int length = 0;
        bool assembled = false; // in m_buffer, not in the text
    };

    void append(int start, int length);
    void endValue();

    const QChar* m_data;
    int m_size;
    int m_pos = 0;
    QString m_delimiter;
    QChar m_quote;
    bool m_quoting;
    std::vector<Span> m_values;
    Span m_value;
    QString m_buffer;
};
