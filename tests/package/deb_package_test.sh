#!/bin/sh
# Makes the Debian package of a built tree with cpack and checks the files it holds and the
# packages it needs. Usage: deb_package_test.sh <cpack> <build folder> <scratch folder>.
set -eu
cpack=$1 build=$2 work=$3

if ! command -v dpkg-deb >/dev/null; then
    echo "skipped: dpkg-deb is missing"
    exit 77
fi

rm -rf "$work"
mkdir -p "$work"
# A scratch folder of its own, so that a cpack run by hand in the build folder is left alone.
if ! (cd "$build" && "$cpack" -G DEB -B "$work" >"$work/cpack.log" 2>&1); then
    cat "$work/cpack.log"
    exit 1
fi
deb=$(ls "$work"/quaxel_*.deb)
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

# The files, and nothing else: no test, benchmark or library of the build tree.
dpkg-deb -c "$deb" >"$work/listing"
awk '$1 !~ /^d/ { print $6 }' "$work/listing" | sort >"$work/files"
sort >"$work/expected" <<'LIST'
./usr/bin/quaxel
./usr/share/applications/quaxel.desktop
./usr/share/doc/quaxel/copyright
./usr/share/icons/hicolor/128x128/apps/quaxel.png
./usr/share/icons/hicolor/256x256/apps/quaxel.png
./usr/share/icons/hicolor/32x32/apps/quaxel.png
./usr/share/icons/hicolor/48x48/apps/quaxel.png
./usr/share/icons/hicolor/64x64/apps/quaxel.png
./usr/share/metainfo/io.github.quaxel.quaxel.metainfo.xml
LIST
if ! diff -u "$work/expected" "$work/files"; then
    fail "the package's files differ from the list above (- expected, + packed)"
fi
grep -q '^-rwxr-xr-x .* \./usr/bin/quaxel$' "$work/listing" || fail "quaxel is not executable"

# Each icon is as large as its folder says: width and height are bytes 16..23 of a PNG.
dpkg-deb -x "$deb" "$work/root"
for size in 32 48 64 128 256; do
    png="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/quaxel.png"
    [ -f "$png" ] || continue
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
    [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
done

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quaxel ] || fail "Package: $(field Package)"
[ "$(field Section)" = graphics ] || fail "Section: $(field Section)"
[ "$(field Maintainer)" = "the Quaxel authors" ] || fail "Maintainer: $(field Maintainer)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "Architecture: $(field Architecture)"
depends=$(field Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-translations-l10n fonts-liberation; do
    echo "$depends" | tr ',' '\n' | grep -Eq "^ *$package( |$)" ||
        fail "Depends does not name $package: $depends"
done
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"
exit $status
