#include "CImageDecodeSize.h"

#include <QtMath>

QSize CImageDecodeSize::forShown(const QSize& original, const QSizeF& shown, qreal viewScale)
{
    if (original.isEmpty() || shown.isEmpty() || viewScale <= 0)
        return QSize();
    // The length on the screen is what is stepped: a zoom decodes again only when it crosses a
    // step, and the picture never holds more than a step above what the screen shows (a page
    // drawn at 0.6 and stepped up to a half octave first held nearly twice its pixels).
    const QSize wanted(stepUp(shown.width() * viewScale), stepUp(shown.height() * viewScale));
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
