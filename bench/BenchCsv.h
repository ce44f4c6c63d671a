#pragma once

// The large CSV of the import benchmarks: a header and `records` records of 10 fields, every
// value quoted, every 50th record with a line break and a doubled quote inside a value.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace BenchCsv {

inline bool write(const QString& path, int records)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray out = "\"id\",\"name\",\"city\",\"price\",\"count\",\"note\",\"code\",\"date\",\"flag\",\"score\"\n";
    for (int i = 0; i < records; ++i) {
        const QByteArray n = QByteArray::number(i);
        out += "\"" + n + "\",\"Name " + n + "\",\"City " + QByteArray::number(i % 97) + "\",\""
               + QByteArray::number(i % 1000) + "." + QByteArray::number(i % 100) + "\",\"" + QByteArray::number(i % 13)
               + "\",\"" + (i % 50 == 0 ? QByteArray("two\nlines, \"\"quoted\"\"") : QByteArray("plain note"))
               + "\",\"C" + n + "\",\"2024-01-" + QByteArray::number(1 + i % 28) + "\",\"" + (i % 2 ? "yes" : "no")
               + "\",\"" + QByteArray::number(i % 7) + "\"\n";
        if (out.size() > (1 << 20)) {
            file.write(out);
            out.clear();
        }
    }
    file.write(out);
    return file.error() == QFile::NoError;
}

// A header of `columns` names "c0;c1;…" and one record of as many values.
inline bool writeWide(const QString& path, int columns)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray names;
    QByteArray values;
    for (int i = 0; i < columns; ++i) {
        names += (i ? ";c" : "c") + QByteArray::number(i);
        values += (i ? ";" : "") + QByteArray::number(i % 10);
    }
    return file.write(names + '\n' + values + '\n') > 0;
}

} // namespace BenchCsv
