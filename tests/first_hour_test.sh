#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A family's first hour on a real install: makes the Debian package, unpacks it into a
# scratch root as dpkg would lay it out, and runs first_hour_test (the program driven on a
# desktop of its own) in a network namespace of its own, so nothing can reach a network.
# Exits with 77 (skipped) only where no network namespace can be made.
# Arguments: build folder, the first_hour_test program.
set -euo pipefail
build=$1 driver=$2

if [ -z "${MIMBLE_FIRST_HOUR_OFFLINE:-}" ]; then
    for unshare in "unshare -n" "unshare -rn"; do
        if $unshare true 2> /dev/null; then
            MIMBLE_FIRST_HOUR_OFFLINE=1 exec $unshare bash "$0" "$@"
        fi
    done
    echo "first_hour_test: skipped: no network namespace can be made here (unshare -n, unshare -rn)"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "first_hour_test: $*" >&2; exit 1; }

interfaces=$(awk -F: 'NR > 2 { gsub(/ /, "", $1); print $1 }' /proc/net/dev)
[ "$interfaces" = lo ] || fail "network interfaces besides the loopback are still there: $interfaces"
cpack -G DEB -B "$work/deb" --config "$build/CPackConfig.cmake" > "$work/cpack.log" \
    || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
dpkg-deb -x "$(ls "$work"/deb/mimble_*.deb)" "$work/root"
MIMBLE_INSTALLED_ROOT="$work/root" QT_QPA_PLATFORM=offscreen "$driver"
