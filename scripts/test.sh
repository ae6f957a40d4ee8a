#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the program with all warnings as errors and runs every test, headless; then builds
# it again with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test once more;
# then builds it with Clang and runs the quick tests. The sanitizer options come with the
# build's tests (CTest), so a plain ctest run has them too. A test that cannot run here for
# want of a tool fails and names it, so the run passes only when every test ran.
# The build trees go under $RUBY_LASER_BUILD_DIR when it is set, else into the checkout.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
build_dir build-tests >/dev/null # says at once when the build trees have no place
ensure_packages "the program" "${BUILD_PACKAGES[@]}"
# Without these the tests that need them fail and say what is missing, and so does the run.
ensure_packages "the tests" "${PICTURE_PACKAGES[@]}" "${TEST_PACKAGES[@]}" || true

run_tests() {
    local preset=$1 tree
    tree=$(build_dir "build-$preset")
    configure "$preset" "$tree"
    cmake --build "$tree" -j "$(build_jobs)"
    ctest --preset "$preset" --test-dir "$tree" -j "$(build_jobs)"
}

echo "== tests"
run_tests tests
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
run_tests asan
echo "== quick tests, built with Clang"
run_tests clang
