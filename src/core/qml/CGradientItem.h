#pragma once

#include "CoreExport.h"

#include <QColor>
#include <QQuickPaintedItem>

// A background gradient from one colour to another inside a rounded rectangle: linear along an
// angle given as a fraction of a turn (0 runs from top to bottom, 0.25 from right to left), or
// radial from the centre to the edges. Painted, so that it draws the same with every scene
// graph backend. QML type "GradientFill" of "Quillora.Scene 1.0".
class QUILLORA_CORE_EXPORT CGradientItem : public QQuickPaintedItem
{
    Q_OBJECT
    // 1 linear, 2 radial; anything else paints nothing.
    Q_PROPERTY(int type READ type WRITE setType NOTIFY changed)
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY changed)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY changed)
    Q_PROPERTY(qreal angle READ angle WRITE setAngle NOTIFY changed)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY changed)

public:
    enum Type { Linear = 1, Radial = 2 };

    explicit CGradientItem(QQuickItem* parent = nullptr);

    int type() const { return m_type; }
    void setType(int type);
    QColor startColor() const { return m_startColor; }
    void setStartColor(const QColor& color);
    QColor endColor() const { return m_endColor; }
    void setEndColor(const QColor& color);
    qreal angle() const { return m_angle; }
    void setAngle(qreal angle);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    template <typename T> void assign(T& field, const T& value);

    int m_type = Linear;
    QColor m_startColor;
    QColor m_endColor;
    qreal m_angle = 0;
    qreal m_radius = 0;
};
