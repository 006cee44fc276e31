#!/bin/sh
# The screen's colour on Wayland, picked through the desktop portal for real: headless sway with
# a solid background, the portal with its wlroots backend, the program on top. F4 and a click on
# the background through VNC; Ctrl+C copies what the program took, wl-paste reads it. Escape
# ends a pick without a colour. Exits 77 (skipped) where this cannot run.
# Usage: portal_pick_test.sh QUAXEL
set -u
here=$(cd "$(dirname "$0")" && pwd)
program=$1
skip() { echo "skipped: $*"; exit 77; }

[ "$(id -u)" -eq 0 ] || skip "needs root, to run the compositor as another user (sway refuses root)"
for tool in sway swaybg wayvnc grim slurp wl-paste setpriv pipewire dbus-daemon python3 \
    /usr/libexec/xdg-desktop-portal /usr/libexec/xdg-desktop-portal-wlr \
    /usr/libexec/xdg-desktop-portal-gtk; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (see scripts/ensure-packages.sh)"
done
[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ] ||
    ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    skip "the toolkit's Wayland backend is not installed (qt6-wayland)"

export PORTAL_DIR PORTAL_VNC_PORT
PORTAL_DIR=$(mktemp -d)
# A port of its own, away from other runs on the same machine.
PORTAL_VNC_PORT=$((20000 + $$ % 20000))
chmod 755 "$PORTAL_DIR"
# The program runs as the compositor's user, who may not reach the build folder.
cp "$program" "$PORTAL_DIR/quaxel"
chmod 755 "$PORTAL_DIR/quaxel"
cleanup() {
    [ -n "${quaxel_pid:-}" ] && kill "$quaxel_pid" 2>/dev/null
    sh "$here/stop.sh"
    sleep 0.3
    rm -rf "$PORTAL_DIR"
}
trap cleanup EXIT
PORTAL_BACKGROUND='#3366cc' sh "$here/start.sh"
[ -S "$PORTAL_DIR/rt/wayland-1" ] || { cat "$PORTAL_DIR/sway.log"; skip "sway cannot run here"; }

as_user() {
    env -i PATH=/usr/bin:/bin sh -c ". $PORTAL_DIR/env.sh; exec setpriv --reuid=65534 \
        --regid=65534 --clear-groups $*"
}
input() { as_user env RFBPORT=$PORTAL_VNC_PORT python3 "$here/rfb.py" "$@"; }
copied() {
    input key:ffe3+63 sleep:0.3
    as_user wl-paste --no-newline 2>/dev/null
}
fail() {
    echo "FAILED: $*"
    as_user grim "$PORTAL_DIR/shot.png" && cp "$PORTAL_DIR/shot.png" /tmp/portal-pick-failed.png
    cat "$PORTAL_DIR/quaxel.log"
    exit 1
}

as_user env QT_QPA_PLATFORM=wayland LANG=C "$PORTAL_DIR/quaxel" >"$PORTAL_DIR/quaxel.log" 2>&1 &
quaxel_pid=$!
# The window is up once Ctrl+C copies a colour.
initial=
for _ in $(seq 1 40); do
    initial=$(copied)
    case $initial in "#"*) break ;; esac
    sleep 0.5
done
case $initial in "#"*) ;; *) fail "the window did not copy its colour: '$initial'" ;; esac
[ "$initial" != "#3366CC" ] || fail "the colour was the background's before the pick"

# Escape ends the pick: the colour stays.
input key:ffc1 sleep:1.5 move:107,107 sleep:0.1 move:100,100 sleep:0.2 key:ff1b sleep:0.5
after_escape=$(copied)
[ "$after_escape" = "$initial" ] || fail "Escape changed the colour to '$after_escape'"

# A click on the background outside the window; slurp takes a click only after a move.
input key:ffc1 sleep:1.5 move:107,107 sleep:0.1 move:100,100 sleep:0.2 click:100,100 sleep:1
picked=
for _ in $(seq 1 10); do
    picked=$(copied)
    [ "$picked" = "#3366CC" ] && break
    sleep 0.5
done
[ "$picked" = "#3366CC" ] || fail "picked '$picked' instead of #3366CC"

# One step: undo gives the colour before.
input key:ffe3+7a sleep:0.3
undone=$(copied)
[ "$undone" = "$initial" ] || fail "undo gave '$undone' instead of '$initial'"
echo "picked $picked off the background; Escape and undo kept $initial"
