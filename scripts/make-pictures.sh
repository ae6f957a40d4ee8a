#!/usr/bin/env bash
# Paints the pictures again and writes them under assets/: make-pictures.sh [FILE_NAME ...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}"

cmake -S . -B build >/dev/null
cmake --build build --target picture_generator -j "$(build_jobs)"
QT_QPA_PLATFORM=offscreen build/tools/picture_generator/picture_generator assets "$@"
