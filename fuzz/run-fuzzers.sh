#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target for a bounded time, each from a copy of its seed corpus (the
# committed corpus stays as it is), as many at a time as the machine has processors
# (FUZZ_JOBS sets another number). Fails when any target crashes or breaks a check, and
# when a seed corpus has no target or a target no seed corpus; the input that did it
# stays in the work folder named in the report.
# Usage: fuzz/run-fuzzers.sh <fuzz build folder> [seconds per target]
set -euo pipefail

build=$(cd "$1" && pwd)
seconds=${2:-60}
jobs=${FUZZ_JOBS:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)

# The address sanitizer records no stack for each allocation: that took a quarter of the
# time of the targets that make many small ones. A report still shows where the fault
# happened; running the kept input again with malloc_context_size=30 shows more.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}malloc_context_size=0

# Memory-backed folders keep a target that writes files (the settings reader's) from
# being bound by the disk.
base=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
work=$(mktemp -d "$base/mimble-fuzz.XXXXXX")

failed=0
targets=()
for corpus in "$here"/corpus/*/; do
  target=$(basename "$corpus")
  if [ -x "$build/bin/$target" ]; then
    targets+=("$target")
  else
    echo "fuzz: $target has a seed corpus but no program in $build/bin"
    failed=1
  fi
done
for program in "$build"/bin/fuzz_*; do
  [ -e "$program" ] || continue
  if [ ! -d "$here/corpus/$(basename "$program")" ]; then
    echo "fuzz: $(basename "$program") has no seed corpus in $here/corpus"
    failed=1
  fi
done

# One target: its report line goes to <work>/<target>/report, its verdict to .../passed.
run_target() {
  local target=$1 dir=$work/$1
  mkdir -p "$dir/corpus" "$dir/crashes" "$dir/tmp"
  cp -R "$here/corpus/$target/." "$dir/corpus/"
  if TMPDIR=$dir/tmp "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$dir/crashes/" "$dir/corpus" >"$dir/log" 2>&1; then
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log")
    echo "fuzz: $target: $runs executions in ${seconds}s, no crash" >"$dir/report"
    touch "$dir/passed"
  else
    { echo "fuzz: $target FAILED; the input is in $dir/crashes/"
      grep -E 'ERROR|runtime error|check failed|SUMMARY' "$dir/log" | head -20 || true; } >"$dir/report"
  fi
}

for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  run_target "$target" &
done
wait

for target in "${targets[@]}"; do
  cat "$work/$target/report"
  [ -e "$work/$target/passed" ] || failed=1
done

if [ "$failed" -ne 0 ]; then
  echo "fuzz: logs and inputs kept in $work"
  exit 1
fi
rm -rf "$work"
