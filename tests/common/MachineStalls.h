#pragma once

#include <QtGlobal>

#include <dirent.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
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
// A thread that does the work can wait for a processor while the ticks come on time (the machine
// has several): with their names ("Thread (pooled)" for a QThreadPool's), the time the system
// counts those threads as ready to run but waiting is taken too, each tick, from the system's
// per-thread scheduling statistics.
class MachineStalls
{
public:
    explicit MachineStalls(std::vector<std::string> threadNames = {}) : m_threadNames(std::move(threadNames))
    {
        // Room for ten minutes of ticks before the thread starts writing them.
        m_ticks.reserve(1 << 16);
        m_threadSpans.reserve(1 << 16);
        m_thread = std::thread([this] {
            Clock::time_point previous = Clock::now();
            while (!m_stop) {
                std::this_thread::sleep_for(std::chrono::milliseconds(kTickMs));
                const Clock::time_point now = Clock::now();
                m_ticks.push_back(now);
                if (!m_threadNames.empty())
                    readThreadWaits(previous, now);
                previous = now;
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

    // When the ticks came late, from when each was due to when it came, and when the named
    // threads waited, sorted by their start; read after stop().
    std::vector<TimeSpan> lateSpans() const
    {
        std::vector<TimeSpan> spans = m_threadSpans;
        for (size_t i = 1; i < m_ticks.size(); ++i) {
            const auto due = m_ticks[i - 1] + std::chrono::milliseconds(kTickMs);
            if (m_ticks[i] > due)
                spans.push_back({due, m_ticks[i]});
        }
        sortByStart(&spans);
        return spans;
    }

    // The milliseconds of [from, to] the ticks came late by; read after stop().
    qint64 within(Clock::time_point from, Clock::time_point to) const { return coveredMs(lateSpans(), from, to); }

private:
    static std::string readLine(const std::string& path)
    {
        char line[256] = {};
        if (FILE* file = std::fopen(path.c_str(), "r")) {
            if (!std::fgets(line, sizeof line, file))
                line[0] = 0;
            std::fclose(file);
        }
        std::string text(line);
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        return text;
    }

    // What each named thread waited since the last tick, as a span that ends now and lies within
    // the time since that tick. A thread seen for the first time started since then.
    void readThreadWaits(Clock::time_point previous, Clock::time_point now)
    {
        DIR* tasks = opendir("/proc/self/task");
        if (!tasks)
            return;
        while (dirent* entry = readdir(tasks)) {
            if (entry->d_name[0] == '.')
                continue;
            const std::string task = std::string("/proc/self/task/") + entry->d_name;
            auto known = m_waited.find(entry->d_name);
            if (known == m_waited.end()) {
                const std::string name = readLine(task + "/comm");
                if (std::find(m_threadNames.begin(), m_threadNames.end(), name) == m_threadNames.end())
                    continue;
                known = m_waited.emplace(entry->d_name, 0).first;
            }
            // "<time on a processor> <time waiting for one> <slices>", in nanoseconds.
            long long running = 0;
            long long waited = 0;
            if (std::sscanf(readLine(task + "/schedstat").c_str(), "%lld %lld", &running, &waited) != 2)
                continue;
            const long long grown = waited - known->second;
            known->second = waited;
            if (grown > 0 && m_threadSpans.size() < m_threadSpans.capacity())
                m_threadSpans.push_back({std::max(previous, now - std::chrono::nanoseconds(grown)), now});
        }
        closedir(tasks);
    }

    static constexpr int kTickMs = 10;
    std::vector<std::string> m_threadNames;
    std::map<std::string, long long> m_waited; // by thread id: its waiting time when last read
    std::vector<TimeSpan> m_threadSpans;
    std::vector<Clock::time_point> m_ticks;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
