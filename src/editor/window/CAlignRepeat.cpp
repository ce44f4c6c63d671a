/*
 * Compares each command with the previous one, then stores it either way, so every press restarts
 * the 250 ms window.
 */
#include "CAlignRepeat.h"

#include <QElapsedTimer>

namespace {

constexpr qint64 repeatMs = 250;

} // namespace

CAlignRepeat::CAlignRepeat()
    : m_clock([] {
        static QElapsedTimer clock;
        if (!clock.isValid())
            clock.start();
        return clock.elapsed();
    })
{
}

bool CAlignRepeat::press(const QString& name, int key)
{
    const qint64 now = m_clock();
    // Strictly less: presses 249 ms apart repeat, 250 ms apart do not.
    const bool repeat = m_pressed && now - m_lastTime < repeatMs && name == m_lastName && key == m_lastKey;
    m_lastName = name;
    m_lastKey = key;
    m_lastTime = now;
    m_pressed = true;
    return repeat;
}
