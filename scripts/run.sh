#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the program and starts it, once a display answers. The build tree goes under
# $RUBY_LASER_BUILD_DIR when it is set, else into the checkout (build/).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
tree=$(build_dir build)
check_display
ensure_packages "the program" "${BUILD_PACKAGES[@]}"

configure release "$tree"
cmake --build "$tree" --target ruby_laser -j "$(build_jobs)"
exec "$tree/src/app/ruby_laser"
