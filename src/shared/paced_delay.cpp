// SPDX-License-Identifier: GPL-2.0-or-later
#include "paced_delay.h"

PacedDelay::PacedDelay(SecondsClock& clock, EventPump& pump, std::function<std::int16_t()> speedValue)
    : m_clock(clock), m_pump(pump), m_speedValue(std::move(speedValue)) {}

void PacedDelay::run() {
    const std::int16_t speed = m_speedValue();
    const std::int16_t sum = std::int16_t(speed + std::int16_t(7));
    m_paceFactor = double(sum) / 10.0;
    m_delayStartTime = m_clock.seconds();
    for (;;) {
        double now = m_clock.seconds();
        const double limit = double(m_delayStartTime) + m_paceFactor * kSecondsPerPaceUnit;
        // The clock starts again at 0 at midnight; counted on from the day before, a wait
        // that spans midnight still ends after its nominal length.
        const bool pastMidnight = now < double(m_delayStartTime);
        if (pastMidnight)
            now += kSecondsPerDay;
        if (!(now < limit))
            return;
        // Until the clock can next reach the limit there is nothing to test, so the pump may
        // sleep until then unless an event comes first.
        m_pump.pumpEventsWaiting(m_clock.timeUntilReading(pastMidnight ? limit - kSecondsPerDay : limit));
    }
}
