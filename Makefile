# The README's commands on a fresh Debian machine: `make run`, `make test` and `make web`.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# What the program needs to build; the tests, the browser build, the lint and the fuzzing need more.
BUILD_PACKAGES := build-essential cmake pkg-config libsdl2-dev libx11-dev libasound2-dev libpng-dev libgif-dev \
                  zlib1g-dev nettle-dev nlohmann-json3-dev console-data hershey-fonts-data
TEST_PACKAGES := googletest libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick
LINT_PACKAGES := clang-format clang-tidy git
FUZZ_PACKAGES := clang libclang-rt-14-dev
# The install's checks (the menu entry, the AppStream file, the manual page as groff and man read it)
# and the Debian package.
TEST_PACKAGES += desktop-file-utils appstream groff-base man-db
# The SCORM package's checks: its manifest as XML, the files in its zip.
TEST_PACKAGES += libxml2-utils unzip
# lintian: the package's own check, as a packager runs it (.ci/package-roundtrip).
PACKAGE_PACKAGES := dpkg-dev file lintian
FUZZ_SECONDS ?= 60
FUZZ_KEYS ?= 1000000
# Node.js from outside Debian brings its own npm and conflicts with Debian's npm package;
# tools/install-packages counts npm as present then.
# The page's build needs only the compiler (and node, which runs it) and the QR code of a result
# in the page; its tests need npm and a browser.
WEB_PACKAGES := emscripten nodejs node-qrcode-generator
WEB_TEST_PACKAGES := npm chromium
# Debian's emscripten runs offline only with the Debian node modules.
export NODE_PATH := /usr/share/nodejs

# `make run` builds the program alone, so it needs neither GoogleTest nor Google Benchmark.
PROGRAM_ONLY := -DROTOLAMENTO_TESTS=OFF -DROTOLAMENTO_BENCH=OFF
# The program is linked in the build tree's src/; the README names it build/rotolamento.
LINK_PROGRAM := ln -sfn $(PRESET)/src/rotolamento build/rotolamento

.PHONY: run test build build-all web bench web-bench script-memory soak recording-memory asan lint fuzz fuzz-keys clean \
        deps test-deps web-deps all-test-deps lint-deps fuzz-deps web-test-deps web-test-packages
.PHONY: install uninstall package package-deps scorm
# Where `make install` puts the program; DESTDIR, if given, is put before it (a staging root).
PREFIX ?= /usr/local
# One target at a time, so that two package installs never run at once; the builds inside
# still use $(JOBS) jobs.
.NOTPARALLEL:

run: build
	./build/rotolamento

# Every test, the page tests in the browser too.
test: all-test-deps build-all web web-test-deps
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

# The program in a browser: build/web/rotolamento.html (one file) and index.html with
# rotolamento.js and rotolamento.wasm.
web: web-deps
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

# The page as a SCORM 1.2 package of one series, for a school's learning platform:
# build/web/rotolamento-scorm.zip. SEED=N is the series (by default one drawn now, printed at the
# end); MASTERY the score out of 100 that passes (default 60: six right answers of ten).
SEED ?=
MASTERY ?= 60
VERSION := $(shell awk '/^project/ {print $$3}' CMakeLists.txt)
scorm: web
	@seed="$(SEED)"; [ -n "$$seed" ] || seed=$$(( $$(od -An -N4 -tu4 /dev/urandom) % 1000000 )); \
	cmake -DPAGE=build/web/rotolamento.html -DOUT="$(CURDIR)/build/web/rotolamento-scorm.zip" -DSEED="$$seed" \
	      -DMASTERY="$(MASTERY)" -DVERSION="$(VERSION)" -P cmake/scorm_package.cmake && \
	echo "build/web/rotolamento-scorm.zip: the series $$seed, passed from $(MASTERY) of 100"

# Formatting and clang-tidy: any difference or warning fails.
lint: lint-deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --target font_data
	./tools/lint $(BUILD_DIR)

bench: build-all
	$(BUILD_DIR)/bench/rotolamento_bench

# The cost of an animation frame and of the page's download natively and as WebAssembly (under
# node), side by side.
web-bench: build-all web
	$(BUILD_DIR)/bench/rotolamento_frame_cost
	node build/web-build/bench/rotolamento_frame_cost.js
	$(BUILD_DIR)/bench/rotolamento_run_data_cost
	node build/web-build/bench/rotolamento_run_data_cost.js

# The peak memory of the largest key scripts the bounds allow.
script-memory: build-all
	$(BUILD_DIR)/bench/rotolamento_script_memory

# 24 virtual hours of animation with a traced point (minutes of wall time).
soak: build-all
	$(BUILD_DIR)/bench/rotolamento_soak

recording-memory: build-all
	$(BUILD_DIR)/bench/rotolamento_recording_memory

# Each fuzz target for FUZZ_SECONDS, from the committed seeds; new finds stay in build/fuzz/corpus.
fuzz: fuzz-deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	mkdir -p build/fuzz/corpus/key_script build/fuzz/corpus/program
	build/fuzz/fuzz/key_script_fuzz build/fuzz/corpus/key_script fuzz/corpus/key_script \
	  -dict=fuzz/key_script.dict -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build/fuzz/ -print_final_stats=1
	build/fuzz/fuzz/program_fuzz build/fuzz/corpus/program fuzz/corpus/program \
	  -max_len=512 -timeout=30 -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build/fuzz/ -print_final_stats=1

# The random key test of the suite at length, in the sanitizer build (FUZZ_KEYS keys in all).
fuzz-keys: test-deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS) --target random_keys_tests
	ROTOLAMENTO_KEYS=$(FUZZ_KEYS) build/asan/tests/shell/random_keys_tests

# Each target installs what it needs in one step; a list already installed costs a query.
deps:
	@./tools/install-packages $(BUILD_PACKAGES)

test-deps:
	@./tools/install-packages $(BUILD_PACKAGES) $(TEST_PACKAGES)

web-deps:
	@./tools/install-packages $(BUILD_PACKAGES) $(WEB_PACKAGES)

all-test-deps:
	@./tools/install-packages $(BUILD_PACKAGES) $(TEST_PACKAGES) $(WEB_PACKAGES) $(WEB_TEST_PACKAGES)

lint-deps:
	@./tools/install-packages $(BUILD_PACKAGES) $(TEST_PACKAGES) $(LINT_PACKAGES)

fuzz-deps:
	@./tools/install-packages $(BUILD_PACKAGES) $(FUZZ_PACKAGES)

# The page tests' packages, exactly as locked.
web-test-deps: web-deps web-test-packages web/node_modules/.package-lock.json

web-test-packages:
	@./tools/install-packages $(WEB_TEST_PACKAGES)

web/node_modules/.package-lock.json: web/package.json web/package-lock.json
	cd web && npm ci --no-audit --no-fund

# The program as a desktop program (menu entry, icons, AppStream file, manual page) and the page
# under PREFIX/share/rotolamento/web.
# Run as root (sudo) in a tree that is not root's, the files made in the tree go back to its owner.
install: build web
	DESTDIR="$(DESTDIR)" ./tools/install-tree install $(BUILD_DIR) "$(PREFIX)" build/installed-files.txt

# Removes the files the last `make install` wrote and the directories it made, once empty.
uninstall:
	./tools/install-tree uninstall build/installed-files.txt

# The same as a Debian package, with dependencies from the libraries the program links:
# build/release/package/rotolamento_VERSION_ARCH.deb.
package: build web package-deps
	cd $(BUILD_DIR) && cpack -G DEB

package-deps:
	@./tools/install-packages $(BUILD_PACKAGES) $(PACKAGE_PACKAGES)

clean:
	rm -rf build
