#!/usr/bin/env bash
# Builds the program with all warnings as errors and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Debug -DWARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-tests -j "$(build_jobs)"
ctest --test-dir build-tests --output-on-failure -j "$(build_jobs)" --timeout 600
