# Set-up, build, run, test and benchmark Velkaro Skyfarer.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup configure build run test bench fuzz clean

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
	rm -rf $(BUILD) build-fuzz
