#include "CMemoryRelease.h"

#include "CProject.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QPixmapCache>
#include <QQuickWindow>
#include <QQmlEngine>
#include <QTimer>

#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int CMemoryRelease::s_ended = 0;

namespace {
QList<CMemoryRelease*>& releases()
{
    static QList<CMemoryRelease*> all;
    return all;
}
} // namespace

CMemoryRelease::CMemoryRelease(CProject* project, QQmlEngine* engine, QObject* parent)
    : QObject(parent), m_engine(engine)
{
    releases().append(this);
    connect(project, &CProject::resetInProgressChanged, this, [this](bool inProgress) {
        if (inProgress || m_scheduled)
            return;
        m_scheduled = true;
        // After the deletions that the reset posted: the old pages' items go first.
        QTimer::singleShot(0, this, [this] {
            m_scheduled = false;
            release();
        });
    });
    // The scene deletes the views of removed items through the event loop and frees their
    // pictures' textures with its next frame: releaseSoon waits a moment for both. The trim walks
    // the whole heap, whose size grows with the project, so a run of removals (undo pressed again
    // and again) is served by one release once the removals pause.
    m_afterRemoval.setSingleShot(true);
    m_afterRemoval.setInterval(500);
    connect(&m_afterRemoval, &QTimer::timeout, this, &CMemoryRelease::release);
}

CMemoryRelease::~CMemoryRelease() { releases().removeOne(this); }

void CMemoryRelease::releaseSoon()
{
    m_afterRemoval.start();
}

void CMemoryRelease::release()
{
    if (m_engine) {
        m_engine->collectGarbage();
        // The compiled views of kinds the old project had and the new one lacks.
        m_engine->trimComponentCache();
    }
    // The pictures the widgets' style drew for the old project's panels: a style keys them by
    // size, state and palette, so panels made for one page after another fill the cache up to its
    // limit (megabytes) with pictures nothing draws again.
    QPixmapCache::clear();
    // The collection hands the objects it found unreachable to deleteLater: they go now, with
    // the pictures they held, before the trim.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    trim();
    // A scene deletes the textures of pictures that left it only when it draws its next frame,
    // and a scene at rest draws none: each shown scene draws one more, then the trim comes again.
    // Until then every removed picture's decoded image stays (about 0.4 MB each).
    const QWindowList windows = QGuiApplication::allWindows();
    for (QWindow* window : windows) {
        auto* scene = qobject_cast<QQuickWindow*>(window);
        if (!scene || !scene->isExposed())
            continue;
        // The frame's trim, or nothing to wait for when the scene goes before its frame.
        struct FrameWait
        {
            QMetaObject::Connection frame;
            QMetaObject::Connection gone;
            bool ended = false;
        };
        auto wait = std::make_shared<FrameWait>();
        const auto end = [this, wait] {
            if (wait->ended)
                return;
            wait->ended = true;
            disconnect(wait->frame);
            disconnect(wait->gone);
            frameTrimmed();
        };
        wait->frame = connect(scene, &QQuickWindow::frameSwapped, this, end, Qt::QueuedConnection);
        wait->gone = connect(scene, &QObject::destroyed, this, end);
        ++m_framesLeft;
        scene->update();
    }
    // Otherwise it ends with the last of its frames (or of an earlier release's).
    if (m_framesLeft == 0)
        ++s_ended;
}

void CMemoryRelease::frameTrimmed()
{
    trim();
    if (--m_framesLeft == 0)
        ++s_ended;
}

bool CMemoryRelease::releaseUnderWay()
{
    for (const CMemoryRelease* release : qAsConst(releases())) {
        if (release->m_scheduled || release->m_afterRemoval.isActive() || release->m_framesLeft > 0)
            return true;
    }
    return false;
}

void CMemoryRelease::trim()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
