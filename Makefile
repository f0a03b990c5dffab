# Thin wrapper over CMake presets. `make run` and `make test` are all a newcomer needs.
JOBS ?= $(shell nproc)
# Warnings fail the build everywhere, as they do in CI, so a local green means a green CI.
WERROR ?= ON
CONFIGURE = cmake --preset $(1) -DTL_WERROR=$(WERROR) >/dev/null

.PHONY: deps build release run test test-asan fuzz bench format clean web web-run test-web web-deps

deps:
	@scripts/install-deps

build: deps
	@$(call CONFIGURE,debug)
	@cmake --build build/debug -j $(JOBS)

release: deps
	@$(call CONFIGURE,release)
	@cmake --build build/release -j $(JOBS)

run: release
	./build/release/tidelorn $(ARGS)

test: build
	@ctest --preset debug -j $(JOBS)

test-asan: deps
	@$(call CONFIGURE,asan)
	@cmake --build build/asan -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1 ctest --preset asan -j $(JOBS)

# Fuzz targets (tests/fuzz): clang, libFuzzer, ASan and UBSan over every module; see README.
FUZZ_TIME ?= 600
FUZZ_TARGETS ?= TableFuzz LanguageFuzz SaveFuzz PrefabFuzz PrefsFuzz SaveFileFuzz ScriptFuzz CloudWireFuzz PackageFuzz ManifestFuzz GamesListFuzz HttpFrontFuzz
# Warnings are the business of the GCC builds; clang's own set must not stop a fuzz run.
fuzz: deps
	@cmake --preset fuzz -DTL_WERROR=OFF >/dev/null
	@cmake --build build/fuzz -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS))
	@scripts/run-fuzz $(FUZZ_TIME) $(FUZZ_TARGETS)

# The WebAssembly build: scripts/install-web-deps installs emscripten and chromium and builds the
# libraries once into a cache outside the clone; the page lands in build/web.
PORT ?= 8080
WEB_ENV = TL_WEB_DEPS="$$(scripts/install-web-deps)" && export TL_WEB_DEPS EM_CACHE="$$TL_WEB_DEPS/em-cache" NODE_PATH=/usr/share/nodejs

web-deps:
	@scripts/install-web-deps >/dev/null

# Warnings are the business of the GCC builds (as for fuzz): clang's own set must not stop the page.
web: deps
	@$(WEB_ENV) && cmake --preset web -DTL_WERROR=OFF -DTL_WEB_DEPS="$$TL_WEB_DEPS" >/dev/null && \
	  cmake --build build/wasm -j $(JOBS) --target tidelorn web_page
	@scripts/web-size build/web

web-run: web
	@echo "serving build/web at http://127.0.0.1:$(PORT)/"
	@cd build/web && python3 -m http.server $(PORT) --bind 127.0.0.1

# The unit suites under node and the browser suite in headless chromium (tests/web); the browser's
# cloud test runs the native tidelorn and tidelorn-cloud beside the page, hence the native build.
test-web: build
	@$(WEB_ENV) && cmake --preset web -DTL_WERROR=OFF -DTL_WEB_DEPS="$$TL_WEB_DEPS" >/dev/null && \
	  cmake --build build/wasm -j $(JOBS) && ctest --preset web -j $(JOBS)

bench: release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
