#include "CMediaWarmup.h"

#include <QAtomicInt>
#include <QMediaPlayer>
#include <QtConcurrent>

void CMediaWarmup::start()
{
    static QAtomicInt started;
    if (!started.testAndSetOrdered(0, 1))
        return;
    // Asking whether a format plays loads the backend and reads its codec list; the answer
    // itself is not needed. The global pool waits for it at exit.
    QtConcurrent::run([] { QMediaPlayer::hasSupport(QStringLiteral("video/mp4")); });
}
