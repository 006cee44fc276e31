# Sourced by the scripts of bench/ that run programs on a virtual desktop: a check of the tools
# they need, a temporary folder, Xvfb with openbox, and the clean-up of both and of the program
# launched last ($app_pid).

# Stops with a message unless every tool named after the packages that bring them is there.
require_tools() {
    local packages=$1 tool
    shift
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "$(basename "$0"): $tool is missing (packages $packages)" >&2
            exit 1
        fi
    done
}

work=$(mktemp -d)
chmod 700 "$work"
xvfb_pid="" openbox_pid="" app_pid=""

stop() {
    if [ -n "$1" ]; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}

stop_desktop() {
    stop "$openbox_pid"
    stop "$xvfb_pid"
    openbox_pid="" xvfb_pid=""
}

cleanup() {
    stop "$app_pid"
    stop_desktop
    rm -rf "$work"
}
trap cleanup EXIT

# Programs run with their defaults: no settings of the caller's desktop, no other platform.
run_env=(env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u WAYLAND_DISPLAY
    XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work")

# Starts Xvfb on a free display with a screen of $1 (WxH) and openbox on it.
start_desktop() {
    local fifo=$work/display
    rm -f "$fifo"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$fifo" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local number
    if ! read -r -t 20 number <"$fifo"; then
        echo "$(basename "$0"): Xvfb did not start" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    export DISPLAY=:$number
    "${run_env[@]}" openbox --sm-disable >"$work/openbox.log" 2>&1 &
    openbox_pid=$!
    local tries
    for ((tries = 0; tries < 400; tries++)); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            return
        fi
        sleep 0.05
    done
    echo "$(basename "$0"): openbox did not take over the display" >&2
    exit 1
}

