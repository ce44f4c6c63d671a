// QPixmapCache's flush of the names of pictures that left it is declared for Qt's own tests only,
// and exported by Qt 5 all the same: see release().
#define Q_TEST_QPIXMAPCACHE

#include "CMemoryRelease.h"

#include "CPictureStore.h"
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

#include <time.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// The scenes' cache of decoded pictures keeps those no item shows any more, up to 10 MB, and lets a
// quarter of them go each half minute. Qt 5 exports its purge as private API without a header.
class QQuickPixmap
{
public:
    static void purgeCache();
};

int CMemoryRelease::s_ended = 0;
std::atomic<qint64> CMemoryRelease::s_lastTrimMicroseconds{0};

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
    m_trimThread.setMaxThreadCount(1);
    m_afterRemoval.setSingleShot(true);
    m_afterRemoval.setInterval(500);
    connect(&m_afterRemoval, &QTimer::timeout, this, &CMemoryRelease::release);
}

CMemoryRelease::~CMemoryRelease()
{
    releases().removeOne(this);
    // A trim under way ends before the pool it runs in goes; its report back is dropped with this.
    m_trimThread.clear();
    m_trimThread.waitForDone();
}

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
    // The pictures the scenes decoded and kept for views to come: those of the removed items'
    // views would stay until pushed out.
    CPictureStore::forget();
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 5's clear drops the pictures but keeps the name each was stored under, until a flush
    // that only its timer makes, half a minute on. A style's names carry the palette of the
    // widget drawn, and each panel made anew has a palette of its own: every project opened
    // left the names of its panels' pictures (some 70 KB) for that timer to find.
    QPixmapCache::flushDetachedPixmaps();
#endif
    // The collection hands the objects it found unreachable to deleteLater: they go now, with
    // the pictures they held, before the trim.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    purgeScenePictures();
    // A scene deletes the textures of pictures that left it only when it draws its next frame,
    // and a scene at rest draws none: each shown scene draws one more, then the trim comes.
    // Until then every removed picture's decoded image stays (about 0.4 MB each). One trim after
    // the frames, not one before them as well: what the window frees meanwhile would wait for
    // the allocator's lock while the trim walks the arena.
    const QWindowList windows = QGuiApplication::allWindows();
    for (QWindow* window : windows) {
        auto* scene = qobject_cast<QQuickWindow*>(window);
        if (!scene || !scene->isExposed())
            continue;
        ++m_scenesToDraw;
        // Either the frame comes, or the scene goes before it and draws nothing more to wait for;
        // a frame's call already queued may still come after that.
        struct Wait
        {
            QMetaObject::Connection frame;
            QMetaObject::Connection gone;
            bool over = false;
        };
        auto wait = std::make_shared<Wait>();
        const auto drew = [this, wait] {
            if (wait->over)
                return;
            wait->over = true;
            disconnect(wait->frame);
            disconnect(wait->gone);
            sceneDrew();
        };
        wait->frame = connect(scene, &QQuickWindow::frameSwapped, this, drew, Qt::QueuedConnection);
        wait->gone = connect(scene, &QObject::destroyed, this, drew);
        scene->update();
    }
    m_endDue = true;
    if (m_scenesToDraw == 0)
        trim();
    endWhenDone();
}

void CMemoryRelease::sceneDrew()
{
    // The items the frame let go released their pictures to the cache.
    purgeScenePictures();
    if (m_scenesToDraw > 0 && --m_scenesToDraw == 0)
        trim();
    endWhenDone();
}

void CMemoryRelease::endWhenDone()
{
    if (!m_endDue || m_scenesToDraw > 0 || m_trimsUnderWay > 0)
        return;
    m_endDue = false;
    ended();
}

void CMemoryRelease::ended()
{
    ++s_ended;
    emit released();
}

bool CMemoryRelease::releaseUnderWay()
{
    for (const CMemoryRelease* release : qAsConst(releases())) {
        if (release->m_scheduled || release->m_afterRemoval.isActive() || release->m_scenesToDraw > 0
            || release->m_trimsUnderWay > 0)
            return true;
    }
    return false;
}

void CMemoryRelease::keepLargeBlocksApart()
{
#ifdef __GLIBC__
    // A block of a megabyte or more is mapped on its own and unmapped when freed. A fixed size
    // also stops the raising.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

void CMemoryRelease::purgeScenePictures()
{
    QQuickPixmap::purgeCache();
}

void CMemoryRelease::trim()
{
    ++m_trimsUnderWay;
    m_trimThread.start([this] {
#ifdef __GLIBC__
        timespec start{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
        malloc_trim(0);
        timespec end{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
        s_lastTrimMicroseconds = (end.tv_sec - start.tv_sec) * 1000000LL + (end.tv_nsec - start.tv_nsec) / 1000;
#endif
        QMetaObject::invokeMethod(this, &CMemoryRelease::trimmed, Qt::QueuedConnection);
    });
}

void CMemoryRelease::trimmed()
{
    --m_trimsUnderWay;
    endWhenDone();
}
