/*
 * Turns the buffers a QAudioProbe reports into a list of peaks, one per band. Each buffer replaces
 * the whole list; a flush, a new player or a new band count resets it to zeros, so its length
 * follows m_bands.
 */
#include "CAudioLevels.h"

#include <QAudioBuffer>
#include <QAudioProbe>
#include <QMediaObject>

#include <cmath>

CAudioLevels::CAudioLevels(QObject* parent) : QObject(parent), m_probe(new QAudioProbe(this))
{
    connect(m_probe, &QAudioProbe::audioBufferProbed, this, [this](const QAudioBuffer& buffer) {
        m_levels = peaks(buffer, m_bands);
        emit levelsChanged();
    });
    connect(m_probe, &QAudioProbe::flush, this, &CAudioLevels::flatten);
    flatten();
}

void CAudioLevels::setPlayer(QObject* player)
{
    if (m_player == player)
        return;
    m_player = player;
    // QtMultimedia's MediaPlayer hands out its QMediaPlayer as "mediaObject".
    auto* media = player ? qobject_cast<QMediaObject*>(player->property("mediaObject").value<QObject*>()) : nullptr;
    // An object without a usable "mediaObject" gives a null source, and the levels stay flat.
    m_probe->setSource(media);
    flatten();
    emit playerChanged();
}

void CAudioLevels::setBands(int bands)
{
    bands = qBound(1, bands, 512);
    if (m_bands == bands)
        return;
    m_bands = bands;
    // Done before bandsChanged, so listeners find a list of the new length.
    flatten();
    emit bandsChanged();
}

void CAudioLevels::flatten()
{
    m_levels = QVariantList();
    for (int i = 0; i < m_bands; ++i)
        m_levels.append(0.0);
    emit levelsChanged();
}

QVariantList CAudioLevels::peaks(const QAudioBuffer& buffer, int count)
{
    QVariantList result;
    const QAudioFormat format = buffer.format();
    const int samples = buffer.sampleCount();
    const bool int16 = format.sampleType() == QAudioFormat::SignedInt && format.sampleSize() == 16;
    const bool float32 = format.sampleType() == QAudioFormat::Float && format.sampleSize() == 32;
    count = qMax(1, count);
    for (int band = 0; band < count; ++band) {
        // 1000 samples in 3 bands split at 333 and 666, with none lost or counted twice; 64-bit
        // products avoid overflow. With fewer samples than bands, some stretches are empty and
        // give 0.
        const int from = int(qint64(samples) * band / count);
        const int to = int(qint64(samples) * (band + 1) / count);
        double peak = 0;
        for (int i = from; i < to && (int16 || float32); ++i) {
            const double value = int16 ? buffer.constData<qint16>()[i] / 32768.0 : buffer.constData<float>()[i];
            peak = std::max(peak, std::abs(value));
        }
        // Float samples may exceed 1, hence the cap; other sample formats skip the loop and give
        // 0.
        result.append(std::min(1.0, peak));
    }
    return result;
}
