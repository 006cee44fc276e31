#!/usr/bin/env bash
# Start-up time of the program against a bare Qt window, and the program's resident memory at a
# few window sizes, each on a virtual X server of its own with openbox. Needs a release build.
#
#   bench/startup.sh [runs]     (15 runs of each by default)
#
# A run lasts from the exec of the program to its first frame on the screen: the program, started
# with QUAXEL_FRAME_REPORT set, prints the monotonic clock once the paint that shows its first
# whole frame has been flushed and the X server has handled it; the bare window does the same after
# its first fill. The launcher reads the same clock just before the exec.
set -euo pipefail

# A desktop has a session bus, and the toolkit's accessibility bridge asks it whether a screen
# reader listens; without one, D-Bus would launch a bus for each program, and the program would be
# timed with it.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    if ! command -v dbus-run-session >/dev/null; then
        echo "startup.sh: dbus-run-session is missing (package dbus-daemon)" >&2
        exit 1
    fi
    exec dbus-run-session -- "$0" "$@"
fi

runs=${1:-15}
goal=1.30
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUAXEL_BUILD_DIR:-$root/build/release}
program=$build/quaxel
bare=$build/bench/quaxel_bare_window
for file in "$program" "$bare"; do
    if [ ! -x "$file" ]; then
        echo "startup.sh: $file is missing; build the release preset first" >&2
        exit 1
    fi
done
source "$root/bench/desktop.sh"
require_tools "xvfb, openbox, x11-utils, perl" Xvfb openbox xprop perl

# Starts "$@" and waits for its first frame; leaves it running as $app_pid and sets $elapsed_ms
# and $details (the rest of its first frame line).
launch() {
    local out=$work/out
    : >"$out"
    "${run_env[@]}" QUAXEL_FRAME_REPORT=1 perl -MTime::HiRes=clock_gettime,CLOCK_MONOTONIC \
        -e '$| = 1; printf "start %.0f\n", clock_gettime(CLOCK_MONOTONIC) * 1e9; exec @ARGV' \
        "$@" >"$out" 2>>"$work/programs.log" &
    app_pid=$!
    local tries
    for ((tries = 0; tries < 3000; tries++)); do
        if grep -q '^frame ' "$out"; then
            local start frame
            start=$(awk '$1 == "start" { print $2 }' "$out")
            frame=$(awk '$1 == "frame" { print $2; exit }' "$out")
            elapsed_ms=$(awk -v a="$start" -v b="$frame" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')
            details=$(frame_details first)
            return
        fi
        if ! kill -0 "$app_pid" 2>/dev/null; then
            echo "startup.sh: $1 ended before its first frame" >&2
            tail -n 20 "$work/programs.log" >&2
            exit 1
        fi
        sleep 0.01
    done
    echo "startup.sh: no first frame from $1 within 30 s" >&2
    exit 1
}

# The sizes on the first or the last frame line of the program launched last.
frame_details() {
    awk -v which="$1" '$1 == "frame" {
        $1 = $2 = ""; sub(/^ +/, ""); line = $0; if (which == "first") exit
    } END { print line }' "$work/out"
}

# Ends the program launched last and gives the window manager a moment to forget its window.
close_app() {
    stop "$app_pid"
    app_pid=""
    sleep 0.2
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The resident set of $app_pid once it has settled (two readings 300 ms apart agree within 1 %),
# as "VmRSS RssAnon RssFile RssShmem" in kB.
settled_rss() {
    local previous=0 current tries
    sleep 1
    for ((tries = 0; tries < 30; tries++)); do
        current=$(awk '$1 == "VmRSS:" { print $2 }' "/proc/$app_pid/status")
        if awk -v a="$previous" -v b="$current" 'BEGIN { exit !(a > 0 && (a - b) ^ 2 < (b / 100) ^ 2) }'; then
            break
        fi
        previous=$current
        sleep 0.3
    done
    awk '$1 ~ /^(VmRSS|RssAnon|RssFile|RssShmem):$/ { printf "%s ", $2 } END { print "" }' \
        "/proc/$app_pid/status"
}

# --- Start-up time -------------------------------------------------------------------------------

start_desktop 1920x1080
echo "Start-up to the first frame on the screen, Xvfb 1920x1080x24 with openbox, $runs runs each"
echo "(CPU: $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo), $(nproc) cores)"

# One untimed run of each first, so that both find the libraries in the page cache.
launch "$program"
close_app
launch "$bare"
close_app

: >"$work/program.ms"
: >"$work/bare.ms"
printf '%4s  %12s  %12s\n' run "program ms" "bare ms"
for ((run = 1; run <= runs; run++)); do
    # Alternating which goes first evens out any drift of the machine's load.
    order=(program bare)
    if ((run % 2 == 0)); then
        order=(bare program)
    fi
    for which in "${order[@]}"; do
        if [ "$which" = program ]; then
            launch "$program"
            program_ms=$elapsed_ms program_details=$details
        else
            launch "$bare"
            bare_ms=$elapsed_ms bare_details=$details
        fi
        close_app
    done
    echo "$program_ms" >>"$work/program.ms"
    echo "$bare_ms" >>"$work/bare.ms"
    printf '%4d  %12s  %12s\n' "$run" "$program_ms" "$bare_ms"
done
program_median=$(median <"$work/program.ms")
bare_median=$(median <"$work/bare.ms")
echo "program:     $program_details"
echo "bare window: $bare_details"
if [ "${program_details%% *}" != "${bare_details%% *}" ]; then
    echo "startup.sh: the two windows differ in size; the comparison is off" >&2
fi
awk -v p="$program_median" -v b="$bare_median" -v g="$goal" 'BEGIN {
    r = p / b
    printf "median: program %.1f ms, bare window %.1f ms, ratio %.3f  goal <= %.2f  %s\n",
        p, b, r, g, (r <= g) ? "met" : "NOT MET"
}'
stop_desktop

# --- Memory --------------------------------------------------------------------------------------

# A screen larger than the largest window with its frame, so that openbox keeps the size asked for.
start_desktop 4096x2400
echo
echo "Resident memory (VmRSS of /proc/<pid>/status), Xvfb 4096x2400x24 with openbox; MiB"
printf '%-16s %-10s %-10s %8s %8s %8s %8s   %s\n' "" window box VmRSS picture backing rest \
    "RssAnon RssFile RssShmem"
# The picture Bmp is 24-bit (rows padded to 4 bytes) and takes whole 2 MiB pages from a megabyte
# on; the window's backing store (xcb, depth 24) is 32-bit.
report_memory() {
    local label=$1
    shift
    launch "$@"
    local rss
    rss=$(settled_rss)
    # A window given its size at the start shows a frame at its first layout before the new one.
    details=$(frame_details last)
    awk -v label="$label" -v details="$details" -v rss="$rss" 'function px(s, name,   m) {
        m = s; sub(".*" name "=", "", m); sub(/ .*/, "", m); return m
    }
    function bytes(size, perpixel,   d) {
        if (size == "") return 0
        split(size, d, "x")
        return perpixel == 3 ? int((d[1] * 24 + 31) / 32) * 4 * d[2] : 4 * d[1] * d[2]
    }
    function paged(b,   page) {
        page = 2 * 1024 * 1024
        return b >= page / 2 ? int((b + page - 1) / page) * page : b
    }
    BEGIN {
        split(rss, kb, " ")
        mib = 1024 * 1024
        window = px(details, "window")
        box = (details ~ /box=/) ? px(details, "box") : ""
        picture = (details ~ /picture=/) ? px(details, "picture") : ""
        p = paged(bytes(picture, 3)); w = bytes(window, 4)
        total = kb[1] * 1024
        printf "%-16s %-10s %-10s %8.1f %8.1f %8.1f %8.1f   %.1f %.1f %.1f\n", label,
            window, (box == "" ? "-" : box), total / mib, p / mib, w / mib,
            (total - p - w) / mib, kb[2] / 1024, kb[3] / 1024, kb[4] / 1024
    }'
    close_app
}
report_memory "bare window" "$bare"
report_memory "program" "$program"
report_memory "program" "$program" -geometry 1920x1080
report_memory "program" "$program" -geometry 3840x2160
