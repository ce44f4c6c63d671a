#pragma once

// A short clip of the test card for the tests that play a video: three seconds of Theora, 160 x
// 120, written with ffmpeg.

#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace TestClip {

// Writes the clip to `path`; empty when written, else what went wrong.
inline QString write(const QString& path)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return QStringLiteral("ffmpeg is missing: run scripts/setup-deps.sh");
    QProcess process;
    process.start(ffmpeg, {QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("testsrc=duration=3:size=160x120:rate=10"), QStringLiteral("-c"),
                           QStringLiteral("libtheora"), path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("ffmpeg %1: %2").arg(path, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString();
}

} // namespace TestClip
