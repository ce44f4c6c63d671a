#pragma once

#include <QByteArray>
#include <QString>

// Item paths in document order: a parent before everything inside it, an earlier sibling
// (with its subtree) before a later one. Each level is four big-endian bytes, so a byte-wise
// comparison of two binary paths is document order for rows of any size.

// Spaces around and between rows do not matter; a row that is not a number reads as 0.
QByteArray pathToBinPath(const QString& path);
QString binPathToPath(const QByteArray& binPath);
// Whether `a` comes before `b`; a strict ordering, shorter first on a common prefix.
bool byteArrayComparator(const QByteArray& a, const QByteArray& b);
// The path with single spaces between its rows.
QString normalizedPath(const QString& path);
