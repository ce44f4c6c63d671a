#pragma once

#include "CoreExport.h"

#include <QObject>
#include <QPointF>
#include <QVariantList>

// The author's pointer, touch points and last swipe over the live view or the player,
// fed by the input filters. The scenes draw their indicators from it ("pointersModel").
class QUILLORA_CORE_EXPORT CPointersModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double mouseX READ mouseX NOTIFY mouseChanged)
    Q_PROPERTY(double mouseY READ mouseY NOTIFY mouseChanged)
    Q_PROPERTY(bool mouseVisible READ mouseVisible NOTIFY mouseChanged)
    Q_PROPERTY(QVariantList touches READ touches NOTIFY touchesChanged)
    Q_PROPERTY(int swipeDx READ swipeDx NOTIFY swipeChanged)
    Q_PROPERTY(int swipeDy READ swipeDy NOTIFY swipeChanged)

public:
    explicit CPointersModel(QObject* parent = nullptr);

    double mouseX() const { return m_mouse.x(); }
    double mouseY() const { return m_mouse.y(); }
    bool mouseVisible() const { return m_mouseVisible; }
    // One map per touch point: {"id", "x", "y"}.
    QVariantList touches() const { return m_touches; }
    int swipeDx() const { return m_swipeDx; }
    int swipeDy() const { return m_swipeDy; }

public slots:
    virtual void setMouseData(const double& x, const double& y);
    virtual void hideMouse();
    virtual void setTouchesData(int id, const double& x, const double& y);
    virtual void hideTouches();
    virtual void setSwipeData(int dx, int dy);

signals:
    void mouseChanged();
    void touchesChanged();
    void swipeChanged(int dx, int dy);

private:
    QPointF m_mouse;
    bool m_mouseVisible = false;
    QVariantList m_touches;
    int m_swipeDx = 0;
    int m_swipeDy = 0;
};
