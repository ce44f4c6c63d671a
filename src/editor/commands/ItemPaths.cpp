/*
 * Converts item paths between text and a sortable binary key, and compares such keys. As text "10"
 * sorts before "2"; as keys, 00 00 00 02 comes before 00 00 00 0A.
 */
#include "ItemPaths.h"

#include <QStringList>
#include <algorithm>
#include <QtEndian>

QByteArray pathToBinPath(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The bytes can start uninitialized because the loop writes four for every part.
    QByteArray result(parts.size() * 4, Qt::Uninitialized);
    uchar* out = reinterpret_cast<uchar*>(result.data());
    for (const QString& part : parts) {
        bool ok = false;
        const uint row = part.toUInt(&ok);
        qToBigEndian<quint32>(ok ? row : 0u, out);
        out += 4;
    }
    return result;
}

QString binPathToPath(const QByteArray& binPath)
{
    QString result;
    const uchar* in = reinterpret_cast<const uchar*>(binPath.constData());
    // A tail shorter than four bytes is ignored.
    for (int i = 0; i + 4 <= binPath.size(); i += 4) {
        if (i > 0)
            result += QLatin1Char(' ');
        result += QString::number(qFromBigEndian<quint32>(in + i));
    }
    return result;
}

bool byteArrayComparator(const QByteArray& a, const QByteArray& b)
{
    // Plain char may be signed; then row 200 would sort before row 5.
    const auto* first = reinterpret_cast<const uchar*>(a.constData());
    const auto* second = reinterpret_cast<const uchar*>(b.constData());
    return std::lexicographical_compare(first, first + a.size(), second, second + b.size());
}

// The round trip also rewrites the rows: " 01  x " becomes "1 0".
QString normalizedPath(const QString& path) { return binPathToPath(pathToBinPath(path)); }
