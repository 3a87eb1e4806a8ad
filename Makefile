# Everything a fresh Debian machine needs: `make run` and `make test`.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

BUILD_PACKAGES := build-essential cmake pkg-config libsdl2-dev libx11-dev libasound2-dev libpng-dev libgif-dev \
                  zlib1g-dev console-data hershey-fonts-data
TEST_PACKAGES := googletest libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick
LINT_PACKAGES := clang-format clang-tidy git
# nodejs from some other source brings its own npm, which Debian's npm package would conflict with.
WEB_PACKAGES := emscripten nodejs chromium $(if $(shell command -v npm 2>/dev/null),,npm)
# Debian's emscripten runs offline only with the Debian node modules.
export NODE_PATH := /usr/share/nodejs


.PHONY: run test build deps test-deps lint-deps web web-deps web-test-deps bench web-bench asan lint clean

run: deps build
	./build/rotolamento

test: deps test-deps web web-test-deps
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

# The program in a browser: build/web/rotolamento.html (one file) and index.html with
# rotolamento.js and rotolamento.wasm.
web: deps web-deps
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

# Formatting and clang-tidy: any difference or warning fails.
lint: deps test-deps lint-deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --target font_data
	./tools/lint $(BUILD_DIR)

bench: deps test-deps build
	$(BUILD_DIR)/bench/rotolamento_bench

# The cost of an animation frame natively and as WebAssembly (under node), side by side.
web-bench: build web
	$(BUILD_DIR)/bench/rotolamento_frame_cost
	node build/web-build/bench/rotolamento_frame_cost.js

deps:
	@./tools/install-packages $(BUILD_PACKAGES)

test-deps:
	@./tools/install-packages $(TEST_PACKAGES)

web-deps:
	@./tools/install-packages $(WEB_PACKAGES)

# The page tests' packages, exactly as locked.
web-test-deps: web-deps web/node_modules/.package-lock.json

web/node_modules/.package-lock.json: web/package.json web/package-lock.json
	cd web && npm ci --no-audit --no-fund

lint-deps:
	@./tools/install-packages $(LINT_PACKAGES)

clean:
	rm -rf build
