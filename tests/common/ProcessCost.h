#pragma once

// What a step cost the test's process: the processor time, which other programs on the machine
// change far less than the wall time, the most memory the process has held, and the memory a
// process and its children hold now as the system shares it out among processes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <ctime>

namespace ProcessCost {

inline double clockMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

inline double cpuMs() { return clockMs(CLOCK_PROCESS_CPUTIME_ID); }

// A counter of the process's input and output, or of the calling thread's alone: "rchar" counts
// every byte read, from the disk and the page cache alike, "read_bytes" what the disk gave,
// "wchar" every byte written. -1 when the system does not tell.
inline qint64 ioCount(const QByteArray& counter, bool threadOnly = false)
{
    QFile io(threadOnly ? QStringLiteral("/proc/thread-self/io") : QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith(counter + ':'))
            return line.mid(counter.size() + 1).trimmed().toLongLong();
    }
    return -1;
}

// The processor time of the calling thread alone: what another thread of the process does beside
// it does not count.
inline double threadCpuMs() { return clockMs(CLOCK_THREAD_CPUTIME_ID); }

// The processor time another process (all its threads) has taken so far, in ms; -1 when it
// cannot be read.
inline double processCpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the program's name, which may hold spaces, closed by the last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // utime and stime, the 14th and 15th fields of the line (the 12th and 13th after the name).
    if (fields.size() < 13)
        return -1;
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

inline long peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// The proportional set size of a process and all its descendants, in MiB.
inline double pssMiB(qint64 pid)
{
    double kib = 0;
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (rollup.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : rollup.readAll().split('\n')) {
            if (line.startsWith("Pss:"))
                kib += line.mid(4).trimmed().split(' ').value(0).toDouble();
        }
    }
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task) + QStringLiteral("/children"));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& child : children.readAll().split(' ')) {
            if (!child.trimmed().isEmpty())
                kib += pssMiB(child.trimmed().toLongLong()) * 1024;
        }
    }
    return kib / 1024;
}

// The part of a process's PSS that is its own memory (anonymous pages), in MiB: what other
// programs mapping the same libraries leave unchanged, unlike the share of those libraries.
inline double anonymousMiB(qint64 pid)
{
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        if (line.startsWith("Pss_Anon:"))
            return line.mid(9).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}

// The allocator's heap in use in this process, in MiB: blocks handed out from its arenas and those
// it mapped on their own. Beside the process's own pages it tells memory the program still holds
// from memory the allocator keeps for the process.
inline double heapInUseMiB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

} // namespace ProcessCost
