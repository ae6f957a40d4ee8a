// SPDX-License-Identifier: GPL-2.0-or-later
#include "program_bench.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>

// Runs as one of two start-up children when called with exactly a role flag and a descriptor
// number, and otherwise runs the benchmarks.
int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kStartupChildFlag) == 0) {
        // Passing only the program name keeps the flag and descriptor out of QApplication's
        // argument parsing.
        int childArgc = 1;
        return runStartupChild(childArgc, argv, std::atoi(argv[2]));
    }
    if (argc == 3 && std::strcmp(argv[1], kEmptyWindowChildFlag) == 0) {
        int childArgc = 1;
        return runEmptyWindowChild(childArgc, argv, std::atoi(argv[2]));
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
