// SPDX-License-Identifier: GPL-2.0-or-later
#include "seconds_clock.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <ctime>

namespace {
constexpr qint64 kMsPerDay = 86'400'000;

struct LocalMoment {
    qint64 msSinceMidnight;
    std::chrono::nanoseconds intoMs; // how far the moment lies into that millisecond
};

// Local time, to the millisecond as the seconds clock counts it. The time zone (TZ, else
// /etc/localtime) is read by tzset() before the first reading; localtime_r need not read it
// again, and the C library here does not, so the hundreds of readings a second that the paced
// delay takes cost no file-system call, and a zone changed while the program runs is not seen.
LocalMoment localNow() {
    static const bool zoneRead = (tzset(), true);
    static_cast<void>(zoneRead);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    const time_t seconds = now.tv_sec;
    localtime_r(&seconds, &local);
    const qint64 wholeSeconds = (qint64(local.tm_hour) * 60 + local.tm_min) * 60 + local.tm_sec;
    return {wholeSeconds * 1000 + now.tv_nsec / 1'000'000, std::chrono::nanoseconds(now.tv_nsec % 1'000'000)};
}

// The reading at a whole count of milliseconds since midnight, counted on into the next day:
// the one formula behind both the readings and the forecast of when a reading comes.
double readingAt(qint64 ms) {
    return double(float(double(ms % kMsPerDay) / 1000.0)) + SecondsClock::kSecondsPerDay * double(ms / kMsPerDay);
}

} // namespace

float SystemSecondsClock::seconds() {
    return float(readingAt(localNow().msSinceMidnight));
}

// Readings rise with the count in steps of at most 1/128 s, so the walk takes a few dozen
// steps at most.
long long SystemSecondsClock::firstMillisecondReaching(double reading) {
    qint64 ms = std::max<qint64>(0, qint64(std::floor(reading * 1000.0)) - 16);
    while (readingAt(ms) < reading)
        ++ms;
    return ms;
}

std::chrono::nanoseconds SystemSecondsClock::timeUntilReading(double reading) {
    using namespace std::chrono;
    const LocalMoment now = localNow();
    const qint64 target = firstMillisecondReaching(reading);
    if (target <= now.msSinceMidnight)
        return nanoseconds::zero();
    return milliseconds(target - now.msSinceMidnight) - now.intoMs;
}
