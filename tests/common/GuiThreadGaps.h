#pragma once

// How long the window's thread went without turning its event loop: a timer due every few
// milliseconds on that thread comes late by as long as the thread was held by one piece of work,
// which is how long the window did not answer. Each gap also carries the thread's own processor
// time within it, the work that held the loop: on a busy machine the thread may wait for a
// processor between two turns, which makes a gap longer but is none of the program's doing.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <ctime>

class GuiThreadGaps : public QObject
{
public:
    struct Gap
    {
        double wallMs = 0;
        double workMs = 0;
    };

    explicit GuiThreadGaps(QObject* parent = nullptr) : QObject(parent)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kTickMs);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    }

    void start()
    {
        m_longest = Gap();
        m_longestWork = Gap();
        m_ticks = 0;
        m_clock.start();
        m_lastWall = 0;
        m_lastWork = threadMs();
        m_timer.start();
    }

    // Stops once the timer came again: the work that ran since its last tick, the step's own
    // included when nothing turned the event loop after it, is a gap too.
    void stop()
    {
        if (m_timer.isActive()) {
            QEventLoop loop;
            const QMetaObject::Connection next = QObject::connect(&m_timer, &QTimer::timeout, &loop, &QEventLoop::quit);
            loop.exec();
            QObject::disconnect(next);
        }
        m_timer.stop();
    }

    // The gap that lasted longest, and the gap with the most of the thread's own work in it.
    Gap longest() const { return m_longest; }
    Gap longestWork() const { return m_longestWork; }
    // How often the timer came: a measure without ticks saw nothing.
    int ticks() const { return m_ticks; }

private:
    static double threadMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

    void tick()
    {
        const double wall = double(m_clock.nsecsElapsed()) / 1e6;
        const double work = threadMs();
        // A tick that came on time leaves no gap: what lies beyond its interval is the gap.
        const Gap gap{qMax(0.0, wall - m_lastWall - kTickMs), qMax(0.0, work - m_lastWork)};
        if (gap.wallMs > m_longest.wallMs)
            m_longest = gap;
        if (gap.workMs > m_longestWork.workMs)
            m_longestWork = gap;
        m_lastWall = wall;
        m_lastWork = work;
        ++m_ticks;
    }

    static constexpr int kTickMs = 10;
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_lastWall = 0;
    double m_lastWork = 0;
    Gap m_longest;
    Gap m_longestWork;
    int m_ticks = 0;
};
