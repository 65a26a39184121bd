/*
 * Times two loads and two kinds of lookup on the place tables. The load benchmarks fetch and parse
 * their tables again on each pass, the zone list included, while the lookup benchmarks prepare
 * their data before the loop, so that only the query is measured.
 */
#include "places/PlaceSearch.h"
#include "places/PlaceTables.h"
#include "places/ZoneGrid.h"

#include <benchmark/benchmark.h>

// Reading and parsing the whole gazetteer, as its first use does.
static void BM_LoadGazetteer(benchmark::State &state)
{
    for (auto _ : state) {
        TGazetteer gazetteer = ParseGazetteer(ParseZoneList(PlaceTable("ZONES.txt")),
                                              PlaceTable("TOWNS.tsv"));
        benchmark::DoNotOptimize(gazetteer);
    }
}
BENCHMARK(BM_LoadGazetteer)->Unit(benchmark::kMillisecond);

static void BM_LoadZoneGrid(benchmark::State &state)
{
    for (auto _ : state) {
        TZoneGrid grid = ParseZoneGrid(ParseZoneList(PlaceTable("ZONES.txt")),
                                       PlaceTable("ZONEGRID.bin"));
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_LoadZoneGrid)->Unit(benchmark::kMillisecond);

// A search over the whole gazetteer, for a rare name and for a short prefix with many matches.
static void BM_SearchPlaces(benchmark::State &state, const char *text)
{
    // Held for the whole benchmark, because `gazetteer` is only a reference to what this pointer
    // keeps alive.
    const std::shared_ptr<const TGazetteer> held = BuiltInGazetteer();
    const TGazetteer &gazetteer = *held;
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchPlaces(gazetteer, text, 20));
}
BENCHMARK_CAPTURE(BM_SearchPlaces, tromso, "tromso")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchPlaces, sa, "sa")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchPlaces, a, "a")->Unit(benchmark::kMillisecond);

static void BM_TimeZoneAt(benchmark::State &state)
{
    // Whatever the first lookup alone has to do happens here, outside the timing.
    TimeZoneAt(0, 0);
    double lon = -180;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TimeZoneAt(48.1, lon));
        // Walks east along one parallel so that passes ask for different places: after 178.4 comes
        // 179.1, which is past the limit, and the next pass starts at -180 again.
        lon = lon >= 179 ? -180 : lon + 0.7;
    }
}
BENCHMARK(BM_TimeZoneAt)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
