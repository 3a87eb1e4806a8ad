# The README's two commands on a fresh Debian machine: `make run` and `make test`.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# What the program needs to build; the tests and benchmarks need the second list as well.
BUILD_PACKAGES := build-essential cmake pkg-config libsdl2-dev libpng-dev zlib1g-dev \
                  console-data hershey-fonts-data
TEST_PACKAGES := googletest libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick
LINT_PACKAGES := clang-format clang-tidy git

# `make run` builds the program alone, so it needs neither GoogleTest nor Google Benchmark.
PROGRAM_ONLY := -DROTOLAMENTO_TESTS=OFF -DROTOLAMENTO_BENCH=OFF
# The program is linked in the build tree's src/; the README names it build/rotolamento.
LINK_PROGRAM := ln -sfn $(PRESET)/src/rotolamento build/rotolamento

.PHONY: run test build build-all deps test-deps lint-deps bench asan lint clean

run: build
	./build/rotolamento

test: build-all
	ctest --preset $(PRESET) -j $(JOBS)

build: deps
	cmake --preset $(PRESET) $(PROGRAM_ONLY)
	cmake --build --preset $(PRESET) -j $(JOBS)
	$(LINK_PROGRAM)

build-all: test-deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)
	$(LINK_PROGRAM)

asan: test-deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Formatting and clang-tidy: any difference or warning fails.
lint: lint-deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --target font_data
	./tools/lint $(BUILD_DIR)

bench: build-all
	$(BUILD_DIR)/bench/rotolamento_bench

# One install step per target, so that `make -j` never runs two package managers at once.
deps:
	@./tools/install-packages $(BUILD_PACKAGES)

test-deps:
	@./tools/install-packages $(BUILD_PACKAGES) $(TEST_PACKAGES)

lint-deps:
	@./tools/install-packages $(BUILD_PACKAGES) $(TEST_PACKAGES) $(LINT_PACKAGES)

clean:
	rm -rf build
