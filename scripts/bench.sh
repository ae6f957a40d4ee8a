#!/usr/bin/env bash
# Builds the program optimised and runs the measurements of drawing cost, pace, start-up,
# memory and CPU use, headless: bench.sh [Google Benchmark options]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev

cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(build_jobs)"
QT_QPA_PLATFORM=offscreen build-bench/bench/ruby_laser_bench "$@" 2> >(grep -v -e 'does not support raise' -e XDG_RUNTIME_DIR >&2)
