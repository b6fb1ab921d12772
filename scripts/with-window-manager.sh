#!/usr/bin/env bash
# Runs a command on a virtual X display with a window manager (Xvfb and openbox), so that
# windows get title bars, frames and placement as on a desktop. Qt uses its X11 platform.
# Usage: scripts/with-window-manager.sh command [argument ...]
set -euo pipefail
for tool in Xvfb openbox; do
    if ! command -v "$tool" >/dev/null; then
        echo "with-window-manager: $tool is not installed (scripts/deps.sh installs it)" >&2
        exit 2
    fi
done

display=""
for number in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$number" ] && [ ! -e "/tmp/.X$number-lock" ]; then
        display=":$number"
        break
    fi
done
if [ -z "$display" ]; then
    echo "with-window-manager: no free X display number" >&2
    exit 2
fi

Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
wm_pid=""
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT

export DISPLAY="$display"
for _ in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
done
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
# The window manager owns the screen once it answers for its selection; give it a moment.
sleep 1
export QT_QPA_PLATFORM=xcb
"$@"
