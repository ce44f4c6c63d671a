/*
 * Logs start-up steps with the milliseconds since start; the first object made becomes the shared
 * instance until it is destroyed.
 */
#include "CStartupTimer.h"

#include "CoreLogging.h"

#include <QDebug>

CStartupTimer* CStartupTimer::s_instance = nullptr;

CStartupTimer::CStartupTimer()
{
    if (!s_instance)
        s_instance = this;
}

CStartupTimer::~CStartupTimer()
{
    if (s_instance == this)
        s_instance = nullptr;
}

CStartupTimer* CStartupTimer::instance() { return s_instance; }

void CStartupTimer::start() { m_timer.start(); }

void CStartupTimer::checkpoint(const QString& text)
{
    // A checkpoint reached before start reports 0 ms.
    const qint64 elapsed = m_timer.isValid() ? m_timer.elapsed() : 0;
    qCDebug(lcStartup).noquote() << QStringLiteral("Startup %1 ms: %2").arg(elapsed).arg(text);
}
