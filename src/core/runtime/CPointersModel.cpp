/*
 * Holds the last reported mouse position, touch points and swipe for the scenes to read. Mouse and
 * touch calls that change nothing emit no signal, while a swipe is announced even when it equals
 * the one before.
 */
#include "CPointersModel.h"

#include <QVariantMap>

CPointersModel::CPointersModel(QObject* parent) : QObject(parent) {}

void CPointersModel::setMouseData(const double& x, const double& y)
{
    const QPointF point(x, y);
    // hideMouse keeps the position, so a pointer that returns to the same point must still signal
    // that it is visible.
    if (m_mouseVisible && point == m_mouse)
        return;
    m_mouse = point;
    m_mouseVisible = true;
    emit mouseChanged();
}

void CPointersModel::hideMouse()
{
    if (!m_mouseVisible)
        return;
    m_mouseVisible = false;
    emit mouseChanged();
}

void CPointersModel::setTouchesData(int id, const double& x, const double& y)
{
    QVariantMap point{{QStringLiteral("id"), id}, {QStringLiteral("x"), x}, {QStringLiteral("y"), y}};
    // A known id is updated in place and keeps its position in the list.
    for (QVariant& existing : m_touches) {
        if (existing.toMap().value(QStringLiteral("id")).toInt() == id) {
            if (existing.toMap() == point)
                return;
            existing = point;
            emit touchesChanged();
            return;
        }
    }
    m_touches.append(point);
    emit touchesChanged();
}

void CPointersModel::hideTouches()
{
    if (m_touches.isEmpty())
        return;
    m_touches.clear();
    emit touchesChanged();
}

void CPointersModel::setSwipeData(int dx, int dy)
{
    m_swipeDx = dx;
    m_swipeDy = dy;
    emit swipeChanged(dx, dy);
}
