#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# REUSE-IgnoreStart (the tag lines below are the test's data, not its licence)
# scripts/add-spdx-headers on a scratch repository with the project's own .reuse/dep5:
# each kind of source file gets its comment style and the licence of its folder, a
# script keeps its "#!" line first and still runs, a file that has its lines already,
# art and test data stay as they are, a source file that dep5 does not cover is
# reported, and a second run changes nothing.
# Argument: the source folder.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "spdx_headers_test: $*" >&2; exit 1; }

mkdir "$work/repo" && cd "$work/repo"
git init -q .
mkdir .reuse && cp "$source/.reuse/dep5" .reuse/
put() { mkdir -p "$(dirname "$1")"; printf '%b' "$2" > "$1"; }
holder="SPDX-FileCopyrightText: The Darara r Uvire developers"
gpl="SPDX-License-Identifier: GPL-3.0-or-later"
ccbysa="SPDX-License-Identifier: CC-BY-SA-4.0"

# path | content before | content after
cases=(
  "src/app/Window.cpp|#include \"Window.h\"\n|// $holder\n// $gpl\n#include \"Window.h\"\n"
  "src/rules/Moves.h|#pragma once\n|// $holder\n// $gpl\n#pragma once\n"
  "src/Version.h.in|#define V \"@V@\"\n|// $holder\n// $gpl\n#define V \"@V@\"\n"
  "tools/songsynth/songs/Tune.cpp|// a tune\nint x;\n|// $holder\n// $ccbysa\n// a tune\nint x;\n"
  "tests/CMakeLists.txt|add_test(a)\n|# $holder\n# $gpl\nadd_test(a)\n"
  "cmake/Rules.cmake|set(A 1)\n|# $holder\n# $gpl\nset(A 1)\n"
  "Makefile|all:\n|# $holder\n# $gpl\nall:\n"
  "scripts/tool|#!/bin/sh\necho ran\n|#!/bin/sh\n# $holder\n# $gpl\necho ran\n"
  "data/launcher.sh.in|#!/bin/sh\nexec @P@\n|#!/bin/sh\n# $holder\n# $gpl\nexec @P@\n"
  "src/platform/Clock.h|// $holder\n// $ccbysa\n#pragma once\n|// $holder\n// $ccbysa\n#pragma once\n"
  "src/render/art/piece.svg|<svg/>\n|<svg/>\n"
  "data/boards.txt|header\r\n|header\r\n"
  "tests/fixtures/book-tool/make.sh|#!/bin/sh\n|#!/bin/sh\n"
  "fuzz/corpus/fuzz_x/seed.cpp|x\n|x\n"
  "elsewhere/Thing.cpp|int y;\n|int y;\n"
)
for case in "${cases[@]}"; do
    IFS='|' read -r path before _ <<< "$case"
    put "$path" "$before"
done
chmod +x scripts/tool
git add -A

status=0
bash "$source/scripts/add-spdx-headers" > "$work/first.log" 2>&1 || status=$?
[ "$status" = 1 ] || fail "a file without a licence in dep5 ended with status $status"
grep -q "elsewhere/Thing.cpp" "$work/first.log" || fail "the uncovered file was not named: $(cat "$work/first.log")"
for case in "${cases[@]}"; do
    IFS='|' read -r path _ after <<< "$case"
    [ "$(cat "$path"; echo .)" = "$(printf '%b.' "$after")" ] || fail "$path reads:
$(cat "$path")"
done
[ "$(./scripts/tool)" = "ran" ] || fail "the script no longer runs after its header"

find . -path ./.git -prune -o -type f -exec md5sum {} + | sort > "$work/before"
status=0
bash "$source/scripts/add-spdx-headers" > "$work/second.log" 2>&1 || status=$?
find . -path ./.git -prune -o -type f -exec md5sum {} + | sort > "$work/after"
cmp -s "$work/before" "$work/after" || fail "a second run changed: $(diff "$work/before" "$work/after")"
[ "$(grep -c . "$work/second.log")" = 1 ] || fail "a second run reported: $(cat "$work/second.log")"
echo "spdx_headers_test: all good"
# REUSE-IgnoreEnd
