# Quarnby: every target does its own set-up (packages, configure, build).
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
ARGS       ?=
# Release: -O2 without debug information; RelWithDebInfo adds it (-g).
BUILD_TYPE ?= Release

.PHONY: all deps configure build game run test test-asan test-tsan fuzz bench bench-smoke profile clean

all: build

deps:
	@scripts/install-deps

# Profile-guided optimisation (PGO=0 builds without): the build folder's
# simulation and drawing libraries (cmake/profile_guided.cmake) compile with
# a profile of a training run that stands for play (scripts/pgo-train). The
# first build makes it: an instrumented build of what the training needs in a
# folder of its own, $(PGO_BUILD), the training run, whose profile stays in
# $(PGO_PROFILE); then the real build compiles with it. The profile is kept
# across edits and made anew only by "make profile" (or when its folder is
# gone): a source edited since compiles with it all the same, as correct,
# only the functions that changed lose their gain (remaking the profile
# compiles both libraries twice, too slow for every edit). A new profile
# compiles the two libraries anew in the build folder.
PGO         ?= 1
PGO_BUILD   ?= build-pgo
PGO_PROFILE := $(abspath $(PGO_BUILD))/profile
PGO_LIBS    := core draw

# What the build folder's cache holds when it is configured as PGO asks.
ifeq ($(PGO),1)
PGO_CONFIG := -DQUARNBY_PGO=use -DQUARNBY_PGO_DIR=$(PGO_PROFILE)
PGO_CACHED := QUARNBY_PGO_DIR:PATH=$(PGO_PROFILE) QUARNBY_PGO_IN_USE:INTERNAL=ON
PGO_STAMP  := $(PGO_PROFILE)/trained
else
PGO_CONFIG := -DQUARNBY_PGO=
PGO_CACHED := QUARNBY_PGO_IN_USE:INTERNAL=OFF
PGO_STAMP  :=
endif

$(PGO_PROFILE)/trained: | deps
	@echo "profile: the instrumented build $(PGO_BUILD) and its training run (a first one compiles some 500 files)"
	@grep -q 'QUARNBY_PGO:STRING=generate' $(PGO_BUILD)/CMakeCache.txt 2>/dev/null && [ -f $(PGO_BUILD)/build.ninja ] || \
	  cmake -S . -B $(PGO_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARNBY_PGO=generate \
	    -DQUARNBY_PGO_DIR=$(PGO_PROFILE) -DQUARNBY_TESTS=OFF -DQUARNBY_PARK_SCRIPTS=title >/dev/null
	@cmake --build $(PGO_BUILD) -j $(JOBS) --target bench_park
	@scripts/pgo-train $(PGO_BUILD) $(PGO_PROFILE)

# Makes the profile anew (then the next build compiles its libraries anew).
profile:
	@rm -f $(PGO_PROFILE)/trained
	@$(MAKE) --no-print-directory $(PGO_PROFILE)/trained

# Configures when the build folder is new or was configured for another
# BUILD_TYPE or PGO; says when sources of the profiled libraries changed since
# the profile was made.
configure: $(PGO_STAMP) | deps
	@( for line in 'CMAKE_BUILD_TYPE:STRING=$(BUILD_TYPE)' $(PGO_CACHED); do \
	  grep -qx "$$line" $(BUILD)/CMakeCache.txt 2>/dev/null || exit 1; done ) && [ -f $(BUILD)/build.ninja ] || \
	  { [ -f $(BUILD)/build.ninja ] || echo "configure: the build folder $(BUILD); a first build compiles some 370 files (several minutes on two cores)"; \
	    cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(PGO_CONFIG) >/dev/null; }
	@if [ -n "$(PGO_STAMP)" ]; then \
	  n=$$(find $(PGO_LIBS) -newer $(PGO_STAMP) \( -name '*.cpp' -o -name '*.h' \) | wc -l); \
	  [ "$$n" -eq 0 ] || echo "profile: $$n files of $(PGO_LIBS) are newer than the profile (they compile with it all the same; make profile makes it anew)"; fi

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

# The instrumented build (clang): AddressSanitizer and UndefinedBehaviorSanitizer
# on all code, whose libraries carry libFuzzer's coverage instrumentation too
# (not the test code, nor the screens, which no fuzz target runs), so that the
# sanitizer run of the tests and the fuzz targets come from one build. At -O1
# (the test code at -O0) with assertions on, and line tables for the reports'
# stacks.
$(ASAN_BUILD)/build.ninja: | deps
	@CC=clang CXX=clang++ cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_FLAGS_DEBUG="-O1 -gline-tables-only" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
	  -DQUARNBY_ASAN=ON -DQUARNBY_FUZZ=ON -DQUARNBY_BENCH=OFF >/dev/null

# The suites run in an order shuffled anew each time (TEST_SEED=N runs the
# order of seed N again), and the seed is printed before and after.
TEST_SEED ?=
test-asan: $(ASAN_BUILD)/build.ninja
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@seed=$(TEST_SEED); seed=$${seed:-$$(( $$(od -An -N2 -tu2 /dev/urandom) % 99999 + 1 ))}; \
	  echo "test-asan: the suites run shuffled with seed $$seed (make test-asan TEST_SEED=$$seed runs this order again)"; \
	  GTEST_RANDOM_SEED=$$seed ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	    ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -LE gl \
	  || { echo "test-asan: failed with the order of seed $$seed"; scripts/test-failures $(ASAN_BUILD); }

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

# The file readers' libFuzzer targets (in the instrumented build), each run
# for FUZZ_SECONDS from its committed seeds, JOBS at a time (scripts/fuzz-run
# tells where what they find goes); an input that runs longer than
# FUZZ_TIMEOUT seconds fails the run as a hang.
FUZZ_BUILD := $(ASAN_BUILD)
FUZZ_SECONDS ?= 20
FUZZ_TIMEOUT ?= 10

fuzz: $(FUZZ_BUILD)/build.ninja
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target quarnby_fuzz_targets
	@FUZZ_TIMEOUT=$(FUZZ_TIMEOUT) scripts/fuzz-run $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)

# The window benchmark's display: the desktop's, else a virtual one.
WINDOW_DISPLAY = $(if $(DISPLAY),,xvfb-run -a -s "-screen 0 2048x1152x24")

# Every benchmark, then the title park's summary table against its aims.
bench: build
	@for b in $(BUILD)/bench/bench_*; do \
	  case $$b in */bench_park|*/bench_window) continue ;; esac; [ -x "$$b" ] && "$$b" || exit 1; done
	@$(WINDOW_DISPLAY) $(BUILD)/bench/bench_window
	@$(BUILD)/bench/bench_park

# Every benchmark once and briefly, so that CI sees each run to its end (its
# figures mean nothing on a shared machine); the log of each is in $(BUILD)/bench.
bench-smoke: build
	@for b in $(BUILD)/bench/bench_*; do \
	  [ -x "$$b" ] || continue; \
	  name=$$(basename "$$b"); \
	  case $$name in \
	    bench_frame) set -- --frames 1 ;; \
	    bench_pick) set -- --rounds 1 ;; \
	    bench_park) set -- --ticks 100 --frames 1 ;; \
	    bench_window) set -- $(WINDOW_DISPLAY) "$$b" --frames 2; b= ;; \
	    *) set -- --benchmark_min_time=0.001 ;; \
	  esac; \
	  echo "bench: $$name $$*"; \
	  $$b "$$@" > $(BUILD)/bench/$$name.log 2>&1 || { tail -40 $(BUILD)/bench/$$name.log; exit 1; }; \
	done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(PGO_BUILD)
