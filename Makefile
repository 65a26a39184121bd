# Set-up, build, run, test and benchmark Velkaro Skyfarer.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup configure build run test test-sanitize test-tsan bench fuzz clean

setup:
	bash scripts/install-deps

configure: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) --parallel $(JOBS)

run: build
	./$(BUILD)/bin/velkaro

test: build
	cd $(BUILD) && xvfb-run -a -s "-screen 0 1920x1200x24" ctest --output-on-failure -j $(JOBS)

# The whole suite built with clang under AddressSanitizer and UndefinedBehaviorSanitizer; any
# report fails its test. Suppressions name library frames only.
SANITIZERS := $(CURDIR)/tools/sanitizers
# Libraries stay loaded to the end, so that reports and suppressions can name them.
KEEP_LOADED = cc -shared -fPIC -o $(1)/keep_libraries_loaded.so $(SANITIZERS)/keep_libraries_loaded.c
SANITIZE_ENV := LD_PRELOAD=$(CURDIR)/build-asan/keep_libraries_loaded.so ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0 \
  LSAN_OPTIONS=suppressions=$(SANITIZERS)/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
test-sanitize: setup
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS"
	cmake --build build-asan --parallel $(JOBS)
	$(call KEEP_LOADED,build-asan)
	cd build-asan && $(SANITIZE_ENV) xvfb-run -a -s "-screen 0 1920x1200x24" ctest --output-on-failure -j $(JOBS)

# The tests that run work on other threads, under ThreadSanitizer. Reports with a side in an
# uninstrumented library (Qt, PulseAudio, Mesa) are suppressed; races within the program fail.
# Tests that start processes stay out: this ThreadSanitizer stops at Qt's clone() of a child;
# the download faults run without their certificate case, which starts openssl.
TSAN_TESTS ?= SceneForm|GlobeRenderForm|AllSkyForm|HelpLinksForm|DataFilesForm|TForm1Form
TSAN_ENV := LD_PRELOAD=$(CURDIR)/build-tsan/keep_libraries_loaded.so \
  TSAN_OPTIONS=suppressions=$(SANITIZERS)/tsan.supp:halt_on_error=1:second_deadlock_stack=1
test-tsan: setup
	cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer"
	cmake --build build-tsan --parallel $(JOBS)
	$(call KEEP_LOADED,build-tsan)
	cd build-tsan && $(TSAN_ENV) xvfb-run -a -s "-screen 0 1920x1200x24" \
	  ctest --output-on-failure -j $(JOBS) -R '$(TSAN_TESTS)'
	cd build-tsan && $(TSAN_ENV) xvfb-run -a -s "-screen 0 1920x1200x24" \
	  bin/forecast_tst_DownloadFaultsForm misbehavingService

bench: configure
	cmake --build $(BUILD) --parallel $(JOBS) --target benches
	@set -e; for b in $(BUILD)/bin/bench_*; do \
	  echo "== $$b"; \
	  xvfb-run -a -s "-screen 0 1920x1200x24" $$b --benchmark_repetitions=9 \
	    --benchmark_report_aggregates_only=true --benchmark_display_aggregates_only=true \
	    | grep -E '^(Benchmark|-|.*_median)' ; \
	done

fuzz: setup
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DVELKARO_FUZZ=ON
	cmake --build build-fuzz --parallel $(JOBS) --target fuzzers
	@set -e; for f in build-fuzz/bin/fuzz_*; do \
	  echo "== $$f"; mkdir -p build-fuzz/corpus/$$(basename $$f); \
	  $$f -max_total_time=$${FUZZ_SECONDS:-60} build-fuzz/corpus/$$(basename $$f) fuzz/seeds/$$(basename $$f) ; \
	done

clean:
	rm -rf $(BUILD) build-fuzz build-asan build-tsan
