#pragma once

// Short media for the tests that play them, written with ffmpeg: the test card's clip (three
// seconds of Theora, 160 x 120), or any clip or tone from one of ffmpeg's generators.

#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace TestClip {

// Writes what ffmpeg's generator `source` makes (e.g. "sine=frequency=440:duration=3") with
// `codec` to `path`; empty when written, else what went wrong.
inline QString writeMedia(const QString& path, const QString& source, const QString& codec)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return QStringLiteral("ffmpeg is missing: run scripts/setup-deps.sh");
    QProcess process;
    process.start(ffmpeg, {QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source,
                           QStringLiteral("-c"), codec, path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("ffmpeg %1: %2").arg(path, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString();
}

// Writes the test card's clip to `path`; empty when written, else what went wrong.
inline QString write(const QString& path)
{
    return writeMedia(path, QStringLiteral("testsrc=duration=3:size=160x120:rate=10"), QStringLiteral("libtheora"));
}

} // namespace TestClip
