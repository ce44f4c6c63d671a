#pragma once

#include <QPointer>
#include <QQuickView>

class QScreen;

// The player's window: follows the geometry of the screen it is on and reports pointer use.
class CQuickView : public QQuickView
{
    Q_OBJECT

public:
    CQuickView(QQmlEngine* engine, QWindow* parent);

signals:
    void mouseMoved();
    void touched();

public slots:
    void on_screenGeometryChanged(QRect geometry);
    void on_screenChanged(QScreen* screen);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    QPointer<QScreen> m_screen;
};
