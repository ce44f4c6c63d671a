/*
 * Turns image files and the two tree marks into pixmaps that fit a requested size. A request
 * registers the resources, looks in the application-wide QPixmapCache and decodes the file only
 * when the key is absent. Raster files are read through COrientedImage, SVG files are rendered
 * directly.
 */
#include "CIconProvider.h"

#include "COrientedImage.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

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
        const QSize target = renderer.defaultSize().scaled(size, Qt::KeepAspectRatio);
        // Also catches a side rounded down to 0, since QPainter cannot draw on an empty image.
        if (target.isEmpty())
            return QPixmap();
        QImage image(target, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(target)));
        // Painting must end before the image is converted.
        painter.end();
        return QPixmap::fromImage(image);
    }
    const QImage image = COrientedImage::read(path);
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
    // A null pixmap stays out of the cache, so an unreadable file is read again on the next
    // request.
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

void CIconProvider::ensureResources()
{
    static const bool done = (initDesignerResources(), true);
    Q_UNUSED(done)
}

QString CIconProvider::getIconUrl(DesignerIcon icon)
{
    return icon == ScriptIcon ? QStringLiteral("://resources/designer/tree_script.png")
                              : QStringLiteral("://resources/designer/tree_qml.png");
}

QPixmap CIconProvider::getIcon(const QString& fileName, const QSize& size)
{
    ensureResources();
    // The path goes into the key as spelled, so two spellings of one file are cached apart.
    return cached(QStringLiteral("%1-%2x%3").arg(fileName).arg(size.width()).arg(size.height()), fileName, size);
}

QPixmap CIconProvider::getIcon(DesignerIcon icon, const QSize& size)
{
    ensureResources();
    // The script mark at 16x16 is stored as "DesignerIcon0-16x16".
    return cached(QStringLiteral("DesignerIcon%1-%2x%3").arg(int(icon)).arg(size.width()).arg(size.height()),
                  getIconUrl(icon), size);
}
