// SPDX-License-Identifier: GPL-2.0-or-later
// How much of a core the animations take while they run in a window on the real clock and
// event pump, and whether they keep their pace: the pulse (speed value 10) and the
// free-motion figure (5 points). The laser sequence is measured in sequence_bench.cpp.
#include "bench_fakes.h"
#include "bench_support.h"
#include "form1_model.h"
#include "form4_model.h"
#include "free_motion_figure.h"
#include "random_source.h"
#include "surface_widget.h"
#include "window_services.h"

#include <QCoreApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

// The program's pump, with a look at the run after every turn: the bench stops the run from
// here, as a click handled inside a paced delay would.
class WatchingPump : public EventPump {
public:
    std::function<void()> afterTurn;
    void pumpEvents() override { pumpEventsWaiting(std::chrono::nanoseconds::zero()); }
    void pumpEventsWaiting(std::chrono::nanoseconds atMost) override {
        m_pump.pumpEventsWaiting(atMost);
        if (afterTurn)
            afterTurn();
    }

private:
    QtEventPump m_pump;
};

class FigureControls : public Form1Controls {
public:
    std::int16_t speedValue() const override { return 1; }
    void setSpeedValue(std::int16_t) override {}
    std::int16_t pointCountValue() const override { return 5; }
    void setExplanationText(const QString&) override {}
    void setStartStopText(const QString&) override {}
};

// A window of the program's size holding one drawing surface, on screen.
struct SurfaceWindow {
    explicit SurfaceWindow(const DrawingSurface::Settings& settings)
        : picture(new SurfaceWidget(settings, 120, 120, &window)) {
        window.resize(780, 480);
        window.show();
        QCoreApplication::processEvents();
    }
    QWidget window;
    SurfaceWidget* picture;
};

void reportCpu(benchmark::State& state, double cpu, double wall) {
    state.counters["cpu_s_per_wall_s"] = cpu / wall;
}

// Three sweeps of the pulse across the surface; the pace is the time from one wrap at the
// right edge to the next.
void PulseRealClock(benchmark::State& state) {
    DrawingSurface::Settings settings;
    settings.background = colours::kBlack;
    settings.solidFill = true;
    settings.fillColour = colours::kPulseRed;
    constexpr int kSweeps = 3;
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        SurfaceWindow window(settings);
        QuietNavigator navigator;
        SystemSecondsClock clock;
        WatchingPump pump;
        RunNesting nesting;
        PulseControls controls;
        Form4Model model(controls, window.picture->surface(), WindowServices{navigator, clock, pump, nesting});
        model.Form_Load();
        int wraps = 0;
        int lastPosition = Form4Model::kStartPosition;
        double cpuStart = 0;
        BenchClock::time_point firstWrap;
        pump.afterTurn = [&] {
            const int position = model.state().pulsePosition;
            if (position >= lastPosition) {
                lastPosition = position;
                return;
            }
            lastPosition = position;
            ++wraps;
            if (wraps == 1) {
                firstWrap = BenchClock::now();
                cpuStart = processCpuSeconds();
            } else if (wraps == kSweeps + 1) {
                wall += secondsSince(firstWrap);
                cpu += processCpuSeconds() - cpuStart;
                model.Command3_Click();
            }
        };
        model.Command2_Click();
    }
    const double sweeps = double(kSweeps) * double(state.iterations());
    state.counters["s_per_sweep"] = wall / sweeps;
    reportCpu(state, cpu, wall);
}

// The figure of five points at the shortest delay, for two seconds.
void FigureRealClock(benchmark::State& state) {
    constexpr double kRunSeconds = 2.0;
    double cpu = 0, wall = 0;
    int frames = 0;
    for (auto _ : state) {
        SurfaceWindow window(DrawingSurface::Settings{});
        Form1Model model;
        model.load();
        SystemSecondsClock clock;
        WatchingPump pump;
        RunNesting nesting;
        FigureControls controls;
        LinearRandomSource random;
        TimedDelay delay(clock, pump, [&] { return controls.speedValue(); });
        FreeMotionFigure figure(model.state(), window.picture->surface(), delay, controls, nesting, clock, random);
        const double cpuStart = processCpuSeconds();
        const auto start = BenchClock::now();
        pump.afterTurn = [&] {
            if (model.state().runFlag && secondsSince(start) >= kRunSeconds)
                figure.Command3_Click();
        };
        figure.Command3_Click();
        wall += secondsSince(start);
        cpu += processCpuSeconds() - cpuStart;
        frames += delay.waits;
    }
    state.counters["frames_per_s"] = double(frames) / wall;
    reportCpu(state, cpu, wall);
}

} // namespace

BENCHMARK(PulseRealClock)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FigureRealClock)->Unit(benchmark::kMillisecond)->Iterations(1);
