# Everything a fresh Debian machine needs: `make run` and `make test`.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

BUILD_PACKAGES := build-essential cmake pkg-config libsdl2-dev libx11-dev libasound2-dev libpng-dev libgif-dev \
                  zlib1g-dev nettle-dev nlohmann-json3-dev console-data hershey-fonts-data
TEST_PACKAGES := googletest libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick
LINT_PACKAGES := clang-format clang-tidy git
FUZZ_PACKAGES := clang libclang-rt-14-dev
FUZZ_SECONDS ?= 60
FUZZ_KEYS ?= 1000000
# nodejs from some other source brings its own npm, which Debian's npm package would conflict with.
WEB_PACKAGES := emscripten nodejs chromium $(if $(shell command -v npm 2>/dev/null),,npm)
# Debian's emscripten runs offline only with the Debian node modules.
export NODE_PATH := /usr/share/nodejs


.PHONY: run test build deps test-deps lint-deps fuzz-deps web web-deps web-test-deps bench web-bench soak asan lint \
        fuzz fuzz-keys clean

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

# 24 virtual hours of animation with a traced point (minutes of wall time).
soak: deps test-deps build
	$(BUILD_DIR)/bench/rotolamento_soak

# Each fuzz target for FUZZ_SECONDS, from the committed seeds; new finds stay in build/fuzz/corpus.
fuzz: deps fuzz-deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	mkdir -p build/fuzz/corpus/key_script build/fuzz/corpus/program
	build/fuzz/fuzz/key_script_fuzz build/fuzz/corpus/key_script fuzz/corpus/key_script \
	  -dict=fuzz/key_script.dict -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build/fuzz/ -print_final_stats=1
	build/fuzz/fuzz/program_fuzz build/fuzz/corpus/program fuzz/corpus/program \
	  -max_len=512 -timeout=30 -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build/fuzz/ -print_final_stats=1

# The random key test of the suite at length, in the sanitizer build (FUZZ_KEYS keys in all).
fuzz-keys: deps test-deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS) --target random_keys_tests
	ROTOLAMENTO_KEYS=$(FUZZ_KEYS) build/asan/tests/shell/random_keys_tests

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

fuzz-deps:
	@./tools/install-packages $(FUZZ_PACKAGES)

clean:
	rm -rf build
