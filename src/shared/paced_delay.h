// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "event_pump.h"
#include "seconds_clock.h"

#include <cstdint>
#include <functional>

// The paced delay of an animation window: waits (speed value + 7) × 0.5 ms by the seconds
// clock, handling pending window events on every turn. Each window has one, and its two
// variables are shared by every delay of that window, nested ones included: the limit is
// formed afresh from them on every turn, so a wait resumed after a nested delay compares
// against the nested delay's limit and ends at its next test.
class PacedDelay {
public:
    static constexpr double kSecondsPerPaceUnit = 0.005;
    static constexpr double kSecondsPerDay = SecondsClock::kSecondsPerDay;

    PacedDelay(SecondsClock& clock, EventPump& pump, std::function<std::int16_t()> speedValue);
    virtual ~PacedDelay() = default;

    // Virtual so that a measurement can time the waits a run makes.
    virtual void run();

    double paceFactor() const { return m_paceFactor; }
    float delayStartTime() const { return m_delayStartTime; }

private:
    SecondsClock& m_clock;
    EventPump& m_pump;
    std::function<std::int16_t()> m_speedValue;
    double m_paceFactor = 0.0;
    float m_delayStartTime = 0.0f;
};
