// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "fake_form4_controls.h"
#include "fake_navigator.h"
#include "form4_model.h"
#include "probe_surface.h"
#include "run_nesting.h"
#include "scripted_pump.h"
#include "window_services.h"

// The demonstration window's logic on seams: fake controls, a recording surface with the
// window's settings, a fake clock moved on by a scripted event pump, and a fake navigator.
struct Form4Fixture {
    static DrawingSurface::Settings settings() {
        DrawingSurface::Settings s;
        s.background = colours::kBlack;
        s.penWidth = 2;
        s.solidFill = true;
        s.fillColour = colours::kPulseRed;
        return s;
    }

    // More pumps than any test's run needs: past them the run is stopped and marked, so that
    // a run nothing stops fails its test instead of hanging it.
    static constexpr int kRunawayPumps = 100000;

    explicit Form4Fixture(int nestingLimit = RunNesting::kDefaultLimit) : nesting(nestingLimit) { onEveryPump({}); }

    void onEveryPump(std::function<void(int)> action) {
        pump.onEveryCall([this, action = std::move(action)](int call) {
            if (call > kRunawayPumps) {
                runaway = true;
                stopRun();
            } else if (action) {
                action(call);
            }
        });
    }

    // Clears both flags as a stopping handler would, without any other effect.
    void stopRun() {
        model.state().cycleFlag = false;
        model.state().runFlag = false;
    }

    bool runaway = false;
    FakeForm4Controls controls;
    ProbeSurface surface{settings()};
    FakeClock clock{1000.0};
    ScriptedPump pump{&clock, 0.001};
    FakeNavigator navigator;
    RunNesting nesting;
    WindowServices services{navigator, clock, pump, nesting};
    Form4Model model{controls, surface, services};
};
