/*
 * Interpolates each column between its readable and its roomy width, using one share for the whole
 * table.
 */
#include "CColumnFit.h"

#include <QtGlobal>

QVector<int> CColumnFit::widths(const QVector<Column>& columns, int room)
{
    int readableSum = 0;
    int roomySum = 0;
    for (const Column& column : columns) {
        readableSum += column.readable;
        // A text wider than the width it was given widens the column rather than being cut.
        roomySum += qMax(column.roomy, column.readable);
    }
    // Readable widths 50 and 100, roomy 100 and 200, room 225: the share is 75 / 150 = 0.5, giving
    // 75 and 150. The first test also avoids dividing by zero.
    const double share =
        roomySum <= readableSum ? 1.0 : qBound(0.0, double(room - readableSum) / (roomySum - readableSum), 1.0);
    QVector<int> result;
    result.reserve(columns.size());
    for (const Column& column : columns)
        result.append(column.readable + int(share * (qMax(column.roomy, column.readable) - column.readable)));
    return result;
}

int CColumnFit::readableWidth(const QVector<Column>& columns)
{
    int sum = 0;
    for (const Column& column : columns)
        sum += column.readable;
    return sum;
}
