/*
 * Works out where a turned item lies on its page and how far to shift it to meet an edge. The four
 * align functions measure with boundingRectOnPage() but move a copy of the unturned rectangle, so
 * the object itself stays unchanged.
 */
#include "CItemGeometry.h"

#include <QTransform>

CItemGeometry::CItemGeometry(const QRectF& rect, double rotation, const QSizeF& pageSize)
    : m_rect(rect), m_rotation(rotation),
      m_pageSize(pageSize.width() > 0 && pageSize.height() > 0 ? pageSize : QSizeF(1, 1))
{
}

QRectF CItemGeometry::boundingRectOnPage() const
{
    if (qFuzzyIsNull(m_rotation))
        return m_rect;
    // Turn in pixels, where the page has its real proportions, then back to fractions.
    const double w = m_pageSize.width();
    const double h = m_pageSize.height();
    const QRectF pixels(m_rect.x() * w, m_rect.y() * h, m_rect.width() * w, m_rect.height() * h);
    QTransform turn;
    // These calls act on a point in reverse order: centre to origin, turn, then back.
    turn.translate(pixels.center().x(), pixels.center().y());
    turn.rotate(m_rotation);
    turn.translate(-pixels.center().x(), -pixels.center().y());
    // An item of 0.2 by 0.1 on a 1000 by 500 page is 200 by 50 pixels; a quarter turn gives 50 by
    // 200, so 0.05 by 0.4.
    const QRectF turned = turn.mapRect(pixels);
    return QRectF(turned.x() / w, turned.y() / h, turned.width() / w, turned.height() / h);
}

QRectF CItemGeometry::alignedToLeft(double edge) const
{
    return m_rect.translated(edge - boundingRectOnPage().left(), 0);
}

QRectF CItemGeometry::alignedToRight(double edge) const
{
    return m_rect.translated(edge - boundingRectOnPage().right(), 0);
}

QRectF CItemGeometry::alignedToTop(double edge) const
{
    return m_rect.translated(0, edge - boundingRectOnPage().top());
}

QRectF CItemGeometry::alignedToBottom(double edge) const
{
    return m_rect.translated(0, edge - boundingRectOnPage().bottom());
}
