#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the program optimised and runs the measurements of drawing cost, pace, start-up,
# memory and CPU use, headless: bench.sh [--x11] [Google Benchmark options]
# With --x11 they run on an X server (Xvfb) instead of Qt's offscreen platform.
# The build tree goes under $RUBY_LASER_BUILD_DIR when it is set, else into the checkout.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
tree=$(build_dir build-bench)
ensure_packages "the measurements" "${BUILD_PACKAGES[@]}" libbenchmark-dev
x11=0
if [[ "${1:-}" == --x11 ]]; then
    shift
    x11=1
    ensure_packages "the measurements on X" xvfb xauth
fi

configure bench "$tree"
cmake --build "$tree" --target ruby_laser_bench ruby_laser -j "$(build_jobs)"
if [ "$x11" -eq 1 ]; then
    xvfb-run -a -s "-screen 0 1280x800x24" env QT_QPA_PLATFORM=xcb "$tree/bench/ruby_laser_bench" "$@" \
        2> >(grep -v -e XDG_RUNTIME_DIR >&2)
else
    QT_QPA_PLATFORM=offscreen "$tree/bench/ruby_laser_bench" "$@" \
        2> >(grep -v -e 'does not support raise' -e XDG_RUNTIME_DIR >&2)
fi
