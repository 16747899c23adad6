# One-command entry points. `play` and `test` install missing packages first.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test play bench clean test-arm64

all: build

deps:
	tools/install-deps.sh

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

# The phone's processor: cross-built for aarch64 and run under qemu, then a save exchanged with the
# native build. Not part of `test`.
test-arm64: build
	tools/arm64/install-deps.sh $(CURDIR)/build/arm64-sysroot
	cmake --preset arm64
	cmake --build --preset arm64
	ctest --preset arm64 -j $(JOBS)

play: build
	tools/play.sh $(BUILD_DIR)

bench: build
	@for b in $(BUILD_DIR)/bench/*_bench; do echo "== $$b"; $$b || exit 1; done
	@echo "== bench/memory_peaks.sh"; bench/memory_peaks.sh $(BUILD_DIR)

clean:
	rm -rf build
