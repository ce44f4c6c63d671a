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

struct TimeSpan
{
    Clock::time_point from;
    Clock::time_point to;
};

inline void sortByStart(std::vector<TimeSpan>* spans)
{
    std::sort(spans->begin(), spans->end(), [](const TimeSpan& a, const TimeSpan& b) { return a.from < b.from; });
}

// How many milliseconds of [from, to] the spans, sorted by their start, cover together, each
// moment counted once.
inline qint64 coveredMs(const std::vector<TimeSpan>& spans, Clock::time_point from, Clock::time_point to)
{
    Clock::duration covered{};
    Clock::time_point reached = from;
    for (const TimeSpan& span : spans) {
        const auto start = std::max(span.from, reached);
        const auto end = std::min(span.to, to);
        if (end > start) {
            covered += end - start;
            reached = end;
        }
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(covered).count();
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

    // When the ticks came late, from when each was due to when it came, in order; read after stop().
    std::vector<TimeSpan> lateSpans() const
    {
        std::vector<TimeSpan> spans;
        for (size_t i = 1; i < m_ticks.size(); ++i) {
            const auto due = m_ticks[i - 1] + std::chrono::milliseconds(kTickMs);
            if (m_ticks[i] > due)
                spans.push_back({due, m_ticks[i]});
        }
        return spans;
    }

    // The milliseconds of [from, to] the ticks came late by; read after stop().
    qint64 within(Clock::time_point from, Clock::time_point to) const { return coveredMs(lateSpans(), from, to); }

private:
    static constexpr int kTickMs = 10;
    std::vector<Clock::time_point> m_ticks;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
