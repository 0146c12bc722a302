#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch root and checks what a user's system would get:
# the layout, the desktop entry and metainfo, the manual pages, the launcher's book
# folder, and that the installed program starts. Then the checks a distribution makes:
# the licence information of the source tree (reuse lint), the AppStream and desktop
# files with no remark at all, and the Debian package with lintian.
# Arguments: build folder, source folder, then the install's folders for the commands,
# the program, the sample book, shared data, manual pages and documents.
set -euo pipefail
build=$1 source=$2 bindir=$3 programdir=$4 bookdir=$5 datadir=$6 mandir=$7 docdir=$8
app=org.example.darara_r_uvire.mimble

work=$(mktemp -d)
started=()  # processes this test starts, stopped again once they are no longer needed
program=""
stop_started() {
    for pid in $program "${started[@]}"; do kill "$pid" 2> /dev/null || true; wait "$pid" 2> /dev/null || true; done
    program="" started=()
}
trap 'stop_started; rm -rf "$work"' EXIT
fail() { echo "install_test: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr > "$work/install.log"
root="$work/root/usr"

for file in "$bindir/mimble" "$bindir/mimble-book" "$programdir/mimble"; do
    [ -x "$root/$file" ] || fail "$file is missing or not executable"
done
for file in "$datadir/applications/$app.desktop" "$datadir/metainfo/$app.metainfo.xml" \
            "$datadir/icons/hicolor/scalable/apps/$app.svg" "$datadir/icons/hicolor/24x24/apps/$app.png" \
            "$mandir/mimble.6.gz" "$mandir/mimble-book.6.gz" "$docdir/copyright" "$docdir/changelog.gz"; do
    [ -f "$root/$file" ] || fail "$file is missing"
done
cmp -s "$root/$bookdir/boards.txt" "$source/data/boards.txt" || fail "the sample book differs from data/boards.txt"
cmp -s "$root/$bookdir/course.txt" "$source/data/course.txt" || fail "the course file differs from data/course.txt"
# The sample is also on the shelf of books, which the system's data folders hold.
cmp -s "$root/$datadir/mimble/books/sample.txt" "$source/data/boards.txt" || fail "the sample book is not on the shelf"
XDG_DATA_HOME="$work/no-data" XDG_DATA_DIRS="$root/$datadir" "$root/$bindir/mimble-book" shelf | grep -qx 'sample' \
    || fail "mimble-book shelf does not list the sample"
cmp -s "$root/$bookdir/feedback/DaveroZarar.htm" "$source/data/feedback/DaveroZarar.htm" \
    || fail "the feedback page is not installed with the sample book"
for picture in $(grep -o 'src="[^"]*"' "$source/data/feedback/DaveroZarar.htm" | cut -d'"' -f2); do
    [ -f "$root/$bookdir/feedback/$picture" ] || fail "the feedback page's picture $picture is not installed"
done
file "$root/$datadir/icons/hicolor/24x24/apps/$app.png" | grep -q "24 x 24" || fail "the PNG icon is not 24 x 24"
# The program finds its wave files beside itself: the three songs, the solved tune and the
# course's bite.
for wave in SetupSong.wav Mimble.wav Happy.wav Solved.wav Eat.wav; do
    [ -s "$build/bin/$wave" ] || fail "the build made no $wave"
    [ -f "$root/$programdir/$wave" ] || fail "$wave is not in the program folder"
done

# Desktop entry and metainfo without a single remark, pedantic ones included.
remarks=$(desktop-file-validate "$root/$datadir/applications/$app.desktop" 2>&1) \
    && [ -z "$remarks" ] || fail "desktop-file-validate: $remarks"
appstreamcli validate --pedantic --no-net "$root/$datadir/metainfo/$app.metainfo.xml" > "$work/appstream.log" 2>&1 \
    && ! grep -qE '^[EWIP]: ' "$work/appstream.log" || { cat "$work/appstream.log" >&2; fail "appstreamcli has remarks on the metainfo"; }
"$root/$bindir/mimble-book" check "$root/$bookdir/boards.txt" > /dev/null
# One version everywhere: the build, the changelog and the metainfo's latest release.
version=$("$root/$bindir/mimble" --version)
[ "$version" = "mimble $(dpkg-parsechangelog -l "$source/data/changelog" -S Version)" ] \
    || fail "the changelog's version differs from $version"
grep -q "<release version=\"${version#mimble }\"" "$root/$datadir/metainfo/$app.metainfo.xml" \
    || fail "the metainfo has no release $version"
zgrep -q '^\.SS "mimble\\-book import' "$root/$mandir/mimble-book.6.gz" \
    || fail "the manual page of mimble-book lacks the import command"

# The launcher, with a stand-in program that tells where it runs: it makes the book
# folder, copies the sample book once, never over the user's own, and passes arguments.
cp -a "$work/root" "$work/fake"
printf '#!/bin/sh\necho "$PWD" "$@"\n' > "$work/fake/usr/$programdir/mimble"
fake="$work/fake/usr/$bindir/mimble"
out=$(HOME="$work/home" XDG_DATA_HOME= "$fake" --one two)
[ "$out" = "$work/home/.local/share/mimble --one two" ] || fail "the launcher ran the program as: $out"
cmp -s "$work/home/.local/share/mimble/boards.txt" "$source/data/boards.txt" || fail "the sample book was not copied"
echo "my own book" > "$work/home/.local/share/mimble/boards.txt"
HOME="$work/home" "$fake" > /dev/null
[ "$(cat "$work/home/.local/share/mimble/boards.txt")" = "my own book" ] || fail "the launcher replaced the user's book"
# With players: no sample for a first player who was removed while another plays on (its
# settings file went aside with its book), but one for a first player who has settings.
books="$work/home/.local/share/mimble"
mkdir -p "$books/players/Ben"
echo "Ben's book" > "$books/players/Ben/boards.txt"
rm "$books/boards.txt"
HOME="$work/home" "$fake" > /dev/null
[ ! -e "$books/boards.txt" ] || fail "the launcher gave a removed first player the sample book"
touch "$books/player.conf"
HOME="$work/home" "$fake" > /dev/null
cmp -s "$books/boards.txt" "$source/data/boards.txt" || fail "the launcher gave the first player no sample book"
"$fake" --help | grep -q -- '--player NAME' || fail "the launcher's help does not name --player"
# --help and --version answer without starting the program or making the book folder.
for option in --help --version; do
    out=$(HOME="$work/asked" XDG_DATA_HOME='' "$fake" "$option")
    [[ "$out" != *"$work"* ]] && [ ! -e "$work/asked" ] || fail "mimble $option started the program: $out"
done

# A player who is not there: a message on standard error and status 2, through the launcher.
status=0
HOME="$work/nobody" XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:detect_leaks=0}" \
    "$root/$bindir/mimble" --player Nobody > /dev/null 2> "$work/nobody.log" || status=$?
[ "$status" = 2 ] && grep -q 'there is no player called "Nobody"' "$work/nobody.log" \
    || { cat "$work/nobody.log" >&2; fail "mimble --player Nobody ended with status $status"; }

# The installed program itself, on an X server and window manager of the test's own: its
# window shows, and "&Quit" (Alt+Q) ends it with status 0. The deadlines are generous, for
# a busy machine. Under the sanitizers the leak check at its end would weigh the X and GL
# libraries rather than our code, which the offscreen tests check.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> /dev/null &
started+=($!)
read -r -t 60 display < "$work/display" || fail "Xvfb named no display"
metacity --display=":$display" --sm-disable --no-composite > /dev/null 2>&1 &
started+=($!)
# Keys go to the active window, and only a running window manager makes one active.
wait_until() { local tries=600; until "$@"; do ((--tries)) || return 1; sleep 0.1; done; }
manages() { DISPLAY=":$display" xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; }
wait_until manages || fail "metacity did not take the screen"
DISPLAY=":$display" HOME="$work/user" XDG_DATA_HOME="$work/user/data" XDG_CONFIG_HOME="$work/user/config" \
    QT_QPA_PLATFORM=xcb ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:detect_leaks=0}" \
    "$root/$bindir/mimble" > "$work/run.log" 2>&1 &
program=$!
windows=$(DISPLAY=":$display" timeout 120 xdotool search --sync --name '^Mimble and Chess$') \
    || { cat "$work/run.log" >&2; fail "the installed program showed no window"; }
window=${windows%%$'\n'*}
activate() {
    DISPLAY=":$display" xdotool windowactivate "$window" 2> /dev/null
    [ "$(DISPLAY=":$display" xdotool getactivewindow 2> /dev/null)" = "$window" ]
}
wait_until activate || fail "the program's window could not be made active"
DISPLAY=":$display" xdotool key alt+q
timeout 60 tail --pid="$program" -f /dev/null || fail "the installed program did not end when asked"
status=0
wait "$program" || status=$?
program=""
[ "$status" = 0 ] || { cat "$work/run.log" >&2; fail "the installed program ended with status $status"; }
stop_started
cmp -s "$work/user/data/mimble/boards.txt" "$source/data/boards.txt" || fail "the first start did not copy the sample book"
# The Debian package: the same tree, and dependencies on the Qt runtime that dpkg accepts here.
cpack -G DEB -B "$work/deb" --config "$build/CPackConfig.cmake" > "$work/cpack.log" || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/deb/mimble_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
[[ "$depends" == *libqt6widgets6* ]] || fail "the package does not depend on the Qt runtime: $depends"
[[ "$depends" == *libqt6texttospeech6* ]] || fail "the package does not depend on the Qt speech library: $depends"
[[ "$(dpkg-deb -f "$deb" Recommends)" == *qt6-speech-flite-plugin* ]] || fail "the package does not recommend the offline voice"
recommends=$(dpkg-deb -f "$deb" Recommends)
for wanted in qt6-speech-speechd-plugin speech-dispatcher-espeak-ng qt6-translations-l10n; do
    [[ "$recommends" == *"$wanted"* ]] || fail "the package does not recommend $wanted: $recommends"
done
[[ "$(dpkg-deb -f "$deb" Suggests)" == *kinfocenter*gnome-control-center* ]] \
    || fail "the package does not suggest the desktops' system information programs"
description=$(dpkg-deb -f "$deb" Description)
[[ ! $description =~ \&[a-z]+\; ]] || fail "the package description has an escaped character: $description"
dpkg-deb -c "$deb" > "$work/contents.txt"
grep -q "\./usr/$programdir/mimble$" "$work/contents.txt" || fail "the package lacks the program"
# dpkg answers a dry run only for root; a normal user's run checks the package's fields alone.
if [ "$(id -u)" -eq 0 ]; then
    dpkg --dry-run -i "$deb" > "$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg would not install the package"; }
fi
# Debian's own checks of the package: no error and no warning.
lintian --fail-on error,warning "$deb" > "$work/lintian.log" 2>&1 \
    || { cat "$work/lintian.log" >&2; fail "lintian finds faults in the package"; }
# Licence and copyright information for every file of the source tree. reuse reads
# .gitignore only through git: a tree without git is checked as a copy without what
# .gitignore leaves out (the build folders).
lint_tree=$source
if ! git -C "$source" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    lint_tree=$work/source
    mkdir "$lint_tree"
    tar -C "$source" --exclude='./build*' --exclude='./.cache' --exclude='*.user' -cf - . | tar -C "$lint_tree" -xf -
fi
(cd "$lint_tree" && reuse lint) > "$work/reuse.log" 2>&1 || { cat "$work/reuse.log" >&2; fail "reuse lint fails"; }
echo "install_test: all good"
