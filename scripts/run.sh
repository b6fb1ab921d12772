#!/usr/bin/env bash
# Installs what is missing, builds, and runs the desktop program on the demo project, in a
# settings folder of its own. Without a display it makes the demo letters with kartolist-cli.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
build="${KARTOLIST_BUILD_DIR:-$root/build}"
build="$(cd "$build" && pwd)"
# shellcheck source=scripts/demo-project.sh
source "$root/scripts/demo-project.sh"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    echo "Projekt demonstracyjny: $project"
    exec env KARTOLIST_HOME="$home" "$build/src/kartolist" "$project"
fi

echo "Brak ekranu (DISPLAY i WAYLAND_DISPLAY puste): zamiast okna programu powstają pisma"
echo "projektu demonstracyjnego wierszem poleceń (kartolist-cli generate)."
KARTOLIST_HOME="$home" "$build/src/kartolist-cli" generate "$project" -o "$work/Pisma"
echo
echo "Projekt demonstracyjny: $project"
echo "Pisma RTF:"
for letters in "$work/Pisma"/*.rtf; do
    echo "  $letters"
done
