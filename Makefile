# Everything a fresh Debian machine needs: `make run` and `make test`.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

BUILD_PACKAGES := build-essential cmake pkg-config libsdl2-dev libpng-dev zlib1g-dev \
                  console-data hershey-fonts-data
TEST_PACKAGES := googletest libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick
LINT_PACKAGES := clang-format clang-tidy git


.PHONY: run test build deps test-deps lint-deps bench asan lint clean

run: deps build
	./build/rotolamento

test: deps test-deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)
	ln -sfn $(PRESET)/rotolamento build/rotolamento
	ctest --preset $(PRESET) -j $(JOBS)

build:
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)
	ln -sfn $(PRESET)/rotolamento build/rotolamento

asan: deps test-deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Formatting and clang-tidy: any difference or warning fails.
lint: deps test-deps lint-deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --target font_data
	./tools/lint $(BUILD_DIR)

bench: deps test-deps build
	$(BUILD_DIR)/bench/rotolamento_bench

deps:
	@./tools/install-packages $(BUILD_PACKAGES)

test-deps:
	@./tools/install-packages $(TEST_PACKAGES)

lint-deps:
	@./tools/install-packages $(LINT_PACKAGES)

clean:
	rm -rf build
