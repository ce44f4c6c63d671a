#pragma once

#include "CoreExport.h"

#include <QSize>
#include <QSizeF>

// The size a scene's picture is decoded at: what its item shows of it on the screen, never more
// than the file holds. The image reader scales while it decodes (JPEG at a fraction of the cost
// of the whole), so a large picture in a small block holds in memory, and costs the software
// renderer to draw, what the block shows. The size goes up in steps, so that resizing an item or
// zooming the page decodes the picture again only now and then.
class QUILLORA_CORE_EXPORT CImageDecodeSize
{
public:
    // How the item lays the picture out (the numbers of QML's Image.fillMode).
    enum Fit { Stretch = 0, PreserveAspectFit = 1, PreserveAspectCrop = 2 };

    // An invalid size (the file's own) when scaling would not make the picture smaller. The
    // size keeps the picture's proportions: the image loader scales both sides by one ratio.
    static QSize forShown(const QSize& original, const QSizeF& shown, qreal viewScale, Fit fit);

    // `length` rounded up to the next eighth of an octave (at most 9% more): a picture holds at
    // most a fifth more pixels than the screen shows of it, and is decoded again each time its
    // size on the screen crosses a step. Quarters held up to two fifths more, and a page of
    // hundreds of pictures held that much more than it showed.
    static int stepUp(qreal length);
};
