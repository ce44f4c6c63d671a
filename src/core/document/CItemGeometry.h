#pragma once

#include "CoreExport.h"

#include <QRectF>
#include <QSizeF>

// The geometry of a page item: its rectangle relative to its page (fractions of the page's
// width and height), its turn around the centre, and the page size in pixels that turns the
// fractions into real proportions.
class QUILLORA_CORE_EXPORT CItemGeometry
{
public:
    CItemGeometry() = default;
    CItemGeometry(const QRectF& rect, double rotation, const QSizeF& pageSize);

    QRectF boundingRect() const { return m_rect; }
    double rotation() const { return m_rotation; }
    QSizeF pageSize() const { return m_pageSize; }
    // The rectangle that holds the turned item, in page fractions.
    QRectF boundingRectOnPage() const;

    // The item's rectangle moved so that its bounding rectangle on the page touches `edge`.
    QRectF alignedToLeft(double edge) const;
    QRectF alignedToRight(double edge) const;
    QRectF alignedToTop(double edge) const;
    QRectF alignedToBottom(double edge) const;

private:
    QRectF m_rect;
    double m_rotation = 0;
    QSizeF m_pageSize{1, 1};
};
