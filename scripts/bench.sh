#!/usr/bin/env bash
# Builds the program optimised and runs the measurements of drawing cost, pace, start-up,
# memory and CPU use, headless: bench.sh [--x11] [Google Benchmark options]
# With --x11 they run on an X server (Xvfb) instead of Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev

cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(build_jobs)"
if [[ "${1:-}" == --x11 ]]; then
    shift
    ensure_packages xvfb xauth
    xvfb-run -a -s "-screen 0 1280x800x24" env QT_QPA_PLATFORM=xcb build-bench/bench/ruby_laser_bench "$@" \
        2> >(grep -v -e XDG_RUNTIME_DIR >&2)
else
    QT_QPA_PLATFORM=offscreen build-bench/bench/ruby_laser_bench "$@" \
        2> >(grep -v -e 'does not support raise' -e XDG_RUNTIME_DIR >&2)
fi
