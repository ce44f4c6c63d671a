#include "CImageDecodeSize.h"

#include <QtMath>

QSize CImageDecodeSize::forShown(const QSize& original, const QSizeF& shown, qreal viewScale, Fit fit)
{
    if (original.isEmpty() || shown.isEmpty() || viewScale <= 0)
        return QSize();
    // The scale the screen shows the picture at: a fitted picture's the smaller of its two sides'
    // (the other side shows bars), a cropped one's the larger. A stretched picture is still
    // decoded in its proportions, so at the larger too, which leaves neither side short.
    const qreal across = shown.width() * viewScale / original.width();
    const qreal down = shown.height() * viewScale / original.height();
    const qreal scale = fit == PreserveAspectFit ? qMin(across, down) : qMax(across, down);
    // The longer side is stepped and the other follows it: stepping each side alone, the loader
    // took the larger of the two steps for both and held up to twice the step's excess.
    const int longest = qMax(original.width(), original.height());
    const int stepped = stepUp(scale * longest);
    if (stepped >= longest)
        return QSize();
    const qreal ratio = qreal(stepped) / longest;
    return QSize(qMax(1, qRound(original.width() * ratio)), qMax(1, qRound(original.height() * ratio)));
}

int CImageDecodeSize::stepUp(qreal length)
{
    if (length <= 1)
        return 1;
    const qreal eighths = qCeil(8 * qLn(length) / qLn(2.0) - 1e-9);
    return qCeil(qPow(2.0, eighths / 8) - 1e-9);
}
