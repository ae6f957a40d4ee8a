// SPDX-License-Identifier: GPL-2.0-or-later
// The program as a whole: how long it takes from process start to the main window on screen,
// and how much memory it holds once every window has been opened.
#include "program_bench.h"
#include "bench_support.h"

#include "program.h"
#include "twips.h"
#include "window_manager.h"

#include <QApplication>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void waitUntilExposed(QWidget* window) {
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int runStartupChild(int argc, char** argv, int reportFd) {
    QApplication app(argc, argv);
    Program program;
    program.start();
    WindowManager& windows = program.windows();
    waitUntilExposed(windows.existing(kStartWindow));
    const char ready = 'r';
    if (write(reportFd, &ready, 1) != 1)
        return 1;
    // Open every window, so that every picture is decoded, then report the peak.
    for (FormId id : {FormId::Form1, FormId::Form4, FormId::Form3, FormId::Form2}) {
        windows.showForm(id);
        waitUntilExposed(windows.existing(id));
    }
    const double megabytes = peakMemoryMegabytes();
    if (write(reportFd, &megabytes, sizeof megabytes) != sizeof megabytes)
        return 1;
    return 0;
}

int runEmptyWindowChild(int argc, char** argv, int reportFd) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(twips::size(14085, 8550));
    window.show();
    waitUntilExposed(&window);
    const char ready = 'r';
    const double megabytes = peakMemoryMegabytes();
    if (write(reportFd, &ready, 1) != 1 || write(reportFd, &megabytes, sizeof megabytes) != sizeof megabytes)
        return 1;
    return 0;
}

namespace {

struct Start {
    double seconds = 0;
    double megabytes = 0;
};

// Starts this binary as a child in the given role; how long until it reports its window shown.
std::optional<Start> startChild(const char* flag) {
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    const auto start = BenchClock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execl("/proc/self/exe", "ruby_laser_bench", flag, fd.c_str(), nullptr);
        _exit(127);
    }
    close(fds[1]);
    char ready = 0;
    Start result;
    const bool ok = read(fds[0], &ready, 1) == 1;
    result.seconds = secondsSince(start);
    const bool memoryOk = read(fds[0], &result.megabytes, sizeof result.megabytes) == sizeof result.megabytes;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!ok || !memoryOk)
        return std::nullopt;
    return result;
}

// The program's start and an empty window's, in turn, so that both see the same machine.
void StartUpToMainWindow(benchmark::State& state) {
    double program = 0, empty = 0, memory = 0;
    for (auto _ : state) {
        const std::optional<Start> emptyStart = startChild(kEmptyWindowChildFlag);
        const std::optional<Start> programStart = startChild(kStartupChildFlag);
        if (!emptyStart || !programStart) {
            state.SkipWithError("the child did not report");
            return;
        }
        empty += emptyStart->seconds;
        program += programStart->seconds;
        memory = std::max(memory, programStart->megabytes);
    }
    state.counters["ms_to_main_window"] = 1000.0 * program / double(state.iterations());
    state.counters["ms_to_empty_window"] = 1000.0 * empty / double(state.iterations());
    state.counters["ratio_to_empty"] = program / empty;
    state.counters["peak_MB"] = memory;
}

} // namespace

BENCHMARK(StartUpToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(10);
