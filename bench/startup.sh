#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up figures of the program beside a minimal Qt Widgets program (a main window with
# a menu and a label, bench/startup_reference.cpp), as a user gets them: on an X server
# (Xvfb) with the X11 platform, in a fresh home folder whose settings hold a drag speed.
#
#   [LANG=de_DE.UTF-8] bench/startup.sh [program] [reference] [runs]
#       default: build/bin/mimble build/bin/startup_reference 7, in English; LANG and
#       LANGUAGE, when set, reach both programs, so a run can weigh a language's catalogues
#   cmake --build build --target bench_startup
#
# The two run in turns (program, reference, program, ...). For each start it takes the
# time from exec to the first painted frame (the program prints "mimble: first frame"
# for its board when MIMBLE_REPORT_STARTUP is set, the reference "reference: first
# frame"), then, 2 s later, the resident and proportional memory and the processor time
# spent so far. It prints every run, the medians and the program's figures against the
# reference's. One unmeasured start of each comes first, to fill the file cache.
# Exits with 1 when a start fails or a Qt WebEngine library is mapped at start-up.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
program=$(readlink -f "${1:-$root/build/bin/mimble}")
reference=$(readlink -f "${2:-$root/build/bin/startup_reference}")
runs=${3:-7}
settle=2           # seconds between the first frame and the memory reading

work=$(mktemp -d)
xvfb_pid="" bus_pid=""
cleanup() {
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null && wait "$bus_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# An X server of our own; it picks a free display and names it once it takes connections.
exec 5< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null)
xvfb_pid=$!
read -r -t 30 display <&5 || { echo "startup: Xvfb did not start" >&2; exit 1; }

# A session bus, as a desktop has one. Without it, the first D-Bus call of Qt forks to
# look for one, and every page either program writes afterwards is copied once more.
bus=""
if command -v dbus-daemon > /dev/null; then
    exec 4< <(exec dbus-daemon --session --nofork --nopidfile --print-address=1 2>/dev/null)
    bus_pid=$!
    read -r -t 10 bus <&4 || true
fi

# A fresh home: the sample book in the folder the program runs in, a stored drag speed
# so that no calibration runs, and nothing else.
home="$work/home"
mkdir -p "$home/.config" "$home/book" "$work/runtime"
chmod 700 "$work/runtime"
cp "$root/data/boards.txt" "$home/book/"
printf '[Startup]\nspeed=0.0075\n' > "$home/.config/Mimble.conf"

# Starts one program, waits for its first frame and prints
# "milliseconds rss_kB pss_kB processor_ms opengl_mappings sound_mappings webengine_mappings".
measure() {
    local binary=$1 marker=$2 start pid line ms rss pss cpu opengl sound webengine
    start=$EPOCHREALTIME
    exec 3< <(cd "$home/book" && exec env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="$bus" DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
        MIMBLE_REPORT_STARTUP=1 ${LANGUAGE:+LANGUAGE="$LANGUAGE"} ${LANG:+LANG="$LANG"} \
        "$binary" 2>/dev/null)
    pid=$!
    while read -r -t 120 line <&3; do
        [ "$line" = "$marker" ] && break
    done
    if [ "${line:-}" != "$marker" ]; then
        echo "startup: no first frame from $binary" >&2
        kill "$pid" 2>/dev/null || true
        return 1
    fi
    ms=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
    sleep "$settle"
    rss=$(awk '/^Rss:/ { print $2 }' "/proc/$pid/smaps_rollup")
    pss=$(awk '/^Pss:/ { print $2 }' "/proc/$pid/smaps_rollup")
    # Time on a processor of every thread, in nanoseconds: finer than the clock ticks of stat.
    cpu=$(cat "/proc/$pid/task/"*/schedstat | awk '{ ns += $1 } END { printf "%.1f", ns / 1e6 }')
    opengl=$(grep -cE 'libLLVM|libGLX_mesa|_dri\.so|libgallium' "/proc/$pid/maps" || true)
    sound=$(grep -cE 'libQt6Multimedia|libpulse' "/proc/$pid/maps" || true)
    webengine=$(grep -c 'libQt6WebEngine' "/proc/$pid/maps" || true)
    kill "$pid"
    exec 3<&-
    wait "$pid" 2>/dev/null || true
    echo "$ms $rss $pss $cpu $opengl $sound $webengine"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
column_median() { awk -v c="$1" '{ print $c }' "$2" | median; }

echo "program:   $program"
echo "reference: $reference"
echo "X server:  Xvfb :$display, X11 platform, session bus ${bus:-none}; $runs runs each, in turns"
measure "$program" "mimble: first frame" > /dev/null
measure "$reference" "reference: first frame" > /dev/null

: > "$work/program" && : > "$work/reference"
for run in $(seq "$runs"); do
    for who in program reference; do
        if [ "$who" = program ]; then binary=$program marker="mimble: first frame"
        else binary=$reference marker="reference: first frame"; fi
        figures=$(measure "$binary" "$marker")
        echo "$figures" >> "$work/$who"
        read -r ms rss pss cpu opengl sound webengine <<< "$figures"
        printf 'run %d %-9s first frame %7.1f ms  RSS %6s MB  PSS %6s MB  processor %5.1f ms  mapped: OpenGL %d, sound %d\n' \
            "$run" "$who" "$ms" "$(mb "$rss")" "$(mb "$pss")" "$cpu" "$opengl" "$sound"
        if [ "$webengine" -gt 0 ]; then
            echo "FAIL: a libQt6WebEngine library is mapped at start-up of $binary" >&2
            exit 1
        fi
    done
done

report() {
    local who=$1
    ms[$who]=$(column_median 1 "$work/$who")
    rss[$who]=$(column_median 2 "$work/$who")
    pss[$who]=$(column_median 3 "$work/$who")
    cpu[$who]=$(column_median 4 "$work/$who")
    printf 'median %-9s first frame %7.1f ms  RSS %6s MB  PSS %6s MB  processor %5.1f ms\n' "$who" \
        "${ms[$who]}" "$(mb "${rss[$who]}")" "$(mb "${pss[$who]}")" "${cpu[$who]}"
}
declare -A ms rss pss cpu
report program
report reference
# Each run's program start against the reference start right after it: a machine whose
# load changes during the runs moves both alike.
paired=$(paste -d ' ' "$work/program" "$work/reference" | awk '{ print $1 / $8 }' | median)
awk -v pm="${ms[program]}" -v rm="${ms[reference]}" -v pr="${rss[program]}" -v rr="${rss[reference]}" \
    -v pp="${pss[program]}" -v rp="${pss[reference]}" -v pc="${cpu[program]}" -v rc="${cpu[reference]}" \
    -v paired="$paired" 'BEGIN {
    printf "program / reference: first frame %.2f x (target at most 1.50 x: %s); run by run %.2f x\n", pm / rm,
        pm <= 1.5 * rm ? "met" : "NOT met", paired
    printf "                     RSS %.2f x, %+.1f MB (target at most +15 MB: %s)\n", pr / rr, (pr - rr) / 1024,
        pr - rr <= 15 * 1024 ? "met" : "NOT met"
    printf "                     PSS %.2f x, %+.1f MB\n", pp / rp, (pp - rp) / 1024
    printf "                     processor %.2f x\n", (rc > 0) ? pc / rc : 0
}'
