/*
 * Times the ephemeris for the whole table and for the Sun and Moon alone, and two conversions to
 * horizontal coordinates. Each loop moves the moment on by one second, so no two iterations get
 * the same input.
 */
#include "astro/Ephemeris.h"

#include <benchmark/benchmark.h>

// Successive seconds, as the update cycle computes them: all ten bodies, and the two the Sun
// and Moon day needs.
static void BM_Compute(benchmark::State &state, double (*compute)(TDateTime, TOrbitalTable &))
{
    TOrbitalTable table{};
    TDateTime t = EncodeDateTime(2024, 5, 11);
    for (auto _ : state) {
        benchmark::DoNotOptimize(compute(t, table));
        // The table is written through a reference; the clobber makes the compiler treat those
        // writes as needed.
        benchmark::ClobberMemory();
        t += 1.0 / 86400;
    }
}
// The function is passed as the extra argument, and the middle name tells the two runs apart in
// the report.
BENCHMARK_CAPTURE(BM_Compute, Ephemeris, ComputeEphemeris);
BENCHMARK_CAPTURE(BM_Compute, SunAndMoon, ComputeSunAndMoon);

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
        // A fixed equatorial position, so no body has to be computed first.
        benchmark::DoNotOptimize(HorizontalFromEquatorial(123.4, 21.5, 69.65, 18.96, t));
        t += 1.0 / 86400;
    }
}
BENCHMARK(BM_HorizontalFromEquatorial);

BENCHMARK_MAIN();
