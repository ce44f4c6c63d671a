/*
 * Passes geometry changes of the current screen on to the window, and signals mouse moves and
 * touches before the base class handles them.
 */
#include "CQuickView.h"

#include <QLoggingCategory>
#include <QScreen>

// The player's own lines, off by default: QT_LOGGING_RULES="quillora.player.info=true".
Q_LOGGING_CATEGORY(lcPlayer, "quillora.player", QtWarningMsg)

CQuickView::CQuickView(QQmlEngine* engine, QWindow* parent) : QQuickView(engine, parent)
{
    connect(this, &QWindow::screenChanged, this, &CQuickView::on_screenChanged);
    qCInfo(lcPlayer) << "CNetWorkImporter started";
    // screenChanged tells only of later changes, so the screen the window starts on is taken up
    // here.
    on_screenChanged(screen());
}

void CQuickView::on_screenChanged(QScreen* screen)
{
    // A repeated screen is skipped because a second connect() would deliver each geometry change
    // twice.
    if (!screen || screen == m_screen)
        return;
    if (m_screen)
        disconnect(m_screen, &QScreen::geometryChanged, this, &CQuickView::on_screenGeometryChanged);
    m_screen = screen;
    connect(screen, &QScreen::geometryChanged, this, &CQuickView::on_screenGeometryChanged);
}

void CQuickView::on_screenGeometryChanged(QRect geometry) { setGeometry(geometry); }

void CQuickView::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QQuickView::mouseMoveEvent(event);
}

void CQuickView::touchEvent(QTouchEvent* event)
{
    emit touched();
    QQuickView::touchEvent(event);
}
