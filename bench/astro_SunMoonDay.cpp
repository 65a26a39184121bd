/*
 * Times the Sun and Moon day for one fixed moment and place, writing into the same result object
 * on every pass.
 */
#include "astro/SunMoonDay.h"

#include <benchmark/benchmark.h>

static void BM_ComputeSunMoonDay(benchmark::State &state)
{
    TSunMoonDay day;
    const TDateTime t = EncodeDateTime(2024, 12, 21, 12);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeSunMoonDay(t, 69.65, 18.96, day));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeSunMoonDay)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
