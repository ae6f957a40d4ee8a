#!/usr/bin/env bash
# Builds the program with all warnings as errors and runs every test, headless; then builds
# it again with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test once more.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

run_tests() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DWARNINGS_AS_ERRORS=ON "$@" >/dev/null
    cmake --build "$dir" -j "$(build_jobs)"
    ctest --test-dir "$dir" --output-on-failure -j "$(build_jobs)" --timeout 900
}

echo "== tests"
run_tests build-tests
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_tests build-asan -DWITH_ASAN=ON -DBUILD_PICTURE_GENERATOR=OFF
