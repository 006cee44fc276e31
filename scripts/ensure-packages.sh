# Sourced by run.sh and test.sh: installs the Debian packages that are missing.
# apt-get update runs only when something has to be installed.

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "Installing missing packages: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# What the program needs to build and run; libfontconfig-dev: the font configuration, loaded early
# on a thread of the program's own; qt6-translations-l10n: the toolkit's own dialogs in German.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libfontconfig-dev fonts-liberation
    qt6-translations-l10n)

# What the tests and benchmarks use besides: GoogleTest and Google Benchmark; Qt's private headers,
# with which the tests deliver input as the window system does and switch accessibility on; a
# virtual X server with a window manager to drive and look at the real window (and OCR to read
# it, xsetroot to colour its desktop), XTest's library to move its pointer faster than xdotool
# can, the accessibility bus, and the validators and tools of the desktop entry, the AppStream
# metadata and the Debian package; clang with its fuzzer runtime for the fuzz test of the colour
# parser; a headless Wayland compositor with VNC for input, the desktop portal with its wlroots
# backend (which picks a screen colour with grim and slurp) and PipeWire, which that backend needs,
# and the toolkit's Wayland backend.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev qt6-base-private-dev
    xvfb xauth xdotool libxtst-dev xclip imagemagick openbox x11-utils tesseract-ocr
    at-spi2-core python3-pyatspi dbus-daemon dbus-x11 desktop-file-utils appstream dpkg-dev
    clang libclang-rt-dev x11-xserver-utils
    sway swaybg wayvnc grim slurp wl-clipboard qt6-wayland xdg-desktop-portal
    xdg-desktop-portal-wlr xdg-desktop-portal-gtk pipewire)
