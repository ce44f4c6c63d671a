#include "CViewFit.h"

#include <QtGlobal>

#include <cmath>

double CViewFit::factor(QSize area, QSize preview, bool turned)
{
    if (turned)
        preview.transpose();
    if (preview.width() <= 0 || preview.height() <= 0)
        return 1.0;
    return qMin(double(area.width()) / preview.width(), double(area.height()) / preview.height());
}

int CViewFit::percent(double factor)
{
    // A spin box cannot take what an int cannot hold; it clamps the rest itself.
    const double value = std::trunc(factor * 99.5);
    if (!std::isfinite(value))
        return 100;
    return int(qBound(-1.0e6, value, 1.0e6));
}
