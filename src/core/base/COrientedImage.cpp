/*
 * Reads pictures turned as their metadata says, and converts between stored and shown sizes by
 * swapping width and height on a quarter turn.
 */
#include "COrientedImage.h"

#include <QImageIOHandler>
#include <QImageReader>

void COrientedImage::orient(QImageReader& reader) { reader.setAutoTransform(true); }

QImage COrientedImage::read(const QString& path)
{
    QImageReader reader(path);
    orient(reader);
    return reader.read();
}

QSize COrientedImage::size(const QString& path)
{
    QImageReader reader(path);
    const QSize stored = reader.size();
    if (!stored.isValid())
        return stored;
    // The flag is also part of the 270-degree and the mirrored quarter turns, so a stored
    // 4000x3000 becomes 3000x4000 for those too.
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? stored.transposed() : stored;
}

QSize COrientedImage::asStored(const QString& path, const QSize& shown)
{
    return QImageReader(path).transformation().testFlag(QImageIOHandler::TransformationRotate90) ? shown.transposed()
                                                                                                 : shown;
}

bool COrientedImage::isTurned(const QString& path)
{
    // Mirrored and upside-down pictures count as well, though their size stays the same.
    return QImageReader(path).transformation() != QImageIOHandler::TransformationNone;
}
