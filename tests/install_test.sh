#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch root and checks what a user's system would get:
# the layout, the desktop entry and metainfo, the launcher's book folder, and that the
# installed program starts.
# Arguments: build folder, source folder, then the install's bin, lib and data folders.
set -euo pipefail
build=$1 source=$2 bindir=$3 libdir=$4 datadir=$5
app=example.darara_r_uvire.Mimble

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install_test: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr > "$work/install.log"
root="$work/root/usr"

for file in "$bindir/mimble" "$bindir/mimble-book" "$libdir/mimble/mimble"; do
    [ -x "$root/$file" ] || fail "$file is missing or not executable"
done
for file in "$datadir/applications/$app.desktop" "$datadir/metainfo/$app.metainfo.xml" \
            "$datadir/icons/hicolor/scalable/apps/$app.svg" "$datadir/icons/hicolor/24x24/apps/$app.png"; do
    [ -f "$root/$file" ] || fail "$file is missing"
done
cmp -s "$root/$datadir/mimble/boards.txt" "$source/data/boards.txt" || fail "the sample book differs from data/boards.txt"
file "$root/$datadir/icons/hicolor/24x24/apps/$app.png" | grep -q "24 x 24" || fail "the PNG icon is not 24 x 24"
# The program finds its wave files beside itself.
for wave in "$build"/bin/*.wav; do
    [ -e "$wave" ] || continue
    [ -f "$root/$libdir/mimble/$(basename "$wave")" ] || fail "$(basename "$wave") is not in the program folder"
done

desktop-file-validate "$root/$datadir/applications/$app.desktop"
appstreamcli validate --no-net "$root/$datadir/metainfo/$app.metainfo.xml" > "$work/appstream.log" \
    || { cat "$work/appstream.log" >&2; fail "appstreamcli rejects the metainfo"; }
"$root/$bindir/mimble-book" check "$root/$datadir/mimble/boards.txt" > /dev/null

# The launcher, with a stand-in program that tells where it runs: it makes the book
# folder, copies the sample book once, never over the user's own, and passes arguments.
cp -a "$work/root" "$work/fake"
printf '#!/bin/sh\necho "$PWD" "$@"\n' > "$work/fake/usr/$libdir/mimble/mimble"
fake="$work/fake/usr/$bindir/mimble"
out=$(HOME="$work/home" XDG_DATA_HOME= "$fake" --one two)
[ "$out" = "$work/home/.local/share/mimble --one two" ] || fail "the launcher ran the program as: $out"
cmp -s "$work/home/.local/share/mimble/boards.txt" "$source/data/boards.txt" || fail "the sample book was not copied"
echo "my own book" > "$work/home/.local/share/mimble/boards.txt"
HOME="$work/home" "$fake" > /dev/null
[ "$(cat "$work/home/.local/share/mimble/boards.txt")" = "my own book" ] || fail "the launcher replaced the user's book"

# The installed program itself, offscreen: still running after five seconds, or ended cleanly.
status=0
HOME="$work/user" XDG_DATA_HOME="$work/user/data" XDG_CONFIG_HOME="$work/user/config" QT_QPA_PLATFORM=offscreen \
    timeout 5 "$root/$bindir/mimble" > "$work/run.log" 2>&1 || status=$?
[ "$status" = 0 ] || [ "$status" = 124 ] || { cat "$work/run.log" >&2; fail "the installed program ended with status $status"; }
cmp -s "$work/user/data/mimble/boards.txt" "$source/data/boards.txt" || fail "the first start did not copy the sample book"
# The Debian package: the same tree, and dependencies on the Qt runtime that dpkg accepts here.
cpack -G DEB -B "$work/deb" --config "$build/CPackConfig.cmake" > "$work/cpack.log" || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/deb/mimble_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
[[ "$depends" == *libqt6widgets6* ]] || fail "the package does not depend on the Qt runtime: $depends"
dpkg-deb -c "$deb" > "$work/contents.txt"
grep -q "\./usr/$libdir/mimble/mimble$" "$work/contents.txt" || fail "the package lacks the program"
# dpkg answers a dry run only for root; a normal user's run checks the package's fields alone.
if [ "$(id -u)" -eq 0 ]; then
    dpkg --dry-run -i "$deb" > "$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg would not install the package"; }
fi
echo "install_test: all good"
