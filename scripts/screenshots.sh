#!/usr/bin/env bash
# Renders every window of the program with the demo project into
# docs/screenshots/ (offscreen platform, a widget grab), so the pictures are the same on every
# machine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KARTOLIST_BUILD_DIR:-$root/build}"
cmake --build "$build" --target kartolist-screenshot
build="$(cd "$build" && pwd)"
# shellcheck source=scripts/demo-project.sh
source "$root/scripts/demo-project.sh"
mkdir -p "$root/docs/screenshots"
QT_QPA_PLATFORM=offscreen KARTOLIST_HOME="$home" \
    "$build/tools/screenshot/kartolist-screenshot" "$root/docs/screenshots" "$project"
