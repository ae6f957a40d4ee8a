// SPDX-License-Identifier: GPL-2.0-or-later
// A whole laser sequence: with a clock that never waits (pure drawing cost), and with the real
// clock and event pump in a window on screen (how much of the run is not waiting).
#include "bench_support.h"
#include "form1_model.h"
#include "laser_sequence.h"
#include "raster_surface.h"
#include "surface_widget.h"

#include <QCoreApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

// Every reading lies a second after the last: every paced delay ends at its first test.
class RushingClock : public SecondsClock {
public:
    // The first reading is 1001. The one after 80000 starts over at 1000, which keeps the values
    // small enough for a float to hold each whole second exactly.
    float seconds() override {
        m_now += 1.0;
        if (m_now > 80000.0)
            m_now = 1000.0;
        return float(m_now);
    }

private:
    double m_now = 1000.0;
};

// Handles no events, so nothing but the sequence itself runs inside the measured time.
class NoEvents : public EventPump {
public:
    void pumpEvents() override {}
};

// Keeps the speed it is given, so a value set during the sequence is what the next read of
// speedValue returns. It starts at 1, the speed the nominal waits are reckoned for.
class SequenceControls : public Form1Controls {
public:
    std::int16_t speed = 1;
    std::int16_t speedValue() const override { return speed; }
    void setSpeedValue(std::int16_t value) override { speed = value; }
    std::int16_t pointCountValue() const override { return 2; }
    void setExplanationText(const QString&) override {}
    void setStartStopText(const QString&) override {}
};

// The 522 nominal waits of a run at point count 2 and speed value 1.
constexpr double kNominalWaitsSeconds = 522 * kShortestDelaySeconds;

void WholeSequenceDrawingOnly(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        Form1Model model;
        model.load();
        // A bare surface with no widget behind it, so the time holds drawing alone and no repaint
        // requests.
        RasterSurface surface{DrawingSurface::Settings{}};
        RushingClock clock;
        NoEvents pump;
        SequenceControls controls;
        RunNesting nesting;
        PacedDelay delay(clock, pump, [&] { return controls.speedValue(); });
        LaserSequence sequence(model.state(), surface, delay, controls, nesting);
        const auto start = BenchClock::now();
        // The measurement relies on this call returning only when the sequence has ended. Building
        // the model and the surface stays outside the timed part.
        sequence.Command2_Click();
        seconds += secondsSince(start);
    }
    const double perRun = seconds / double(state.iterations());
    state.counters["ms_per_run"] = perRun * 1000.0;
    // The nominal waits come to 522 * 0.004 = 2.088 s, so a run that draws for 20.88 ms shows as 1
    // percent.
    state.counters["pct_of_nominal_waits"] = 100.0 * perRun / kNominalWaitsSeconds;
}

void WholeSequenceRealClock(benchmark::State& state) {
    double wall = 0, waited = 0, cpu = 0;
    int waits = 0;
    for (auto _ : state) {
        QWidget window;
        window.resize(780, 480);
        // The window owns the widget as its Qt parent. It is declared before the delay and the
        // sequence, so it is destroyed after them and the surface outlives its users.
        SurfaceWidget* picture = new SurfaceWidget(DrawingSurface::Settings{}, 120, 120, &window);
        window.show();
        // Lets the events of the first showing be handled before the clock starts.
        QCoreApplication::processEvents();
        Form1Model model;
        model.load();
        SystemSecondsClock clock;
        QtEventPump pump;
        SequenceControls controls;
        RunNesting nesting;
        TimedDelay delay(clock, pump, [&] { return controls.speedValue(); });
        LaserSequence sequence(model.state(), picture->surface(), delay, controls, nesting);
        const double cpuStart = processCpuSeconds();
        const auto start = BenchClock::now();
        sequence.Command2_Click();
        wall += secondsSince(start);
        cpu += processCpuSeconds() - cpuStart;
        // The delay is new in each round, so its sums start from zero and are added up here.
        waited += delay.waitedSeconds;
        waits += delay.waits;
    }
    state.counters["s_per_run"] = wall / double(state.iterations());
    state.counters["paced_delays"] = double(waits) / double(state.iterations());
    // A run of 2.5 s with 2.4 s spent in delays gives 4 percent. Events handled while a delay runs
    // count as waiting here, though their CPU time is in the next counter.
    state.counters["pct_not_waiting"] = 100.0 * (wall - waited) / wall;
    state.counters["cpu_s_per_wall_s"] = cpu / wall;
}

} // namespace

BENCHMARK(WholeSequenceDrawingOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeSequenceRealClock)->Unit(benchmark::kMillisecond)->Iterations(3);
