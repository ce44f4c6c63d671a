#pragma once

// What a step cost the test's process: the processor time, which other programs on the machine
// change far less than the wall time, and the most memory the process has held.

#include <sys/resource.h>

#include <ctime>

namespace ProcessCost {

inline double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

inline long peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace ProcessCost
