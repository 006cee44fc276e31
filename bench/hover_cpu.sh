#!/usr/bin/env bash
# What moving the mouse costs: the CPU time of the program and of the X server (all their threads,
# from /proc/<pid>/stat) per second of the wall clock, while the pointer sweeps over the main view
# at 60, 125, 500 and 1000 moves a second, and at 1000 over the colour swatch, which ignores moves:
# what the toolkit alone costs; and at 60 and 1000 with the views simulated (F3). 10 s at each
# rate, in rounds, at the first window size and at 1920x1080. It runs the release program on a virtual X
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

# Sweeps the pointer over area $3 at $2 moves a second for $share seconds, and adds what it took
# to the sums of figure $1: the program's and the X server's clock ticks, the wall clock in
# nanoseconds, the moves made, the milliseconds the pointer took for them and the moves late.
sweep_into() {
    local key=$1 rate=$2 area=$3 app_before xvfb_before start end result
    local -a r
    app_before=$(cpu_ticks "$app_pid")
    xvfb_before=$(cpu_ticks "$xvfb_pid")
    start=$(date +%s%N)
    # shellcheck disable=SC2086 # the area is four numbers
    result=$("$sweep" "$rate" "$share" $area)
    end=$(date +%s%N)
    read -ra r <<<"$result"
    app_ticks[$key]=$((${app_ticks[$key]:-0} + $(cpu_ticks "$app_pid") - app_before))
    xvfb_ticks[$key]=$((${xvfb_ticks[$key]:-0} + $(cpu_ticks "$xvfb_pid") - xvfb_before))
    wall_ns[$key]=$((${wall_ns[$key]:-0} + end - start))
    moves[$key]=$((${moves[$key]:-0} + r[1]))
    sweep_ms[$key]=$((${sweep_ms[$key]:-0} + $(awk -v t="${r[3]}" 'BEGIN { printf "%d", t * 1000 }')))
    late[$key]=$((${late[$key]:-0} + r[5]))
    sleep 0.5
}

# The cores figure $1 kept busy: the program's ("app") or the X server's ("xvfb").
cores() {
    local -n ticks=${2}_ticks
    awk -v t="${ticks[$1]}" -v ns="${wall_ns[$1]}" -v hz="$(getconf CLK_TCK)" \
        'BEGIN { printf "%.3f", t / hz / (ns / 1e9) }'
}

# A line of figure $1 under label $2: both processes' cores and the rate the pointer kept.
print_figure() {
    printf '%-32s %8s %9s %9s' "$2" "$(cores "$1" app)" "$(cores "$1" xvfb)" \
        "$(awk -v m="${moves[$1]}" -v ms="${sweep_ms[$1]}" 'BEGIN { printf "%.1f", m / (ms / 1000) }')"
    if ((late[$1] > 0)); then
        printf '  (%d moves late)' "${late[$1]}"
    fi
    printf '\n'
}

report() {
    awk -v label="$1" -v ratio="$2" -v goal="$3" 'BEGIN {
        printf "%-44s %6.3f  goal <= %.2f  %s\n", label, ratio, goal,
            (ratio <= goal) ? "met" : "NOT MET"
    }'
}

# The program's cores of figure $1 divided by those of figure $2 (and $3, and 0.01 of a core, where
# given).
ratio() {
    awk -v a="$(cores "$1" app)" -v b="$(cores "$2" app)" -v c="${3:+$(cores "$3" app)}" \
        -v more="${3:+0.01}" 'BEGIN { print a / (b + c + more) }'
}

# Sweeps at every rate at the window's size now, in rounds: each round sweeps once at every rate,
# plain and simulated, for a share of the seconds, so that the machine's slower and faster moments
# fall on every rate alike and the ratios compare like with like. Then a line a rate, and the goals.
measure_size() {
    local size=$1 rate round rounds=5
    local -A app_ticks xvfb_ticks wall_ns moves sweep_ms late
    share=$(awk -v s="$seconds" -v n="$rounds" 'BEGIN { print s / n }')
    place_areas
    if ((left < 0 || top < 0 || left + width > screen_width || top + height > screen_height)); then
        echo "hover_cpu.sh: the window at $left,$top ${width}x$height is not all on the screen" >&2
        exit 1
    fi
    for ((round = 0; round < rounds; round++)); do
        for rate in 60 125 500 1000; do
            sweep_into "$rate" "$rate" "$main_area"
        done
        sweep_into swatch 1000 "$swatch_area"
        # F3 shows the views as seen with protanopia: the conversion for the screen takes more per
        # pixel, the rest is the same. A second F3 shows them plain again.
        xdotool key F3
        sleep 0.5
        for rate in 60 1000; do
            sweep_into "sim$rate" "$rate" "$main_area"
        done
        xdotool key F3
        sleep 0.5
    done
    for rate in 60 125 500 1000; do
        print_figure "$rate" "$size, main view, $rate Hz"
    done
    print_figure swatch "$size, swatch, 1000 Hz"
    # Ratios to baselines of the same run: the 60 Hz figure is one picture per refresh of the
    # display, the swatch's what the toolkit alone takes for the moves.
    report "$size, 125 Hz / 60 Hz" "$(ratio 125 60)" 1.15
    report "$size, 1000 Hz / (60 Hz + swatch + 0.01)" "$(ratio 1000 60 swatch)" 1.00
    for rate in 60 1000; do
        print_figure "sim$rate" "$size, simulated, $rate Hz"
    done
    for rate in 60 1000; do
        report "$size, simulated / plain at $rate Hz" "$(ratio "sim$rate" "$rate")" 1.50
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
