#pragma once

#include "event_pump.h"
#include "run_nesting.h"
#include "seconds_clock.h"
#include "window_manager.h"

// Registers every window with the window manager.
void registerWindows(WindowManager& manager);

// The window the program opens with.
constexpr FormId kStartWindow = FormId::Form2;

// The running program: the real clock and event pump, the count of nested runs and the
// window manager with every window registered. start() opens the first window.
class Program {
public:
    Program();
    void start();
    WindowManager& windows() { return m_windows; }

private:
    SystemSecondsClock m_clock;
    QtEventPump m_pump;
    RunNesting m_nesting;
    WindowManager m_windows;
};
