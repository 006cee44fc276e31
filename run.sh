#!/usr/bin/env bash
# Installs what the program needs, builds the optimised program alone and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"
cmake --preset release >/dev/null
cmake --build --preset release --target quaxel
exec build/release/quaxel "$@"
