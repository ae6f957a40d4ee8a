// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "paced_delay.h"

#include <chrono>

using BenchClock = std::chrono::steady_clock;

inline double secondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

// The shortest paced delay, at speed value 1: the yardstick for drawing costs.
constexpr double kShortestDelaySeconds = 0.004;

// A paced delay that adds up how long its waits took.
class TimedDelay : public PacedDelay {
public:
    using PacedDelay::PacedDelay;
    void run() override;
    double waitedSeconds = 0.0;
    int waits = 0;
};

// CPU time of this process, user and system, in seconds.
double processCpuSeconds();
// Peak resident memory of this process, in megabytes.
double peakMemoryMegabytes();
