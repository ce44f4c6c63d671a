/*
 * Decodes picture files and keeps the results in one cache shared by the process. picture looks
 * under the lock for an entry whose file is unchanged, and otherwise decodes without the lock and
 * takes it again to insert. decode skips the cache but counts its successful reads, which
 * picture's misses go through as well.
 */
#include "CPictureStore.h"

#include "COrientedImage.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>

#include <atomic>

namespace {

struct KeptPicture
{
    qint64 size = -1;
    QDateTime changed;
    QImage image;
};

// Costs in KiB.
QCache<QString, KeptPicture>& keptPictures()
{
    static QCache<QString, KeptPicture> pictures(int(CPictureStore::kKeptBytes / 1024));
    return pictures;
}

QMutex& keptPicturesLock()
{
    static QMutex lock;
    return lock;
}

// Atomic because decode raises it without holding the cache's lock.
std::atomic<int> g_reads{0};

// The size the scene's image loader decodes a picture stored at `stored` at, asked for `wanted`
// (a side of 0 or less: any): one ratio for both sides, and only ever smaller.
QSize scaledSize(const QSize& stored, const QSize& wanted)
{
    if (stored.isEmpty())
        return QSize();
    qreal ratio = 0;
    if (wanted.width() > 0)
        ratio = qreal(wanted.width()) / stored.width();
    // The larger ratio wins, so the picture covers the wanted size: 4000x3000 asked for at 800x800
    // gives 0.2 and 0.267, and is decoded at 1067x800.
    if (wanted.height() > 0)
        ratio = qMax(ratio, qreal(wanted.height()) / stored.height());
    if (ratio <= 0 || ratio >= 1)
        return QSize();
    // A very thin picture could round to a side of 0, hence the least of 1.
    return QSize(qMax(1, qRound(stored.width() * ratio)), qMax(1, qRound(stored.height() * ratio)));
}

QImage decodeFile(const QString& file, const QSize& size, CPictureStore::Way way)
{
    QImageReader reader(file);
    QImage image;
    if (way == CPictureStore::Texture) {
        if (!reader.read(&image))
            return {};
        return image.convertToFormat(QImage::Format_RGBA8888);
    }
    COrientedImage::orient(reader);
    const QSize scaled = scaledSize(reader.size(), size);
    if (scaled.isValid())
        reader.setScaledSize(scaled);
    if (!reader.read(&image))
        return {};
    return image;
}

} // namespace

QImage CPictureStore::picture(const QString& file, const QSize& size, Way way)
{
    if (file.isEmpty())
        return {};
    // Size and way are part of the key, so one file can have several entries, each dropped on its
    // own when the file changes.
    const QString key = file + QLatin1Char('\n') + QString::number(size.width()) + QLatin1Char('x')
                        + QString::number(size.height()) + QLatin1Char('\n') + QString::number(int(way));
    const QFileInfo info(file);
    {
        QMutexLocker locker(&keptPicturesLock());
        if (const KeptPicture* kept = keptPictures().object(key)) {
            if (kept->size == info.size() && kept->changed == info.lastModified())
                return kept->image;
            keptPictures().remove(key);
        }
    }
    // Decoded outside the lock: another picture asked for meanwhile does not wait for this one.
    const QImage image = decode(file, size, way);
    if (image.isNull())
        return image;
    // In KiB like the cache's limit, and at least 1 so that a tiny picture still counts: 1920x1080
    // at 4 bytes a pixel costs 8100.
    const qint64 cost = qMax<qint64>(1, image.sizeInBytes() / 1024);
    QMutexLocker locker(&keptPicturesLock());
    // The largest cost kept is 131072 / 4 = 32768. Another thread may have inserted the same key
    // during the decoding, and its entry then stays. The cache owns the inserted object.
    if (cost <= kKeptBytes / 1024 / 4 && !keptPictures().contains(key))
        keptPictures().insert(key, new KeptPicture{info.size(), info.lastModified(), image}, int(cost));
    return image;
}

QImage CPictureStore::decode(const QString& file, const QSize& size, Way way)
{
    QImage image = decodeFile(file, size, way);
    if (!image.isNull())
        ++g_reads;
    return image;
}

int CPictureStore::reads() { return g_reads; }

void CPictureStore::forget()
{
    QMutexLocker locker(&keptPicturesLock());
    keptPictures().clear();
}
