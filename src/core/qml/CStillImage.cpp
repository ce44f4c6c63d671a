#include "CStillImage.h"

#include <QCache>
#include <QPainter>

namespace {

// Costs in KiB.
QCache<QString, QImage>& kept()
{
    static QCache<QString, QImage> pictures(CStillImage::kKeptBytes / 1024);
    return pictures;
}

} // namespace

CStillImage::CStillImage(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void CStillImage::setImage(const QImage& image)
{
    m_image = image;
    // Qt 3D reads a frame of a window's scene back with its transparency but names the picture's
    // format without it: the page under a model's transparent ground would show black.
    if (m_image.format() == QImage::Format_RGB32)
        m_image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    update();
    emit imageChanged();
}

void CStillImage::paint(QPainter* painter)
{
    if (m_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), m_image);
}

bool CStillImage::recall(const QString& key)
{
    const QImage* picture = kept().object(key);
    if (!picture)
        return false;
    setImage(*picture);
    return true;
}

void CStillImage::keep(const QString& key)
{
    if (!m_image.isNull())
        kept().insert(key, new QImage(m_image), qMax(1, int(m_image.sizeInBytes() / 1024)));
}

void CStillImage::forgetKept() { kept().clear(); }
