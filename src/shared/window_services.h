// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "event_pump.h"
#include "navigator.h"
#include "run_nesting.h"
#include "seconds_clock.h"

// What the program gives every window it makes: the way to the other windows, the seconds
// clock and event pump of the paced delay, and the program-wide count of nested runs.
struct WindowServices {
    Navigator& navigator;
    SecondsClock& clock;
    EventPump& pump;
    RunNesting& nesting;
};
