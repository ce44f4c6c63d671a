/*
 * Turns the pressed and current points of two fingers into a running scale. The spread recorded at
 * the press is what later moves are tested against until the gesture takes hold; from then on each
 * move rescales. The scale outlives the end of a gesture, so the next one multiplies onto it.
 */
#include "CItemPinch.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QtMath>

namespace {
QPointF middle(const QPointF& a, const QPointF& b)
{
    return (a + b) / 2;
}

qreal length(const QPointF& vector)
{
    return qSqrt(QPointF::dotProduct(vector, vector));
}

// Each axis counts alone: with a threshold of 10, a move of (8, 8) is not past it, though it is
// over 11 long.
bool pastThreshold(const CItemPinch::Finger& finger, int threshold)
{
    const QPointF way = finger.now - finger.pressed;
    return qAbs(way.x()) > threshold || qAbs(way.y()) > threshold;
}
} // namespace

CItemPinch::CItemPinch(QObject* parent) : QObject(parent) {}

void CItemPinch::begin(const Finger& first, const Finger& second)
{
    const QPointF centre = middle(first.pressed, second.pressed);
    m_pressedSpread = length(first.pressed - centre) + length(second.pressed - centre);
}

void CItemPinch::follow(const Finger& first, const Finger& second)
{
    if (!m_active) {
        if (!takesHold(first, second))
            return;
        const QPointF centre = middle(first.now, second.now);
        // Measured now rather than at the press, so the scale starts without a jump: this first
        // update leaves it unchanged.
        m_startDistance = (length(first.now - centre) + length(second.now - centre)) / 2;
        m_startScale = m_scale;
        m_active = true;
        emit activeChanged();
    }
    const QPointF centre = middle(first.now, second.now);
    const qreal distance = (length(first.now - centre) + length(second.now - centre)) / 2;
    // From scale 1, a mean distance going from 50 to 75 gives 1.5. Fingers that took hold on one
    // point give 0, and the scale then stays put.
    if (m_startDistance > 0)
        m_scale = m_startScale * distance / m_startDistance;
    emit updated();
}

void CItemPinch::end()
{
    if (!m_active)
        return;
    m_active = false;
    emit activeChanged();
}

// The pinch handler's rule: a finger past the drag distance, and then either both fingers moved
// the same way (a drag), their spread changed (a pinch), or they turned about a still middle.
bool CItemPinch::takesHold(const Finger& first, const Finger& second) const
{
    const int threshold = QGuiApplication::styleHints()->startDragDistance();
    const int over = int(pastThreshold(first, threshold)) + int(pastThreshold(second, threshold));
    if (over == 0)
        return false;
    const QPointF centreNow = middle(first.now, second.now);
    const QPointF centrePressed = middle(first.pressed, second.pressed);
    qreal spread = 0;
    qreal apart = 0;
    QPointF way;
    for (const Finger* finger : {&first, &second}) {
        const QPointF fromCentreNow = finger->now - centreNow;
        const QPointF fromCentrePressed = finger->pressed - centrePressed;
        // Movement relative to the middle, which is zero when both fingers move alike.
        apart += length(fromCentrePressed - fromCentreNow);
        spread += length(fromCentreNow);
        way += finger->pressed - finger->now;
    }
    apart /= 2;
    way /= 2;
    const qreal spreadChange = qAbs(spread - m_pressedSpread);
    if (over == 2 && QPointF::dotProduct(way, way) >= threshold * threshold && apart < threshold)
        return true;
    if (spreadChange > threshold)
        return true;
    // A spread change of exactly the threshold fails here and above, so the gesture waits for
    // another move.
    return spreadChange < threshold && length(centreNow - centrePressed) < threshold;
}
