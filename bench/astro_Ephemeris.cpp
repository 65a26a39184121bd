#include "astro/Ephemeris.h"

#include <benchmark/benchmark.h>

// Successive seconds, as the update cycle computes them.
static void BM_ComputeEphemeris(benchmark::State &state)
{
    TOrbitalTable table{};
    TDateTime t = EncodeDateTime(2024, 5, 11);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeEphemeris(t, table));
        benchmark::ClobberMemory();
        t += 1.0 / 86400;
    }
}
BENCHMARK(BM_ComputeEphemeris);

static void BM_HorizontalPosition(benchmark::State &state)
{
    TOrbitalTable table{};
    TDateTime t = EncodeDateTime(2024, 5, 11);
    for (auto _ : state) {
        benchmark::DoNotOptimize(HorizontalPosition(BodyMoon, 69.65, 18.96, t, table));
        t += 1.0 / 86400;
    }
}
BENCHMARK(BM_HorizontalPosition);

static void BM_HorizontalFromEquatorial(benchmark::State &state)
{
    TDateTime t = EncodeDateTime(2024, 5, 11);
    for (auto _ : state) {
        benchmark::DoNotOptimize(HorizontalFromEquatorial(123.4, 21.5, 69.65, 18.96, t));
        t += 1.0 / 86400;
    }
}
BENCHMARK(BM_HorizontalFromEquatorial);

BENCHMARK_MAIN();
