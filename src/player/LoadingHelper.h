#pragma once

#include <QObject>
#include <QSize>
#include <QStringList>

// Turns the scene's report of the project's window settings into one of the window modes.
class LoadingHelper : public QObject
{
    Q_OBJECT

public:
    explicit LoadingHelper(QObject* parent = nullptr);

signals:
    void setFullScreen();
    void setMaximized();
    void setFixedSize(int width, int height);
    void setFixedFullscreen(int width, int height);
    void setEditorPreview(int width, int height);

public slots:
    void setWindowSizePreview(int windowType, int width, int height, bool forceProjectSize);
    void setWindowSize(int windowType, int width, int height, bool forceProjectSize);
    // The preview size fitted to the screen with its aspect kept; with the nine preview
    // arguments the size comes from arguments 2 and 3.
    QSize getWindowSize(int width, int height, int screenWidth, int screenHeight, QStringList args);
};
