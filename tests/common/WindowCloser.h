#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

// Closes a test's window at the end of its scope as the application's event loop would: hidden
// first, which waits for a frame the render thread is drawing, then the events queued so far
// delivered, all before the window is destroyed. Declared after the window, so that it goes first.
//
// A window that drew a Qt 3D scene needs this. The scene's renderer, on its first frame, queues a
// call to the GUI thread that uses the renderer; when the window goes, the renderer's owner waits
// for deletion. The test library deletes what waits for deletion after each test function ahead
// of the events queued before it, so the queued call would then run on a deleted renderer in the
// next function's event loop.
class WindowCloser
{
public:
    explicit WindowCloser(QWindow* window) : m_window(window) {}
    ~WindowCloser()
    {
        if (m_window)
            m_window->hide();
        QCoreApplication::sendPostedEvents();
    }

    WindowCloser(const WindowCloser&) = delete;
    WindowCloser& operator=(const WindowCloser&) = delete;

private:
    QPointer<QWindow> m_window;
};
