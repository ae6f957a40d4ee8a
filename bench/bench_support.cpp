// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench_support.h"

#include <sys/resource.h>

// Times each paced wait around the base class's own run, and reads processor time and peak memory
// from getrusage.
void TimedDelay::run() {
    const auto start = BenchClock::now();
    PacedDelay::run();
    waitedSeconds += secondsSince(start);
    ++waits;
}

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double peakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200.
    return double(usage.ru_maxrss) / 1024.0;
}
