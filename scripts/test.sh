#!/usr/bin/env bash
# Builds the program with all warnings as errors and runs every test, headless; then builds
# it again with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test once more.
# The sanitizer options come with the build's tests (CTest), so a plain ctest run has them too.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

run_tests() {
    local preset=$1
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$(build_jobs)"
    ctest --preset "$preset" -j "$(build_jobs)"
}

echo "== tests"
run_tests tests
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
run_tests asan
