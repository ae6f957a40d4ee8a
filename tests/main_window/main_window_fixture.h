// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "fake_navigator.h"
#include "run_nesting.h"
#include "scripted_pump.h"
#include "window_services.h"

// What a window of the main-window subsystem is made with in a test: a navigator that records
// what the window asks for, and a clock and pump that nothing here runs.
struct MainWindowFixture {
    FakeNavigator navigator;
    FakeClock clock;
    ScriptedPump pump{&clock};
    RunNesting nesting;
    WindowServices services{navigator, clock, pump, nesting};
};
