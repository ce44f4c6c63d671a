#pragma once

#include <QString>

#include <functional>

// Tells a repeated align command: the same command (sender name and key) again within 250 ms
// works on the page instead of the selection.
class CAlignRepeat
{
public:
    // The clock is monotonic milliseconds; by default the process's own.
    CAlignRepeat();
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    // Records the command `name` with `key` now; true when it repeats the previous one in time.
    bool press(const QString& name, int key);

private:
    std::function<qint64()> m_clock;
    // The previous command and when it came; none before the first.
    QString m_lastName;
    int m_lastKey = 0;
    qint64 m_lastTime = 0;
    bool m_pressed = false;
};
