/*
 * Builds network managers that share one cache folder and one size limit, and keeps weak pointers
 * to them so that a later limit reaches those still alive. The mutex guards the limit and the
 * list. applyCache takes no lock and works only on what it is handed, so it can run later in a
 * manager's own thread.
 */
#include "CDiskCacheNetworkFactory.h"

#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QtGlobal>

CDiskCacheNetworkFactory::CDiskCacheNetworkFactory(const QString& folder) : m_folder(folder) {}

QNetworkAccessManager* CDiskCacheNetworkFactory::create(QObject* parent)
{
    auto* manager = new QNetworkAccessManager(parent);
    QMutexLocker lock(&m_mutex);
    // A QPointer whose manager was deleted equals a null one, so this drops dead entries and the
    // list does not grow with them.
    m_managers.removeAll(QPointer<QNetworkAccessManager>());
    m_managers.append(manager);
    applyCache(manager, m_folder, m_megabytes);
    return manager;
}

int CDiskCacheNetworkFactory::maximumMegabytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_megabytes;
}

void CDiskCacheNetworkFactory::setMaximumMegabytes(int megabytes)
{
    // Negative sizes count as 0: a call with -5 while the limit is 0 returns early.
    const int wanted = qMax(0, megabytes);
    QMutexLocker lock(&m_mutex);
    if (m_megabytes == wanted)
        return;
    m_megabytes = wanted;
    m_managers.removeAll(QPointer<QNetworkAccessManager>());
    const QString folder = m_folder;
    for (const QPointer<QNetworkAccessManager>& manager : qAsConst(m_managers)) {
        // A manager and its cache are used only in the thread that made them.
        QMetaObject::invokeMethod(manager, [manager, folder, wanted] {
            if (manager)
                applyCache(manager, folder, wanted);
        });
    }
}

void CDiskCacheNetworkFactory::applyCache(QNetworkAccessManager* manager, const QString& folder, int megabytes)
{
    auto* cache = qobject_cast<QNetworkDiskCache*>(manager->cache());
    if (megabytes <= 0) {
        if (cache) {
            cache->clear();
            // The manager deletes the cache it had.
            manager->setCache(nullptr);
        }
        return;
    }
    if (!cache) {
        cache = new QNetworkDiskCache(manager);
        cache->setCacheDirectory(folder);
        manager->setCache(cache);
    }
    // Widened before multiplying, because 4096 MB is 4294967296 bytes, more than a 32-bit int
    // holds.
    cache->setMaximumCacheSize(qint64(megabytes) * 1024 * 1024);
}
