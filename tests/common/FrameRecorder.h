#pragma once

// The pictures of an area of a window as every frame drew them.

#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QRect>

#include <memory>
#include <vector>

namespace TestHelpers {

// Keeps what each frame `window` renders shows of `area` (window pixels), read from the frame
// itself before it is swapped: a grab of the window after a frame renders the items as they are
// at the grab, which may already be a turn past what the frame showed. Frames are rendered on the
// render thread where there is one; the pictures are kept in a state the connection shares, so a
// frame rendered while the recorder goes away writes to nothing freed. OpenGL only: `works` says
// whether the window's frames could be read.
class FrameRecorder
{
public:
    FrameRecorder(QQuickWindow* window, const QRect& area)
        : m_state(std::make_shared<State>()),
          m_connection(QObject::connect(
              window, &QQuickWindow::afterRendering, window,
              [state = m_state, window, area] { state->read(window, area); }, Qt::DirectConnection))
    {
    }
    ~FrameRecorder() { QObject::disconnect(m_connection); }
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    int count() const
    {
        QMutexLocker lock(&m_state->mutex);
        return int(m_state->frames.size());
    }
    QImage frame(int index) const
    {
        QMutexLocker lock(&m_state->mutex);
        return m_state->frames.at(size_t(index));
    }
    QImage last() const
    {
        QMutexLocker lock(&m_state->mutex);
        return m_state->frames.empty() ? QImage() : m_state->frames.back();
    }
    bool works() const
    {
        QMutexLocker lock(&m_state->mutex);
        return !m_state->unreadable;
    }

private:
    struct State
    {
        QMutex mutex;
        std::vector<QImage> frames;
        bool unreadable = false;

        void read(QQuickWindow* window, const QRect& area)
        {
            QOpenGLContext* context = QOpenGLContext::currentContext();
            if (!context) {
                QMutexLocker lock(&mutex);
                unreadable = true;
                return;
            }
            const qreal ratio = window->effectiveDevicePixelRatio();
            const QRect pixels(QPoint(qRound(area.x() * ratio), qRound(area.y() * ratio)), area.size() * ratio);
            QImage image(pixels.size(), QImage::Format_RGBX8888);
            // OpenGL counts rows from the bottom of the window.
            const int bottom = qRound(window->height() * ratio) - pixels.y() - pixels.height();
            context->functions()->glReadPixels(pixels.x(), bottom, pixels.width(), pixels.height(), GL_RGBA,
                                               GL_UNSIGNED_BYTE, image.bits());
            QMutexLocker lock(&mutex);
            frames.push_back(image.mirrored());
        }
    };

    const std::shared_ptr<State> m_state;
    const QMetaObject::Connection m_connection;
};

} // namespace TestHelpers
