#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up figures of the program: the time from its start to the first painted board,
# its resident memory at that moment, and a check that no Qt WebEngine library is mapped
# then (the web viewer is a module loaded on the first "&FeedBack" only).
#
#   bench/startup.sh [program] [runs]        default: build/bin/mimble, 5 runs
#   cmake --build build --target bench_startup
#
# The program runs under the offscreen platform in a fresh folder holding the sample
# book, with its settings in that folder too. One unmeasured run comes first: it fills
# the file cache and stores the drag speed, so the measured runs start as a usual start
# does. The program prints "mimble: first frame" on its first paint when
# MIMBLE_REPORT_STARTUP is set. Exits with 1 when a web engine library is mapped.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
program=$(readlink -f "${1:-$root/build/bin/mimble}")
runs=${2:-5}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/data/boards.txt" "$work/"

# Starts the program, waits for its first frame and prints "milliseconds kB mapped".
measure() {
    local start pid line ms rss mapped
    start=$EPOCHREALTIME
    exec 3< <(cd "$work" && QT_QPA_PLATFORM=offscreen MIMBLE_REPORT_STARTUP=1 XDG_CONFIG_HOME="$work/config" \
        exec "$program" 2>/dev/null)
    pid=$!
    while read -r -t 120 line <&3; do
        [ "$line" = "mimble: first frame" ] && break
    done
    if [ "${line:-}" != "mimble: first frame" ]; then
        echo "startup: no first frame reported" >&2
        kill "$pid" 2>/dev/null || true
        return 1
    fi
    ms=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    mapped=$(grep -c 'libQt6WebEngine' "/proc/$pid/maps" || true)
    kill "$pid"
    exec 3<&-
    echo "$ms $rss $mapped"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "program: $program"
measure > /dev/null
times=() memories=() worst_mapped=0
for run in $(seq "$runs"); do
    read -r ms rss mapped < <(measure)
    printf 'run %d: first frame after %s ms, VmRSS %s kB, web engine mappings %s\n' "$run" "$ms" "$rss" "$mapped"
    times+=("$ms") memories+=("$rss")
    [ "$mapped" -gt "$worst_mapped" ] && worst_mapped=$mapped
done
printf 'median: first frame after %s ms, VmRSS %s kB\n' \
    "$(printf '%s\n' "${times[@]}" | median)" "$(printf '%s\n' "${memories[@]}" | median)"
if [ "$worst_mapped" -gt 0 ]; then
    echo "FAIL: a libQt6WebEngine library is mapped at start-up" >&2
    exit 1
fi
echo "no libQt6WebEngine library mapped at start-up"
