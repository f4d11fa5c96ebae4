# Quarnby: every target does its own set-up (packages, configure, build).
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
ARGS       ?=

.PHONY: all deps configure build game run test test-asan test-tsan fuzz bench clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	@echo "configure: the build folder $(BUILD); the first build compiles some 600 files (about fifteen minutes on two cores)"
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

configure: $(BUILD)/build.ninja

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The game and its data only; the tests and benchmarks come with "build".
game: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quarnby quarnby_data

# Starts the game: in a window when a display is present, else headless: the
# title park runs a minute of frames (60 x 60) at the top speed, then its
# figures are printed and a picture of it is written.
RUN_FRAMES ?= 3600
run: game
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/quarnby --data $(BUILD)/data $(ARGS); \
	else \
	  $(BUILD)/quarnby --headless --data $(BUILD)/data --frames $(RUN_FRAMES) --speed 3 \
	    --screenshot $(BUILD)/quarnby.png $(ARGS); \
	fi

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) || scripts/test-failures $(BUILD)

$(ASAN_BUILD)/build.ninja: | deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUARNBY_ASAN=ON -DQUARNBY_BENCH=OFF >/dev/null

test-asan: $(ASAN_BUILD)/build.ninja
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -LE gl || scripts/test-failures $(ASAN_BUILD)

# The engine's tests under ThreadSanitizer: the data-load thread hands
# textures to the main thread without a lock on their load state; and the
# views drawn on several drawing threads.
TSAN_BUILD ?= build-tsan
$(TSAN_BUILD)/build.ninja: | deps
	@cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUARNBY_TSAN=ON -DQUARNBY_BENCH=OFF >/dev/null

test-tsan: $(TSAN_BUILD)/build.ninja
	@cmake --build $(TSAN_BUILD) -j $(JOBS) --target quarnby_engine_tests quarnby_draw_threads_tests
	@TSAN_OPTIONS=halt_on_error=1 ctest --test-dir $(TSAN_BUILD) --output-on-failure \
	  -R '^(quarnby_engine_tests|quarnby_draw_threads_tests)$$' || scripts/test-failures $(TSAN_BUILD)

# The file readers' libFuzzer targets (clang), each run briefly from its
# committed seeds (tests/fuzz/corpus/NAME), with its dictionary (NAME.dict)
# and options (NAME.options, such as -max_len) when it has them. What a run
# finds goes into $(FUZZ_BUILD)/corpus/NAME, never into the committed seeds.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 20
FUZZ_DIR := tests/fuzz
$(FUZZ_BUILD)/build.ninja: | deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUARNBY_FUZZ=ON -DQUARNBY_BENCH=OFF >/dev/null

fuzz: $(FUZZ_BUILD)/build.ninja
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target quarnby_fuzz_targets
	@for f in $(FUZZ_BUILD)/tests/fuzz/fuzz_*; do \
	  [ -x "$$f" ] || continue; \
	  name=$$(basename "$$f"); \
	  found=$(FUZZ_BUILD)/corpus/$$name; mkdir -p "$$found"; \
	  dict=; [ -f $(FUZZ_DIR)/$$name.dict ] && dict=-dict=$(FUZZ_DIR)/$$name.dict; \
	  options=$$(cat $(FUZZ_DIR)/$$name.options 2>/dev/null || true); \
	  echo "fuzz: $$name"; \
	  "$$f" $$options $$dict -max_total_time=$(FUZZ_SECONDS) "$$found" $(FUZZ_DIR)/corpus/$$name \
	    > $(FUZZ_BUILD)/$$name.log 2>&1 || { tail -40 $(FUZZ_BUILD)/$$name.log; exit 1; }; \
	  grep -E '^#[0-9]+' $(FUZZ_BUILD)/$$name.log | tail -1; tail -1 $(FUZZ_BUILD)/$$name.log; \
	 done

# Every benchmark, then the title park's summary table against its aims.
bench: build
	@for b in $(BUILD)/bench/bench_*; do \
	  [ "$$b" = $(BUILD)/bench/bench_park ] && continue; [ -x "$$b" ] && "$$b" || exit 1; done
	@$(BUILD)/bench/bench_park

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
