// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "fake_form1_controls.h"
#include "form1_model.h"
#include "free_motion_figure.h"
#include "laser_sequence.h"
#include "paced_delay.h"
#include "random_source.h"
#include "recording_surface.h"
#include "run_nesting.h"
#include "scripted_pump.h"

#include <deque>

// Random numbers handed out from a list, then 0.5 for ever; reseeds are counted.
class ScriptedRandom : public RandomSource {
public:
    std::deque<float> values;
    int reseeds = 0;
    float lastSeed = -1.0f;
    void reseed(float seed) override {
        ++reseeds;
        lastSeed = seed;
    }
    float next() override {
        if (values.empty())
            return 0.5f;
        const float value = values.front();
        values.pop_front();
        return value;
    }
};

// The level-diagram window's procedures on a surface of type Surface, after the window's Load.
// The fake clock stands still and every pump moves it on by 10 ms, so every paced delay pumps
// exactly once: pump call N is handled inside the N-th paced delay.
template <typename Surface> struct LevelFixture {
    FakeClock clock{36000.0, 0.0};
    ScriptedPump pump{&clock, 0.01};
    FakeForm1Controls controls;
    RunNesting nesting;
    Form1Model model;
    Surface surface;
    ScriptedRandom random;
    PacedDelay delay{clock, pump, [this] { return controls.speedValue(); }};
    LaserSequence sequence{model.state(), surface, delay, controls, nesting};
    FreeMotionFigure figure{model.state(), surface, delay, controls, nesting, clock, random};

    template <typename... Args> explicit LevelFixture(Args&&... args) : surface(std::forward<Args>(args)...) {
        model.load();
    }
    Form1State& state() { return model.state(); }
};
