#include "CImageDecodeSize.h"

#include <QtMath>

QSize CImageDecodeSize::forShown(const QSize& original, const QSizeF& shown, qreal viewScale)
{
    if (original.isEmpty() || shown.isEmpty() || viewScale <= 0)
        return QSize();
    // The page's scale in half octaves: a zoom decodes again only when it crosses one.
    const qreal scale = qPow(2.0, qCeil(2 * qLn(viewScale) / qLn(2.0) - 1e-9) / 2.0);
    const QSize wanted(stepUp(shown.width() * scale), stepUp(shown.height() * scale));
    if (wanted.width() >= original.width() || wanted.height() >= original.height())
        return QSize();
    return wanted;
}

int CImageDecodeSize::stepUp(qreal length)
{
    if (length <= 1)
        return 1;
    const qreal quarters = qCeil(4 * qLn(length) / qLn(2.0) - 1e-9);
    return qCeil(qPow(2.0, quarters / 4) - 1e-9);
}
