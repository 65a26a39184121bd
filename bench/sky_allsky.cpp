/*
 * Times the four drawing steps of the all-sky pictures: a single sky colour, the daylight band,
 * the daylight disc and the oval seen from the ground. The daylight benchmarks work out the sun's
 * position inside the loop, so that cost is part of their figures. The oval's ring is made up once
 * beforehand by Ring.
 */
#include "astro/DateTime.h"
#include "sky/AllSkyDaylight.h"
#include "sky/AllSkyOval.h"
#include "sky/SkyColor.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

const TDateTime Day = EncodeDateTime(2024, 12, 21, 0);

// An oval ring around the magnetic pole's side of the sky of an observer at 66° N, 25° E.
std::vector<TOvalPoint> Ring()
{
    std::vector<TOvalPoint> ring(OvalPointCount);
    for (int k = 0; k < OvalSampleCount; ++k) {
        const double lon = -180 + 1.5 * k;
        const double wobble = 2 * std::cos(lon * std::numbers::pi / 180);
        // The first half of the ring is one edge and the second half the other, 8° further north
        // at the same longitudes. At k = 0 the longitude is -180 and the wobble -2, giving 62 and
        // 70; at longitude 0 they are 66 and 74.
        ring[k] = {float(64 + wobble), float(lon)};
        ring[OvalSampleCount + k] = {float(72 + wobble), float(lon)};
    }
    return ring;
}

void BM_SkyColor(benchmark::State &state)
{
    double az = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SkyColor({25, 160, 40, az}));
        // Goes round the horizon in 120 directions, 0 to 357, so that passes do not repeat one
        // input.
        az = az < 357 ? az + 3 : 0;
    }
}

void BM_DaylightBand(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawDaylightBand({SunOverDay(Day, 60, 25), -40}));
}

void BM_DaylightDisc(benchmark::State &state)
{
    for (auto _ : state) {
        TOrbitalTable table;
        const THorizontal sun = HorizontalPosition(BodySun, 60, 25, Day + 0.45, table);
        benchmark::DoNotOptimize(DrawDaylightDisc({sun.Azimuth, sun.Elevation}));
    }
}

void BM_OvalSky(benchmark::State &state)
{
    const std::vector<TOvalPoint> ring = Ring();
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawOvalSky({66, 25, ring, ring}));
}

} // namespace

BENCHMARK(BM_SkyColor)->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DaylightBand)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DaylightDisc)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OvalSky)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
