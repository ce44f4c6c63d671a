/*
 * Both writers hand their arguments to one helper, which runs ffmpeg to its end and turns a
 * failure into a message. The clip comes from TestClip, and ffmpeg then cuts the still out of it,
 * so the clip has to exist first.
 */
#include "JourneyMedia.h"
#include "Journey.h"
#include "TestClip.h"

#include <QProcess>
#include <QStringList>

namespace {

bool ffmpeg(const QStringList& arguments, QString* error)
{
    QProcess process;
    // Without -y ffmpeg would ask before overwriting a file. At log level "error", the output
    // quoted below holds little but the reason for a failure.
    process.start(QStringLiteral("ffmpeg"),
                  QStringList{QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error")} + arguments);
    // False also when ffmpeg did not start or ran past kHangMs; in the latter case the QProcess
    // destructor kills it.
    if (process.waitForFinished(kHangMs) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    *error = QStringLiteral("ffmpeg %1: %2")
                 .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(process.readAllStandardError()));
    return false;
}

} // namespace

namespace JourneyMedia {

bool writeClip(const QString& path, QString* error)
{
    *error = TestClip::write(path);
    // The suffix is added to the full name: "a.ogv" gets "a.ogv.jpeg".
    return error->isEmpty()
           && ffmpeg({QStringLiteral("-i"), path, QStringLiteral("-an"), QStringLiteral("-ss"), QStringLiteral("00:00:02"),
                      QStringLiteral("-r"), QStringLiteral("1"), QStringLiteral("-vframes"), QStringLiteral("1"),
                      QStringLiteral("-f"), QStringLiteral("mjpeg"), path + QStringLiteral(".jpeg")},
                     error);
}

bool writeTone(const QString& path, QString* error)
{
    // An AIFF file under either of its names holds plain samples, as AIFF does.
    const bool aiff = path.endsWith(QLatin1String(".aiff")) || path.endsWith(QLatin1String(".aif"));
    // The suffix test minds case: "tone.aif" gets samples, "tone.AIF" Vorbis.
    return ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("sine=frequency=440:duration=2"), QStringLiteral("-c:a"),
                   aiff ? QStringLiteral("pcm_s16be") : QStringLiteral("libvorbis"), QStringLiteral("-f"),
                   aiff ? QStringLiteral("aiff") : QStringLiteral("ogg"), path},
                  error);
}

} // namespace JourneyMedia
