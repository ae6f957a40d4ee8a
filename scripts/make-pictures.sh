#!/usr/bin/env bash
# Paints the pictures and the program's icon again and writes them under assets/:
# make-pictures.sh [FILE_NAME ...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --target picture_generator -j "$(build_jobs)"
QT_QPA_PLATFORM=offscreen build/tools/picture_generator/picture_generator assets "$@"
