// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <chrono>

// Seconds since local midnight, in single precision: the clock the paced delay reads.
class SecondsClock {
public:
    static constexpr double kSecondsPerDay = 86400.0;

    virtual ~SecondsClock() = default;
    virtual float seconds() = 0;
    // How long, at the least, until a reading can be at or above `reading` (seconds since
    // midnight; a value of a day or more lies on the next day). Zero when the clock cannot
    // tell, as a clock that moves only when told.
    virtual std::chrono::nanoseconds timeUntilReading(double reading) {
        static_cast<void>(reading);
        return std::chrono::nanoseconds::zero();
    }
};

class SystemSecondsClock final : public SecondsClock {
public:
    float seconds() override;
    std::chrono::nanoseconds timeUntilReading(double reading) override;

    // The first whole millisecond since midnight (counted on into the next day) at which this
    // clock reads at or above `reading`.
    static long long firstMillisecondReaching(double reading);
};
