#pragma once

#include <QObject>
#include <QRect>
#include <QStringList>

class LoadingHelper;
class QQuickView;

// Carries the window modes that LoadingHelper chooses out on the player's view.
class PlayerWindow : public QObject
{
    Q_OBJECT

public:
    PlayerWindow(QQuickView* view, const QStringList& args, QObject* parent = nullptr);

    void connectTo(LoadingHelper* helper);

    // Geometry of the whole desktop and the available part of the default screen; tests
    // replace them.
    void setScreens(const QRect& desktop, const QRect& available);

public slots:
    void showFullScreen();
    void showMaximized();
    void showFixedSize(int width, int height);
    void showFixedFullscreen(int width, int height);
    void showEditorPreview(int width, int height);

private:
    void settle();
    QRect desktop() const;
    QRect available() const;

    QQuickView* m_view;
    QStringList m_args;
    LoadingHelper* m_helper = nullptr;
    QRect m_desktop;
    QRect m_available;
};
