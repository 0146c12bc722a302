# Set-up in two commands: `make run` and `make test`. Both install what is missing first.
BUILD_DIR := build
JOBS ?= $(shell nproc)

.PHONY: run test deps configure build check-deep clean

run: build
	mkdir -p $(BUILD_DIR)/run
	[ -f $(BUILD_DIR)/run/boards.txt ] || cp data/boards.txt $(BUILD_DIR)/run/boards.txt
	cd $(BUILD_DIR)/run && ../bin/mimble

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

deps:
	scripts/install-deps

configure: deps
	cmake --preset default

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
