# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Set-up in two commands: `make run` and `make test`. Both install what is missing first.
BUILD_DIR := build
JOBS ?= $(shell nproc)

.PHONY: run test deps configure build check-deep mutate pictures translations clean

run: build
	mkdir -p $(BUILD_DIR)/run
	[ -f $(BUILD_DIR)/run/boards.txt ] || cp data/boards.txt $(BUILD_DIR)/run/boards.txt
	cd $(BUILD_DIR)/run && ../bin/mimble

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The whole test suite under the address and undefined-behaviour sanitizers, then every
# fuzz target for FUZZ_SECONDS from a copy of its seed corpus. Tools that run during the
# build are not checked for leaks; the tests are, except for leaks inside libraries we do
# not build (tests/lsan.supp). The tests that show pages in the web viewer run on their
# own: Qt WebEngine frees some of its own objects with a mismatched size, which the
# sanitizer would report. The desktop tests are left out: they weigh the processor time of
# the release program at rest on a real desktop, which a sanitizer build does not show as
# it is; so is the first-hour test, which runs the package a family installs.
SANITIZE_DIR := build-sanitize
FUZZ_DIR := build-fuzz
FUZZ_SECONDS ?= 60
SANITIZER_ASAN := detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0
SANITIZER_ENV := QT_QPA_PLATFORM=offscreen \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

check-deep: deps
	cmake --preset sanitize -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
	ASAN_OPTIONS=detect_leaks=0 cmake --build $(SANITIZE_DIR) -j $(JOBS)
	$(SANITIZER_ENV) ASAN_OPTIONS=$(SANITIZER_ASAN) ctest --preset sanitize -j $(JOBS) -E '^(viewer|feedback_page|desktop|players_desktop|first_hour)_test$$'
	$(SANITIZER_ENV) ASAN_OPTIONS=$(SANITIZER_ASAN):new_delete_type_mismatch=0 ctest --preset sanitize -R '^(viewer|feedback_page)_test$$'
	cmake -C fuzz/BuildFlags.cmake -S . -B $(FUZZ_DIR) -G Ninja
	ASAN_OPTIONS=detect_leaks=0 cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	fuzz/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# Plants the faults of scripts/mutate-faults.txt one at a time in a copy of the tree and
# runs the tests that should catch each; prints those that survived. Slow; not part of
# `make test` or CI.
mutate: deps
	scripts/mutate

# The README's pictures, made from the real program on a desktop of its own.
pictures: build
	scripts/make-pictures $(BUILD_DIR)

# The catalogues in translations/ brought up to date with the sources (lupdate): new texts
# are added unfinished, texts that are gone are dropped. README, "For translators".
translations: configure
	cmake --build $(BUILD_DIR) --target update_translations

deps:
	scripts/install-deps

configure: deps
	cmake --preset default

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
