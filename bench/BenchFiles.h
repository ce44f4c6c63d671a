#pragma once

// Files the benchmarks work on.

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

namespace BenchFiles {

// `size` bytes of random data: nothing in them compresses or repeats.
inline void writeRandomFile(const QString& path, qint64 size)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (qint64 left = size; left > 0; left -= chunk.size()) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
        file.write(chunk.constData(), qMin<qint64>(left, chunk.size()));
    }
}

} // namespace BenchFiles
