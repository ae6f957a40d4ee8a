// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "event_pump.h"
#include "run_nesting.h"
#include "seconds_clock.h"
#include "window_manager.h"

// Registers every window with the window manager.
void registerWindows(WindowManager& manager);

// Whether the screen can show the program's windows; if not, says so in one line on stderr.
// The toolkit draws windows only on screens of 15 bits per pixel or more: on fewer, every
// window would stay black.
bool screenCanShowWindows();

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
