#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test without a display, twice: in the
# debug preset and in the asan preset (AddressSanitizer, UndefinedBehaviorSanitizer with
# float-to-int overflow, leak checks; the first error fails the test).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
export QT_QPA_PLATFORM=offscreen
for preset in debug asan; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" --output-on-failure -j2
done
