/*
 * Records an audio input into a file, one for each fresh start, and reports state, duration, level
 * and errors through signals. start() has prepare() build the recorder and its probe, takes codec
 * and container from the format table, sets the output location and then records. From there the
 * recorder's own signals drive the object: pause() and stop() only ask, and m_state moves when the
 * recorder reports the change. The probe watches the recorder's buffers, and each one becomes a
 * new peak level.
 */
#include "CSceneRecorder.h"

#include <QAudioBuffer>
#include <QAudioDeviceInfo>
#include <QAudioEncoderSettings>
#include <QAudioProbe>
#include <QAudioRecorder>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include <cmath>

namespace {

struct FormatRow
{
    const char* suffix;
    const char* container;
    const char* codec;
};

// By the block's audioFormat: the file suffix, GStreamer's container and codec.
const FormatRow kFormats[] = {
    {"ogg", "audio/ogg", "audio/x-vorbis"},
    {"flac", "audio/x-flac", "audio/x-flac"},
    {"wav", "audio/x-wav", "audio/x-raw"},
    {"mp3", "audio/mpeg, mpegversion=(int)1", "audio/mpeg, mpegversion=(int)1, layer=(int)3"},
};

// An index outside the table, negative ones included, falls to row 0, so setFormat can store any
// number: 7 and -1 both give the ogg row.
const FormatRow& formatRow(int format)
{
    return kFormats[format >= 0 && format < int(std::size(kFormats)) ? format : 0];
}

// The peak of a buffer of 16-bit or float samples, 0..1.
double peakOf(const QAudioBuffer& buffer)
{
    const QAudioFormat format = buffer.format();
    double peak = 0;
    // Converting to double before taking the absolute value keeps the lowest sample exact: -32768
    // gives 1.0 and -16384 gives 0.5. A buffer of another sample type leaves the peak at 0.
    if (format.sampleType() == QAudioFormat::SignedInt && format.sampleSize() == 16) {
        const auto* samples = buffer.constData<qint16>();
        for (int i = 0; i < buffer.sampleCount(); ++i)
            peak = std::max(peak, std::abs(double(samples[i])) / 32768.0);
    } else if (format.sampleType() == QAudioFormat::Float && format.sampleSize() == 32) {
        const auto* samples = buffer.constData<float>();
        for (int i = 0; i < buffer.sampleCount(); ++i)
            peak = std::max(peak, double(std::abs(samples[i])));
    }
    // Float samples can go past 1.0, so the peak is capped.
    return std::min(1.0, peak);
}

} // namespace

CSceneRecorder::CSceneRecorder(QObject* parent) : QObject(parent) {}

CSceneRecorder::~CSceneRecorder() = default;

void CSceneRecorder::setFormat(int format)
{
    if (m_format == format)
        return;
    m_format = format;
    emit formatChanged();
}

QString CSceneRecorder::suffix(int format)
{
    return QString::fromLatin1(formatRow(format).suffix);
}

void CSceneRecorder::setError(const QString& error)
{
    if (m_error == error)
        return;
    m_error = error;
    emit errorChanged();
}

void CSceneRecorder::setState(int state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

bool CSceneRecorder::prepare()
{
    // The recorder is built once and reused. Until that succeeds, each start looks for an input
    // device again, so a microphone plugged in later can be found.
    if (m_recorder)
        return true;
    if (QAudioDeviceInfo::availableDevices(QAudio::AudioInput).isEmpty()) {
        setError(tr("No microphone found"));
        return false;
    }
    m_recorder = new QAudioRecorder(this);
    m_probe = new QAudioProbe(this);
    m_probe->setSource(m_recorder);
    connect(m_probe, &QAudioProbe::audioBufferProbed, this, [this](const QAudioBuffer& buffer) {
        m_level = peakOf(buffer);
        emit levelChanged();
    });
    connect(m_recorder, &QMediaRecorder::durationChanged, this, [this](qint64 duration) {
        m_duration = duration;
        emit durationChanged();
    });
    connect(m_recorder, &QMediaRecorder::stateChanged, this, [this](QMediaRecorder::State state) {
        setState(state == QMediaRecorder::RecordingState ? 1 : state == QMediaRecorder::PausedState ? 2 : 0);
    });
    connect(m_recorder, QOverload<QMediaRecorder::Error>::of(&QMediaRecorder::error), this,
            [this](QMediaRecorder::Error) { setError(m_recorder->errorString()); });
    return true;
}

void CSceneRecorder::start()
{
    // A paused recording goes on with the settings it began with; a format set meanwhile counts
    // from the next fresh start.
    if (m_state == 2 && m_recorder) {
        m_recorder->record();
        return;
    }
    if (m_state != 0 || !prepare())
        return;
    const FormatRow& row = formatRow(m_format);
    QAudioEncoderSettings settings;
    settings.setCodec(QString::fromLatin1(row.codec));
    settings.setQuality(QMultimedia::HighQuality);
    m_recorder->setEncodingSettings(settings, QVideoEncoderSettings(), QString::fromLatin1(row.container));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        setError(tr("The Music folder cannot be written"));
        return;
    }
    const QString name = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy-HH.mm.ss")) +
                         QLatin1Char('.') + suffix(m_format);
    m_url = QUrl::fromLocalFile(QDir(folder).filePath(name));
    m_recorder->setOutputLocation(m_url);
    emit recordUrlChanged();
    // Cleared before record(), so an error raised by that call is not wiped, and a repeat of the
    // previous message gets past setError's check for equal text and is signalled again.
    setError(QString());
    m_recorder->record();
}

void CSceneRecorder::pause()
{
    if (m_recorder && m_state == 1)
        m_recorder->pause();
}

void CSceneRecorder::stop()
{
    if (m_recorder && m_state != 0)
        m_recorder->stop();
}
