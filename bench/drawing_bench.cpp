// SPDX-License-Identifier: GPL-2.0-or-later
// What one step of each animation costs to draw on the real raster surface, against the
// shortest paced delay (4 ms).
#include "bench_fakes.h"
#include "bench_support.h"
#include "emission_steps.h"
#include "form1_model.h"
#include "form4_model.h"
#include "path_steps.h"
#include "raster_surface.h"
#include "surface_widget.h"
#include "window_services.h"

#include <benchmark/benchmark.h>

namespace {

// Times single animation steps on a raster surface by calling the step methods directly, with no
// click handler and no paced delay in between. Each benchmark sets the needed state by hand, then
// adds up only the time spent inside the step. reportRatio turns that sum into the counters, so
// they leave out the resetting of positions, which the library's own time per iteration includes.
class FixedControls : public Form1Controls {
public:
    std::int16_t speedValue() const override { return 1; }
    void setSpeedValue(std::int16_t) override {}
    std::int16_t pointCountValue() const override { return 10; }
    void setExplanationText(const QString&) override {}
    void setStartStopText(const QString&) override {}
};

void reportRatio(benchmark::State& state, double seconds) {
    const double perStep = seconds / double(state.iterations());
    state.counters["ms_per_step"] = perStep * 1000.0;
    // A step that takes 0.0002 s is reported as 0.2 ms and 5 percent of the delay.
    state.counters["pct_of_4ms"] = 100.0 * perStep / kShortestDelaySeconds;
}

void WaveStep81PointsAndBoxes(benchmark::State& state) {
    Form1Model model;
    model.load();
    // The surface of a window, so that each drawing call also asks for its repaint.
    SurfaceWidget widget(DrawingSurface::Settings{}, 120, 120, nullptr);
    RasterSurface& surface = widget.surface();
    PathSteps steps(model.state(), surface);
    Form1State& s = model.state();
    s.waveAmplitude = 5;
    s.pathStep = -2;
    s.markerDx = -40;
    s.markerDy = -40;
    s.pumpingFlag = true;
    double seconds = 0;
    for (auto _ : state) {
        // The library chooses the number of iterations, so the path goes back to 5800 once pathY
        // is at 300 or below. The reset comes before the clock is read and does not count towards
        // the step.
        if (s.pathY <= 300) {
            s.pathX = 150;
            s.pathY = 5800;
        }
        const auto start = BenchClock::now();
        steps.рис1();
        seconds += secondsSince(start);
    }
    reportRatio(state, seconds);
}

void EmissionStep505PointsAndBoxes(benchmark::State& state) {
    Form1Model model;
    model.load();
    SurfaceWidget widget(DrawingSurface::Settings{}, 120, 120, nullptr);
    RasterSurface& surface = widget.surface();
    FixedControls controls;
    EmissionSteps steps(model.state(), surface, controls);
    Form1State& s = model.state();
    s.waveAmplitude = 5;
    s.pathStep = -2;
    s.markerDx = -40;
    s.markerDy = -40;
    s.atomCounter = 6;
    s.emissionFlag = true;
    double seconds = 0;
    for (auto _ : state) {
        // The first entry decides for all five: once it is past 5800, or still 0, every emission
        // goes back to height 2560. The entries are counted from 1, and their x values run from
        // 2597.7 in steps of 417.9 up to 4269.3.
        if (entry(s.emissionY, 1) > 5800 || entry(s.emissionY, 1) == 0) {
            for (int e = 1; e <= 5; ++e) {
                entry(s.emissionX, e) = 2597.7 + 417.9 * (e - 1);
                entry(s.emissionY, e) = 2560;
            }
        }
        const auto start = BenchClock::now();
        steps.рис2();
        seconds += secondsSince(start);
    }
    reportRatio(state, seconds);
}

void PulseAdvance(benchmark::State& state) {
    DrawingSurface::Settings settings;
    settings.background = colours::kBlack;
    settings.solidFill = true;
    settings.fillColour = colours::kPulseRed;
    SurfaceWidget widget(settings, 120, 120, nullptr);
    RasterSurface& surface = widget.surface();
    QuietNavigator navigator;
    SystemSecondsClock clock;
    QtEventPump pump;
    RunNesting nesting;
    PulseControls controls;
    Form4Model model(controls, surface, WindowServices{navigator, clock, pump, nesting});
    model.Form_Load();
    // No click handler starts a run here, so the step and the start position are set by hand
    // before рис is called.
    model.state().pulseStep = Form4Model::kPulseStep;
    model.state().pulsePosition = Form4Model::kStartPosition;
    double seconds = 0;
    // The position is not reset in this loop, unlike in the two benchmarks above, because the
    // pulse wraps at the right edge by itself.
    for (auto _ : state) {
        const auto start = BenchClock::now();
        model.рис();
        seconds += secondsSince(start);
    }
    reportRatio(state, seconds);
}

} // namespace

BENCHMARK(WaveStep81PointsAndBoxes)->Unit(benchmark::kMicrosecond);
BENCHMARK(EmissionStep505PointsAndBoxes)->Unit(benchmark::kMicrosecond);
BENCHMARK(PulseAdvance)->Unit(benchmark::kMicrosecond);
