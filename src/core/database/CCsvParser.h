#pragma once

#include "CoreExport.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Delimited text: rows end at "\n", "\r\n" or "\r" outside qualified values; values are
// separated by the delimiter (any text; none: each line is one value). A value that starts
// with the qualifier runs to the next lone qualifier and may hold delimiters and line
// breaks; a doubled qualifier inside it stands for one.
class QUILLORA_CORE_EXPORT CCsvParser
{
public:
    // With `maximumRecords` >= 0 parsing stops after that many records, so that a preview of
    // the first rows does not read the whole text.
    static QVector<QStringList> parse(const QString& text, const QString& delimiter, const QString& qualifier,
                                      int maximumRecords = -1);
    // One line of values, qualified where needed.
    static QString formatRow(const QStringList& values, const QString& delimiter, const QString& qualifier);
    // The delimiter a single line most likely uses: tab, ';' or ',' (the most frequent
    // outside quotes), ',' when none occurs.
    static QString guessDelimiter(const QString& line);
};
