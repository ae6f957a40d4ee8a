#pragma once

#include <chrono>

// Handles every pending window event of the program and returns. Handlers that start
// an animation run to their end inside this call.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void pumpEvents() = 0;
};

class QtEventPump final : public EventPump {
public:
    static constexpr std::chrono::microseconds kIdleNap{200};
    void pumpEvents() override;
};
