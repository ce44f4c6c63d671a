#pragma once

#include <QVector>

// How a table's columns share the width it has. Each column has a readable width (its header and
// every cell whole) and the width it is given where there is room; with less room every column
// comes nearer its readable width by the same share of the difference, and with less room than
// all readable widths take the columns keep them and the table scrolls. No widgets: the table
// measures, this decides.
class CColumnFit
{
public:
    struct Column
    {
        int readable = 0;
        int roomy = 0;
    };

    // The columns' widths, in their order, for `room` pixels (a view's viewport).
    static QVector<int> widths(const QVector<Column>& columns, int room);
    // The width that shows every column readable.
    static int readableWidth(const QVector<Column>& columns);
};
