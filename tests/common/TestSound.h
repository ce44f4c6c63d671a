#pragma once

// A short tone for the tests that import or play a sound: a sine of `frequency` Hz lasting
// `seconds`, written by ffmpeg with the codec named for the file's container.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace TestSound {

// Writes the tone to `path` with `codec`; empty when written, else what went wrong.
inline QString write(const QString& path, const QString& codec, int seconds = 2, int frequency = 440)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return QStringLiteral("ffmpeg is missing: run scripts/setup-deps.sh");
    QProcess process;
    process.start(ffmpeg, {QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("sine=frequency=%1:duration=%2").arg(frequency).arg(seconds), QStringLiteral("-c:a"),
                           codec, path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("ffmpeg %1: %2").arg(path, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString();
}

} // namespace TestSound
