#include "CCsvParser.h"

QVector<QStringList> CCsvParser::parse(const QString& text, const QString& delimiter, const QString& qualifier,
                                       int maximumRecords)
{
    if (maximumRecords == 0)
        return {};
    QVector<QStringList> rows;
    const QChar quote = qualifier.isEmpty() ? QChar() : qualifier.at(0);
    const bool quoting = !qualifier.isEmpty();
    QStringList row;
    QString value;
    bool inQuotes = false;
    bool valueStarted = false; // something was read for the current row
    const int n = text.size();
    int i = 0;
    auto endValue = [&] {
        row.append(value);
        value.clear();
    };
    auto endRow = [&] {
        endValue();
        rows.append(row);
        row.clear();
        valueStarted = false;
    };
    while (i < n) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == quote) {
                if (i + 1 < n && text.at(i + 1) == quote) {
                    value.append(quote);
                    i += 2;
                    continue;
                }
                inQuotes = false;
                ++i;
                continue;
            }
            value.append(c);
            ++i;
            continue;
        }
        if (quoting && c == quote && value.isEmpty()) {
            inQuotes = true;
            valueStarted = true;
            ++i;
            continue;
        }
        if (!delimiter.isEmpty() && text.midRef(i, delimiter.size()) == delimiter) {
            endValue();
            valueStarted = true;
            i += delimiter.size();
            continue;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            endRow();
            if (maximumRecords > 0 && rows.size() >= maximumRecords)
                return rows;
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++i;
            continue;
        }
        value.append(c);
        valueStarted = true;
        ++i;
    }
    if (valueStarted || !value.isEmpty() || !row.isEmpty())
        endRow();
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
    if (tabs > 0 && tabs >= semicolons && tabs >= commas)
        return QStringLiteral("\t");
    if (semicolons > commas)
        return QStringLiteral(";");
    return QStringLiteral(",");
}
