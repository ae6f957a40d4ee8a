// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "seconds_clock.h"

// A seconds clock that moves only when told: by advance(), and by a fixed step after each
// reading if one is set (so that a paced delay on it ends by itself).
class FakeClock : public SecondsClock {
public:
    explicit FakeClock(double start = 36000.0, double stepPerReading = 0.0)
        : m_now(start), m_stepPerReading(stepPerReading) {}

    float seconds() override {
        ++m_readings;
        const float reading = float(m_now);
        m_now += m_stepPerReading;
        if (m_now >= 86400.0)
            m_now -= 86400.0;
        return reading;
    }

    void advance(double seconds) { m_now += seconds; }
    void set(double seconds) { m_now = seconds; }
    double now() const { return m_now; }
    void setStepPerReading(double step) { m_stepPerReading = step; }
    int readings() const { return m_readings; }

private:
    double m_now;
    double m_stepPerReading;
    int m_readings = 0;
};
