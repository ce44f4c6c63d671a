#pragma once

#include "CoreExport.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

class QAudioProbe;
class QAudioRecorder;

// Records the microphone into the user's Music folder for a record block: one file per
// recording, named "dd.MM.yyyy-HH.mm.ss.<ext>" by the time it starts, in the container of
// `format` (0 Ogg Vorbis, 1 FLAC, 2 WAV, 3 MP3). The device opens only on start(). QML type
// "AudioRecorder" of "Quillora.Scene 1.0".
class QUILLORA_CORE_EXPORT CSceneRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int format READ format WRITE setFormat NOTIFY formatChanged)
    // 0 stopped, 1 recording, 2 paused.
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(QUrl recordUrl READ recordUrl NOTIFY recordUrlChanged)
    Q_PROPERTY(qint64 duration READ duration NOTIFY durationChanged)
    // The input level of the last buffer, 0..1.
    Q_PROPERTY(double level READ level NOTIFY levelChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    explicit CSceneRecorder(QObject* parent = nullptr);
    ~CSceneRecorder() override;

    int format() const { return m_format; }
    void setFormat(int format);
    int state() const { return m_state; }
    QUrl recordUrl() const { return m_url; }
    qint64 duration() const { return m_duration; }
    double level() const { return m_level; }
    QString error() const { return m_error; }

    // The file suffix of a format.
    static QString suffix(int format);

    Q_INVOKABLE void start();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void stop();

signals:
    void formatChanged();
    void stateChanged();
    void recordUrlChanged();
    void durationChanged();
    void levelChanged();
    void errorChanged();

private:
    void setError(const QString& error);
    void setState(int state);
    bool prepare();

    int m_format = 0;
    int m_state = 0;
    QUrl m_url;
    qint64 m_duration = 0;
    double m_level = 0;
    QString m_error;
    QAudioRecorder* m_recorder = nullptr;
    QAudioProbe* m_probe = nullptr;
};
