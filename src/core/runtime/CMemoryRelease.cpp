#include "CMemoryRelease.h"

#include "CProject.h"

#include <QQmlEngine>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

CMemoryRelease::CMemoryRelease(CProject* project, QQmlEngine* engine, QObject* parent)
    : QObject(parent), m_engine(engine)
{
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
}

void CMemoryRelease::release()
{
    if (m_engine) {
        m_engine->collectGarbage();
        // The compiled views of kinds the old project had and the new one lacks.
        m_engine->trimComponentCache();
    }
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
