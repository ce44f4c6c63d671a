#pragma once

#include "CoreExport.h"

#include <QList>
#include <QMutex>
#include <QPointer>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>

class QNetworkAccessManager;

// Gives a QML engine's network access (images, media and sources loaded by address) a disk
// cache in one folder, at most `maximumMegabytes` large; 0 keeps no disk cache. The engine asks
// for its managers from its loader threads, so the size is guarded; a new size reaches the
// managers already made, each in its own thread.
class QUILLORA_CORE_EXPORT CDiskCacheNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    explicit CDiskCacheNetworkFactory(const QString& folder);

    QNetworkAccessManager* create(QObject* parent) override;

    QString folder() const { return m_folder; }
    int maximumMegabytes() const;
    void setMaximumMegabytes(int megabytes);

    // Gives `manager` a disk cache in `folder` of at most `megabytes`, or takes its cache away
    // (and empties it) for 0.
    static void applyCache(QNetworkAccessManager* manager, const QString& folder, int megabytes);

private:
    const QString m_folder;
    mutable QMutex m_mutex;
    int m_megabytes = 0;
    QList<QPointer<QNetworkAccessManager>> m_managers;
};
