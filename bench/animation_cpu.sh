#!/usr/bin/env bash
# What the running animation costs: the program's CPU time (all its threads, from /proc/<pid>/stat)
# per second of the wall clock, over 10 s each while animating at the first window size and at
# 1920x1080, and while minimised. It runs the release program on a virtual X server with openbox
# and ticks "Animation" from the keyboard, as a user can. Needs a release build.
#
#   bench/animation_cpu.sh [seconds]     (10 by default)
set -euo pipefail

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
    exec dbus-run-session -- "$0" "$@"
fi

seconds=${1:-10}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUAXEL_BUILD_DIR:-$root/build/release}
program=$build/quaxel
if [ ! -x "$program" ]; then
    echo "animation_cpu.sh: $program is missing; build the release preset first" >&2
    exit 1
fi
source "$root/bench/desktop.sh"
require_tools "xvfb, openbox, x11-utils, xdotool" Xvfb openbox xprop xdotool

# User and system time of the process in clock ticks.
cpu_ticks() {
    awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$app_pid/stat"
}

# Cores the program kept busy over the next $seconds.
cores_used() {
    local before after hz
    hz=$(getconf CLK_TCK)
    before=$(cpu_ticks)
    sleep "$seconds"
    after=$(cpu_ticks)
    awk -v a="$before" -v b="$after" -v hz="$hz" -v s="$seconds" \
        'BEGIN { printf "%.3f", (b - a) / hz / s }'
}

report() {
    awk -v label="$1" -v used="$2" -v goal="$3" 'BEGIN {
        printf "%-32s %6.3f of a core", label, used
        if (goal != "") printf "  goal <= %.2f  %s", goal, (used <= goal) ? "met" : "NOT MET"
        printf "\n"
    }'
}

# A screen larger than the large window with its frame, so that openbox keeps the size asked for.
start_desktop 2560x1600
"${run_env[@]}" "$program" >"$work/program.log" 2>&1 &
app_pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Schnitte' | head -n 1)
sleep 1
echo "The running animation, Xvfb 2560x1600x24 with openbox, ${seconds} s each"
echo "(CPU: $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo), $(nproc) cores)"
report "idle at the first size" "$(cores_used)" ""

# The window starts with "Gitter" focused; Tab goes on to "Animation".
xdotool windowactivate --sync "$window"
xdotool key --window "$window" Tab space
sleep 1
report "animating at $(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')" \
    "$(cores_used)" 0.15

xdotool windowsize --sync "$window" 1920 1080
sleep 1
report "animating at 1920x1080" "$(cores_used)" ""

xdotool windowminimize --sync "$window"
sleep 1
report "animating, minimised" "$(cores_used)" 0.01
