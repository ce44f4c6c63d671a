#pragma once

#include "CoreExport.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>

class QAudioBuffer;
class QAudioProbe;

// The levels an audio view's equalizer draws: the samples of each buffer a player decodes,
// split into `bands` stretches, each stretch's peak (0..1). Without buffers (no probe support,
// nothing playing) the levels stay flat. QML type "AudioLevels" of "Quillora.Scene 1.0"; `player`
// is a QtMultimedia MediaPlayer.
class QUILLORA_CORE_EXPORT CAudioLevels : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(int bands READ bands WRITE setBands NOTIFY bandsChanged)
    Q_PROPERTY(QVariantList levels READ levels NOTIFY levelsChanged)

public:
    explicit CAudioLevels(QObject* parent = nullptr);

    QObject* player() const { return m_player; }
    void setPlayer(QObject* player);
    int bands() const { return m_bands; }
    void setBands(int bands);
    QVariantList levels() const { return m_levels; }

    // The peaks of `count` stretches of interleaved 16-bit or float samples.
    static QVariantList peaks(const QAudioBuffer& buffer, int count);

signals:
    void playerChanged();
    void bandsChanged();
    void levelsChanged();

private:
    void flatten();

    QPointer<QObject> m_player;
    QAudioProbe* m_probe = nullptr;
    int m_bands = 1;
    QVariantList m_levels;
};
