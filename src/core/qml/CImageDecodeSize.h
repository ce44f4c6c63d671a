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
    // An invalid size (the file's own) when scaling would not make the picture smaller.
    static QSize forShown(const QSize& original, const QSizeF& shown, qreal viewScale);

    // `length` rounded up to the next quarter of an octave (at most 19% more).
    static int stepUp(qreal length);
};
