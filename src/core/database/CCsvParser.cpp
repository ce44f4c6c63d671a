/*
 * Turns delimited text into lists of strings and back, and guesses a delimiter from a sample line.
 * parse leaves the splitting to CCsvReader and copies its values out, while formatRow qualifies
 * values so that the reader can split the line again.
 */
#include "CCsvParser.h"

#include "CCsvReader.h"

QVector<QStringList> CCsvParser::parse(const QString& text, const QString& delimiter, const QString& qualifier,
                                       int maximumRecords)
{
    QVector<QStringList> rows;
    if (maximumRecords == 0)
        return rows;
    CCsvReader reader(text, delimiter, qualifier);
    while (reader.next()) {
        QStringList row;
        row.reserve(reader.size());
        // The views of the reader end with its next record, so the values are copied into strings.
        for (int i = 0; i < reader.size(); ++i)
            row.append(reader.value(i).toString());
        rows.append(row);
        if (maximumRecords > 0 && rows.size() >= maximumRecords)
            break;
    }
    return rows;
}

QString CCsvParser::formatRow(const QStringList& values, const QString& delimiter, const QString& qualifier)
{
    QStringList out;
    for (const QString& value : values) {
        const bool needs = !qualifier.isEmpty()
                           && ((!delimiter.isEmpty() && value.contains(delimiter)) || value.contains(qualifier)
                               || value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')));
        if (needs) {
            QString doubled = value;
            // With the qualifier ", the value a"b is written as "a""b".
            doubled.replace(qualifier, qualifier + qualifier);
            out.append(qualifier + doubled + qualifier);
        } else {
            out.append(value);
        }
    }
    return out.join(delimiter);
}

QString CCsvParser::guessDelimiter(const QString& line)
{
    int tabs = 0, semicolons = 0, commas = 0;
    bool inQuotes = false;
    for (const QChar c : line) {
        // A doubled quote flips the state twice and so leaves it as it was.
        if (c == QLatin1Char('"'))
            inQuotes = !inQuotes;
        else if (inQuotes)
            continue;
        else if (c == QLatin1Char('\t'))
            ++tabs;
        else if (c == QLatin1Char(';'))
            ++semicolons;
        else if (c == QLatin1Char(','))
            ++commas;
    }
    // A tab wins a tie, and a comma wins against as many semicolons: a;b,c gives a comma.
    if (tabs > 0 && tabs >= semicolons && tabs >= commas)
        return QStringLiteral("\t");
    if (semicolons > commas)
        return QStringLiteral(";");
    return QStringLiteral(",");
}
