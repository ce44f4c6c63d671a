#pragma once

#include "CoreExport.h"

#include <QObject>
#include <QPointF>

// Two fingers on an item, followed from where they were pressed: the gesture takes hold once a
// finger has gone past the start drag distance and the fingers have drawn apart or together,
// moved along together, or turned about their middle; from then on `scale` follows their spread
// against the spread they had when it took hold. As the pinch handler of Qt Quick, `scale`
// carries on from one gesture to the next, and `startScale` is its value when the last one took
// hold, so scale / startScale is the last gesture's own.
class QUILLORA_CORE_EXPORT CItemPinch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(qreal scale READ scale NOTIFY updated)
    Q_PROPERTY(qreal startScale READ startScale NOTIFY activeChanged)

public:
    // One finger in scene coordinates: where it was pressed and where it is now.
    struct Finger
    {
        QPointF pressed;
        QPointF now;
    };

    explicit CItemPinch(QObject* parent = nullptr);

    bool isActive() const { return m_active; }
    qreal scale() const { return m_scale; }
    qreal startScale() const { return m_startScale; }

    // The second finger came down: from here the fingers' spread counts.
    void begin(const Finger& first, const Finger& second);
    // The fingers moved: takes hold when the gesture shows, then follows the spread.
    void follow(const Finger& first, const Finger& second);
    // A finger left, or the fingers were taken away.
    void end();

signals:
    void activeChanged();
    // Every move while active, also the one that takes hold.
    void updated();

private:
    bool takesHold(const Finger& first, const Finger& second) const;

    bool m_active = false;
    qreal m_scale = 1;
    qreal m_startScale = 1;
    // The fingers' distances from their middle as pressed, summed, and their mean distance from
    // it when the gesture took hold.
    qreal m_pressedSpread = 0;
    qreal m_startDistance = 1;
};
