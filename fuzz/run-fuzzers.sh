#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target for a bounded time, each from a copy of its seed corpus (the
# committed corpus stays as it is). Fails when any target crashes or breaks a check; the
# input that did it stays in the work folder named in the report.
# Usage: fuzz/run-fuzzers.sh <fuzz build folder> [seconds per target]
set -euo pipefail

build=$(cd "$1" && pwd)
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)

# The targets write their input to a file on every run; memory-backed folders keep that
# from being bound by the disk.
base=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
work=$(mktemp -d "$base/mimble-fuzz.XXXXXX")

failed=0
for corpus in "$here"/corpus/*/; do
  target=$(basename "$corpus")
  dir=$work/$target
  mkdir -p "$dir/corpus" "$dir/crashes" "$dir/tmp"
  cp -R "$corpus". "$dir/corpus/"
  if TMPDIR=$dir/tmp "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$dir/crashes/" "$dir/corpus" >"$dir/log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log")
    echo "fuzz: $target: $runs executions in ${seconds}s, no crash"
  else
    echo "fuzz: $target FAILED; the input is in $dir/crashes/"
    grep -E 'ERROR|runtime error|check failed|SUMMARY' "$dir/log" | head -20 || true
    failed=1
  fi
done

if [ "$failed" -ne 0 ]; then
  echo "fuzz: logs and inputs kept in $work"
  exit 1
fi
rm -rf "$work"
