#pragma once

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

// For tests that bound how long something takes: how long the machine itself left this process
// without a processor meanwhile, so that a busy machine is not taken for a slow program.

using Clock = std::chrono::steady_clock;

inline qint64 msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

// Ticks every 10 ms on a thread of its own and keeps when each tick came: how late its ticks
// were is how long the machine left this process without a processor, whatever the GUI thread does.
class MachineStalls
{
public:
    MachineStalls()
    {
        // Room for ten minutes of ticks before the thread starts writing them.
        m_ticks.reserve(1 << 16);
        m_thread = std::thread([this] {
            while (!m_stop) {
                std::this_thread::sleep_for(std::chrono::milliseconds(kTickMs));
                m_ticks.push_back(Clock::now());
            }
        });
    }
    ~MachineStalls() { stop(); }

    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    // The milliseconds of [from, to] the ticks came late by; read after stop().
    qint64 within(Clock::time_point from, Clock::time_point to) const
    {
        qint64 late = 0;
        for (size_t i = 1; i < m_ticks.size(); ++i) {
            if (m_ticks[i] <= from || m_ticks[i - 1] >= to)
                continue;
            const auto start = std::max(m_ticks[i - 1], from);
            const auto end = std::min(m_ticks[i], to);
            late += std::max<qint64>(0, msBetween(start, end) - kTickMs);
        }
        return late;
    }

private:
    static constexpr int kTickMs = 10;
    std::vector<Clock::time_point> m_ticks;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
