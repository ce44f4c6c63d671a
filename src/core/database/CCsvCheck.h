#pragma once

#include "CoreExport.h"

#include <QString>
#include <QStringList>
#include <QVector>

// What an author should know about delimited text before it becomes a table: whether it reads
// as text at all, and how many values do not fit the columns of its header. Reentrant.
class QUILLORA_CORE_EXPORT CCsvCheck
{
public:
    struct Report
    {
        qint64 controlCharacters = 0; // characters no text holds: NUL, other controls, undecodable
        qint64 nulCharacters = 0;
        qint64 dropped = 0;           // values past the header's columns, which a table leaves out
        qint64 missing = 0;           // cells a table leaves empty: empty values and values short of the columns
    };

    // `width` is the number of columns; a first record of names is not counted when
    // `firstLineNames` is set. Records of nothing but white space are left out, as a build does.
    static Report check(const QString& text, const QString& delimiter, const QString& qualifier, int width,
                        bool firstLineNames);
    // The same for rows already read (a JSON or a web page turned into rows); only the values
    // are counted.
    static Report check(const QVector<QStringList>& rows, int width, bool firstLineNames);

    // Text holds no NUL, and at most one control character in a hundred (a tab, a line break or
    // a form feed is text).
    static bool looksLikeText(const Report& report, qint64 length);
};
