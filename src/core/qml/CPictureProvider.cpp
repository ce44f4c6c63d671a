#include "CPictureProvider.h"

#include "CPictureStore.h"

namespace {
const QString kKept = QStringLiteral("kept");
const QString kOnce = QStringLiteral("once");
} // namespace

// An Image that loads in the background (asynchronous) is served on the picture reader thread,
// one that does not (an animation's first frame, shown with its page) at once.
CPictureProvider::CPictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage CPictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    Q_UNUSED(requestedSize)
    const QStringList parts = id.split(QLatin1Char('/'));
    const QStringList sides = parts.value(1).split(QLatin1Char('x'));
    bool across = false;
    bool down = false;
    const QSize wanted(sides.value(0).toInt(&across), sides.value(1).toInt(&down));
    QImage image;
    if (parts.size() == 3 && (parts.at(0) == kKept || parts.at(0) == kOnce) && sides.size() == 2 && across && down) {
        // The engine hands the address's path back with some of its escapes decoded, never "%25":
        // a path encoded whole reads back as it was.
        const QString file = QUrl::fromPercentEncoding(parts.at(2).toUtf8());
        image = parts.at(0) == kKept ? CPictureStore::picture(file, wanted, CPictureStore::Shown)
                                     : CPictureStore::decode(file, wanted, CPictureStore::Shown);
    }
    if (size)
        *size = image.size();
    return image;
}

QString CPictureProvider::name() { return QStringLiteral("picture"); }

QUrl CPictureProvider::url(const QString& path, const QSize& size, bool keep)
{
    return QUrl(QStringLiteral("image://") + name() + QLatin1Char('/') + (keep ? kKept : kOnce) + QLatin1Char('/')
                + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height()) + QLatin1Char('/')
                + QString::fromLatin1(QUrl::toPercentEncoding(path)));
}
