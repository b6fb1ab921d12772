#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test (each test
# case its own CTest entry, and the format check).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh" -DKARTOLIST_WERROR=ON
build="${KARTOLIST_BUILD_DIR:-$root/build}"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)"
