/*
 * Counts how well delimited text, or rows already parsed, would fit a table of a given width. Both
 * forms of check pass over blank records and hand the others to countRecord, which adds to one
 * Report. The text form also scans the characters, so only its reports tell looksLikeText
 * anything; the form for rows leaves those counts at zero.
 */
#include "CCsvCheck.h"

#include "CCsvReader.h"

namespace {

bool isControl(QChar c)
{
    const ushort u = c.unicode();
    if (u == '\t' || u == '\n' || u == '\r' || u == '\f')
        return false;
    return u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == QChar::ReplacementCharacter;
}

// A cell is left empty when the record has no value for it or its value is empty: both count,
// whichever column they are in.
template<typename IsEmpty>
void countRecord(CCsvCheck::Report* report, int count, int width, IsEmpty isEmpty)
{
    // With width 3, a record of 5 values adds 2 to dropped, and a record of 1 value adds 2 to
    // missing.
    report->dropped += qMax(0, count - width);
    report->missing += qMax(0, width - count);
    for (int i = 0; i < qMin(count, width); ++i)
        report->missing += isEmpty(i) ? 1 : 0;
}

} // namespace

CCsvCheck::Report CCsvCheck::check(const QString& text, const QString& delimiter, const QString& qualifier,
                                   int width, bool firstLineNames)
{
    Report report;
    for (const QChar c : text) {
        report.controlCharacters += isControl(c) ? 1 : 0;
        report.nulCharacters += c.isNull() ? 1 : 0;
    }
    CCsvReader reader(text, delimiter, qualifier);
    bool first = true;
    while (reader.next()) {
        // The record of names is used up here even when it is blank.
        if (first && firstLineNames) {
            first = false;
            continue;
        }
        first = false;
        const int count = reader.size();
        bool blank = true;
        for (int i = 0; i < count && blank; ++i)
            blank = reader.value(i).trimmed().isEmpty();
        if (blank)
            continue;
        countRecord(&report, count, width, [&reader](int i) { return reader.value(i).isEmpty(); });
    }
    return report;
}

CCsvCheck::Report CCsvCheck::check(const QVector<QStringList>& rows, int width, bool firstLineNames)
{
    Report report;
    for (int r = firstLineNames ? 1 : 0; r < rows.size(); ++r) {
        const QStringList& row = rows.at(r);
        bool blank = true;
        for (int i = 0; i < row.size() && blank; ++i)
            blank = row.at(i).trimmed().isEmpty();
        if (blank)
            continue;
        countRecord(&report, row.size(), width, [&row](int i) { return row.at(i).isEmpty(); });
    }
    return report;
}

bool CCsvCheck::looksLikeText(const Report& report, qint64 length)
{
    // Multiplying avoids a rounded division: 2 controls in 200 characters pass (200 <= 200), 3 do
    // not.
    return report.nulCharacters == 0 && report.controlCharacters * 100 <= length;
}
