#!/usr/bin/env bash
# Installs what is missing, builds the debug preset and runs every test without a display.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset debug >/dev/null
cmake --build --preset debug
QT_QPA_PLATFORM=offscreen ctest --test-dir build/debug --output-on-failure -j2
