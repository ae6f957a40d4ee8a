// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "event_pump.h"
#include "fake_clock.h"

#include <functional>
#include <map>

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
