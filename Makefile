# Quarnby: every target does its own set-up (packages, configure, build).
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
ARGS       ?=

.PHONY: all deps configure build run test test-asan test-tsan fuzz bench clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

configure: $(BUILD)/build.ninja

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Starts the game; until the window exists it runs headless and writes a
# picture of the park it ran.
run: build
	@$(BUILD)/quarnby --headless --data $(BUILD)/data --screenshot $(BUILD)/quarnby.png $(ARGS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/build.ninja: | deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUARNBY_ASAN=ON -DQUARNBY_BENCH=OFF >/dev/null

test-asan: $(ASAN_BUILD)/build.ninja
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -LE gl

# The engine's tests under ThreadSanitizer: the data-load thread hands
# textures to the main thread without a lock on their load state.
TSAN_BUILD ?= build-tsan
$(TSAN_BUILD)/build.ninja: | deps
	@cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUARNBY_TSAN=ON -DQUARNBY_BENCH=OFF >/dev/null

test-tsan: $(TSAN_BUILD)/build.ninja
	@cmake --build $(TSAN_BUILD) -j $(JOBS) --target quarnby_engine_tests
	@TSAN_OPTIONS=halt_on_error=1 ctest --test-dir $(TSAN_BUILD) --output-on-failure -R quarnby_engine_tests

# The file readers' libFuzzer targets (clang), each run briefly.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 20
$(FUZZ_BUILD)/build.ninja: | deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUARNBY_FUZZ=ON -DQUARNBY_BENCH=OFF >/dev/null

fuzz: $(FUZZ_BUILD)/build.ninja
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target quarnby_fuzz_targets
	@for f in $(FUZZ_BUILD)/tests/fuzz/fuzz_*; do \
	  name=$$(basename $$f); corpus=""; \
	  if [ -d tests/fuzz/corpus/$$name ]; then \
	    mkdir -p $(FUZZ_BUILD)/corpus/$$name; corpus="$(FUZZ_BUILD)/corpus/$$name tests/fuzz/corpus/$$name"; \
	  fi; \
	  echo "fuzz: $$f"; \
	  "$$f" -max_total_time=$(FUZZ_SECONDS) $$corpus > $(FUZZ_BUILD)/fuzz.log 2>&1 \
	    || { tail -40 $(FUZZ_BUILD)/fuzz.log; exit 1; }; \
	  tail -1 $(FUZZ_BUILD)/fuzz.log; \
	 done

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
