#pragma once

#include <QSize>

// The zoom that fits the preview page into the area that shows the live view, and the spin-box
// percent for it.
class CViewFit
{
public:
    // The smaller of the two ratios; with `turned` the page stands a quarter turn, its width and
    // height exchanged. An empty preview has nothing to fit: 1.
    static double factor(QSize area, QSize preview, bool turned);
    // The spin box's percent: the factor times 99.5, truncated (a factor of exactly 1 gives 99).
    static int percent(double factor);
};
