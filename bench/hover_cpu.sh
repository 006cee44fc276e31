#!/usr/bin/env bash
# What moving the mouse costs: the CPU time of the program and of the X server (all their threads,
# from /proc/<pid>/stat) per second of the wall clock, while the pointer sweeps over the main view
# at 60, 125, 500 and 1000 moves a second, and at 1000 over the colour swatch, which ignores moves:
# what the toolkit alone costs; then at 60 and 1000 with the views simulated (F3). 10 s at each
# rate, at the first window size and at 1920x1080. It runs the release program on a virtual X
# server with openbox and moves the pointer through XTest (build/release/bench/quaxel_pointer_sweep).
# Needs a release build.
#
#   bench/hover_cpu.sh [seconds]     (10 by default)
set -euo pipefail

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
    exec dbus-run-session -- "$0" "$@"
fi

seconds=${1:-10}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUAXEL_BUILD_DIR:-$root/build/release}
program=$build/quaxel
sweep=$build/bench/quaxel_pointer_sweep
if [ ! -x "$program" ]; then
    echo "hover_cpu.sh: $program is missing; build the release preset first" >&2
    exit 1
fi
if [ ! -x "$sweep" ]; then
    echo "hover_cpu.sh: $sweep is missing; install libxtst-dev and build the release preset" >&2
    exit 1
fi
source "$root/bench/desktop.sh"
require_tools "xvfb, openbox, x11-utils, xdotool" Xvfb openbox xprop xwininfo xdotool

# User and system time of process $1 in clock ticks.
cpu_ticks() {
    awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"
}

# The client area of the program's window on the screen, as "left top width height".
client_rect() {
    xwininfo -id "$window" | awk '
        /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# Waits for the window of the program launched last, until it has the size $1 and keeps its place.
await_window() {
    window=$(xdotool search --sync --onlyvisible --name '^Schnitte' | head -n 1)
    local previous="" current tries
    for ((tries = 0; tries < 100; tries++)); do
        current=$(client_rect)
        if [ "$current" = "$previous" ] && [ "${current#* * }" = "${1/x/ }" ]; then
            # The layout follows the window's last move or resize after a moment.
            sleep 1
            return
        fi
        previous=$current
        sleep 0.3
    done
    echo "hover_cpu.sh: the program's window did not settle at $1: $current" >&2
    exit 1
}

# The column pitch of the slider-edits (the width of "-180" in the window's font and 4): the
# program started with QUAXEL_FRAME_REPORT tells the size of its drawing box, and the right-hand
# column beside it is 3 pitches and 6 wide.
measure_pitch() {
    local out=$work/frames tries
    "${run_env[@]}" QUAXEL_FRAME_REPORT=1 "$program" >"$out" 2>>"$work/program.log" &
    app_pid=$!
    for ((tries = 0; tries < 3000; tries++)); do
        if grep -q '^frame ' "$out"; then
            break
        fi
        sleep 0.01
    done
    stop "$app_pid"
    app_pid=""
    pitch=$(awk '$1 == "frame" && $3 ~ /^window=/ && $4 ~ /^box=/ {
        sub(/^window=/, "", $3); sub(/^box=/, "", $4)
        column = $3 - $4 - 8
        if (column > 6 && (column - 6) % 3 == 0) print (column - 6) / 3
        exit
    }' "$out")
    if [ -z "$pitch" ]; then
        echo "hover_cpu.sh: no frame line that gives the layout" >&2
        cat "$out" >&2
        exit 1
    fi
}

# Sets $main_area and $swatch_area ("left top width height" on the screen) from the client area,
# as ui/LayoutPlan.cpp places the controls with the column on the right (the start's arrangement):
# the drawing box at 4,4 left of the column, the main section in the middle of the box, and the
# swatch 2 pitches high under the RGB panel. The check boxes keep the 17 px the window gives them.
place_areas() {
    read -r left top width height < <(client_rect)
    local column=$((3 * pitch + 6)) checkbox=17
    local box_width=$((width - column - 8)) box_height=$((height - 8))
    local group=$(((height - 2 * pitch - 2 * checkbox - 12) / 4))
    local centre_x=$((left + 4 + box_width / 2)) centre_y=$((top + 4 + box_height / 2))
    # Well inside the section at the start's zoom, so that every move picks a colour.
    main_area="$((centre_x - 40)) $((centre_y - 40)) 80 80"
    # A few pixels off the swatch's edges, so that no move leaves it.
    local swatch_left=$((left + width - column + 8)) swatch_top=$((top + group + 6))
    swatch_area="$swatch_left $swatch_top $((3 * pitch - 8)) $((2 * pitch - 8))"
}

# Sweeps the pointer over area $2 at $1 moves a second for $seconds, and prints "program X-server
# moves-per-second": the cores each kept busy and the rate the pointer kept.
sweep_over() {
    local rate=$1 area=$2 app_before xvfb_before start end app_after xvfb_after result
    app_before=$(cpu_ticks "$app_pid")
    xvfb_before=$(cpu_ticks "$xvfb_pid")
    start=$(date +%s%N)
    # shellcheck disable=SC2086 # the area is four numbers
    result=$("$sweep" "$rate" "$seconds" $area)
    end=$(date +%s%N)
    app_after=$(cpu_ticks "$app_pid")
    xvfb_after=$(cpu_ticks "$xvfb_pid")
    awk -v a0="$app_before" -v a1="$app_after" -v x0="$xvfb_before" -v x1="$xvfb_after" \
        -v t0="$start" -v t1="$end" -v hz="$(getconf CLK_TCK)" -v result="$result" 'BEGIN {
        split(result, r, " ")
        wall = (t1 - t0) / 1e9
        printf "%.3f %.3f %.1f %d\n", (a1 - a0) / hz / wall, (x1 - x0) / hz / wall,
            r[2] / r[4], r[6]
    }'
}

report() {
    awk -v label="$1" -v ratio="$2" -v goal="$3" 'BEGIN {
        printf "%-44s %6.3f  goal <= %.2f  %s\n", label, ratio, goal,
            (ratio <= goal) ? "met" : "NOT MET"
    }'
}

# Sweeps at every rate at the window's size now and prints a line each, then the goals.
measure_size() {
    local size=$1 rate program_cpu xvfb_cpu kept late
    local -A used simulated
    place_areas
    if ((left < 0 || top < 0 || left + width > screen_width || top + height > screen_height)); then
        echo "hover_cpu.sh: the window at $left,$top ${width}x$height is not all on the screen" >&2
        exit 1
    fi
    for rate in 60 125 500 1000 swatch; do
        if [ "$rate" = swatch ]; then
            read -r program_cpu xvfb_cpu kept late < <(sweep_over 1000 "$swatch_area")
            label="$size, swatch, 1000 Hz"
        else
            read -r program_cpu xvfb_cpu kept late < <(sweep_over "$rate" "$main_area")
            label="$size, main view, $rate Hz"
        fi
        used[$rate]=$program_cpu
        printf '%-32s %8s %9s %9s' "$label" "$program_cpu" "$xvfb_cpu" "$kept"
        if ((late > 0)); then
            printf '  (%d moves late)' "$late"
        fi
        printf '\n'
        sleep 1
    done
    # Ratios to baselines of the same run: the 60 Hz figure is one picture per refresh of the
    # display, the swatch's what the toolkit alone takes for the moves.
    report "$size, 125 Hz / 60 Hz" "$(awk -v a="${used[125]}" -v b="${used[60]}" \
        'BEGIN { print a / b }')" 1.15
    report "$size, 1000 Hz / (60 Hz + swatch + 0.01)" "$(awk -v a="${used[1000]}" \
        -v b="${used[60]}" -v c="${used[swatch]}" 'BEGIN { print a / (b + c + 0.01) }')" 1.00
    # F3 shows the views as seen with protanopia: the conversion for the screen takes more per
    # pixel, the rest is the same.
    xdotool key F3
    sleep 1
    for rate in 60 1000; do
        read -r program_cpu xvfb_cpu kept late < <(sweep_over "$rate" "$main_area")
        simulated[$rate]=$program_cpu
        printf '%-32s %8s %9s %9s\n' "$size, simulated, $rate Hz" "$program_cpu" "$xvfb_cpu" "$kept"
        sleep 1
    done
    for rate in 60 1000; do
        report "$size, simulated / plain at $rate Hz" "$(awk -v a="${simulated[$rate]}" \
            -v b="${used[$rate]}" 'BEGIN { print a / b }')" 1.50
    done
}

# A screen on which the large window fits wherever the program centres it: it is centred at its
# first size before -geometry gives it its own.
screen_width=4096 screen_height=2400
start_desktop "${screen_width}x$screen_height"
measure_pitch
echo "Hovering, Xvfb ${screen_width}x${screen_height}x24 with openbox, ${seconds} s at each rate"
echo "(CPU: $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo), $(nproc) cores)"
echo "CPU time per second of the wall clock, in cores; the pointer's moves a second as kept"
printf '%-32s %8s %9s %9s\n' "" program "X server" moves/s

for size in 792x573 1920x1080; do
    # The first size is the window's own.
    geometry=()
    if [ "$size" != 792x573 ]; then
        geometry=(-geometry "$size")
    fi
    "${run_env[@]}" "$program" "${geometry[@]}" >>"$work/program.log" 2>&1 &
    app_pid=$!
    await_window "$size"
    measure_size "$size"
    stop "$app_pid"
    app_pid=""
    sleep 0.2
done
