/*
 * Paints a rounded box filled with a two-colour gradient. Every setter goes through one helper
 * that stores a differing value and emits a shared change signal, which the constructor ties to a
 * repaint request.
 */
#include "CGradientItem.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

CGradientItem::CGradientItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &CGradientItem::changed, this, [this] { update(); });
}

template <typename T> void CGradientItem::assign(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

void CGradientItem::setType(int type) { assign(m_type, type); }
void CGradientItem::setStartColor(const QColor& color) { assign(m_startColor, color); }
void CGradientItem::setEndColor(const QColor& color) { assign(m_endColor, color); }
// NaN never equals itself, so storing it would signal a change on every assignment; 0 stands in
// for it and for infinities.
void CGradientItem::setAngle(qreal angle) { assign(m_angle, qIsFinite(angle) ? angle : 0.0); }
void CGradientItem::setRadius(qreal radius) { assign(m_radius, qIsFinite(radius) ? qMax<qreal>(0, radius) : 0.0); }

void CGradientItem::paint(QPainter* painter)
{
    const QRectF box(0, 0, width(), height());
    if (box.isEmpty() || (m_type != Linear && m_type != Radial))
        return;
    const QPointF centre = box.center();
    // The base class holds the kind and coordinates of a gradient, so assigning a derived one to
    // it loses nothing.
    QGradient gradient;
    if (m_type == Radial) {
        // A circle from the centre out to the farther pair of edges.
        gradient = QRadialGradient(centre, qMax(box.width(), box.height()) / 2);
    } else {
        // Across the box along the angle, from edge to edge.
        const qreal turn = 2 * M_PI * m_angle;
        // In a 200 by 100 box, angle 0.25 gives a reach of (-100, 0), so the colours run from
        // (200, 50) to (0, 50).
        const QPointF reach(-qSin(turn) * box.width() / 2, qCos(turn) * box.height() / 2);
        gradient = QLinearGradient(centre - reach, centre + reach);
    }
    gradient.setColorAt(0, m_startColor);
    gradient.setColorAt(1, m_endColor);
    QPainterPath shape;
    // Corners cannot exceed half the shorter side: radius 80 in a 200 by 100 box becomes 50.
    const qreal corner = qMin(m_radius, qMin(box.width(), box.height()) / 2);
    shape.addRoundedRect(box, corner, corner);
    painter->setRenderHint(QPainter::Antialiasing, corner > 0);
    painter->fillPath(shape, gradient);
}
