#pragma once

#include "event_pump.h"
#include "seconds_clock.h"

#include <functional>
#include <map>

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

// An event pump that counts its calls, moves a fake clock on by a fixed step at each call
// and can run an action at chosen calls (a click handled inside a paced delay).
class ScriptedPump : public EventPump {
public:
    explicit ScriptedPump(FakeClock* clock = nullptr, double stepPerPump = 0.001)
        : m_clock(clock), m_step(stepPerPump) {}

    void pumpEvents() override {
        ++m_calls;
        if (m_clock)
            m_clock->advance(m_step);
        auto it = m_actions.find(m_calls);
        if (it != m_actions.end()) {
            auto action = std::move(it->second);
            m_actions.erase(it);
            action();
        }
        if (m_everyCall)
            m_everyCall(m_calls);
    }

    // Runs the action inside the call number `call` (counted from 1).
    void at(int call, std::function<void()> action) { m_actions[call] = std::move(action); }
    void onEveryCall(std::function<void(int)> action) { m_everyCall = std::move(action); }
    int calls() const { return m_calls; }

private:
    FakeClock* m_clock;
    double m_step;
    int m_calls = 0;
    std::map<int, std::function<void()>> m_actions;
    std::function<void(int)> m_everyCall;
};
