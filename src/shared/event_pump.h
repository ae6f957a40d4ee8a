// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <chrono>
#include <memory>

// Handles every pending window event of the program and returns. Handlers that start
// an animation run to their end inside this call.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void pumpEvents() = 0;
    // The same, for a caller that will only look at its clock again: with nothing pending, the
    // pump may sleep until an event arrives, for at most `atMost`. It may come back sooner; the
    // caller decides by its clock whether to call again.
    virtual void pumpEventsWaiting(std::chrono::nanoseconds atMost) {
        static_cast<void>(atMost);
        pumpEvents();
    }
};

class QtEventPump final : public EventPump {
public:
    QtEventPump();
    ~QtEventPump() override;
    void pumpEvents() override;
    void pumpEventsWaiting(std::chrono::nanoseconds atMost) override;

private:
    class WakeUp;
    std::unique_ptr<WakeUp> m_wakeUp;
    unsigned m_turns = 0; // counts every turn, nested ones included
};
