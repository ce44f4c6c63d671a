/*
 * Loads images and tree marks as pixmaps fitted into a requested size. Both getIcon overloads
 * register the resources first, then go through the shared QPixmapCache, and loadScaled runs only
 * on a miss.
 */
#include "CCatalogueIconLoader.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

// Q_INIT_RESOURCE must be used outside any namespace, hence a global function.
static void initDesignerResources()
{
    Q_INIT_RESOURCE(designer);
}

namespace {

QPixmap loadScaled(const QString& path, const QSize& size)
{
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return QPixmap();
        // A 24x12 drawing asked for at 32x32 becomes 32x16. Rounding can leave a side at 0, as
        // with 100x1 into 10x10, which the next check turns away.
        const QSize target = renderer.defaultSize().scaled(size, Qt::KeepAspectRatio);
        if (target.isEmpty())
            return QPixmap();
        QImage image(target, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels until it is filled.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(target)));
        painter.end();
        return QPixmap::fromImage(image);
    }
    const QImage image(path);
    if (image.isNull())
        return QPixmap();
    return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation));
}

QPixmap cached(const QString& key, const QString& path, const QSize& size)
{
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = loadScaled(path, size);
    // Failures are not stored, so a later call tries the file again.
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

void CCatalogueIconLoader::ensureResources()
{
    // The static initialiser runs the registration once, on the first call.
    static const bool done = (initDesignerResources(), true);
    Q_UNUSED(done)
}

QPixmap CCatalogueIconLoader::getIcon(const QString& path, const QSize& size)
{
    ensureResources();
    return cached(QStringLiteral("%1-%2x%3").arg(path).arg(size.width()).arg(size.height()), path, size);
}

QPixmap CCatalogueIconLoader::getIcon(DesignerIcon mark, const QSize& size)
{
    ensureResources();
    const int value = static_cast<int>(mark);
    const QString path = value == ScriptMark ? QStringLiteral(":/resources/designer/tree_script.png")
                                             : QStringLiteral(":/resources/designer/tree_qml.png");
    return cached(QStringLiteral("DesignerIcon%1-%2x%3").arg(value).arg(size.width()).arg(size.height()), path,
                  size);
}
