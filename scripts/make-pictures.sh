#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Paints the pictures and the program's icon again and writes them under assets/:
# make-pictures.sh [FILE_NAME ...]
# The build tree goes under $RUBY_LASER_BUILD_DIR when it is set, else into the checkout.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
tree=$(build_dir build-pictures)
ensure_packages "the picture generator" "${BUILD_PACKAGES[@]}" "${PICTURE_PACKAGES[@]}"

configure pictures "$tree"
cmake --build "$tree" --target picture_generator -j "$(build_jobs)"
QT_QPA_PLATFORM=offscreen "$tree/tools/picture_generator/picture_generator" assets "$@"
