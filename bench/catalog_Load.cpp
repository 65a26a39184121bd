/*
 * Times loading the star catalogue; the two containers outlive the loop, so later passes load into
 * objects already used.
 */
#include "catalog/StarCatalog.h"

#include <benchmark/benchmark.h>

static void BM_LoadStarCatalog(benchmark::State &state)
{
    TStars stars;
    TAsterisms figures;
    for (auto _ : state) {
        std::optional<QString> status = LoadStarCatalog(stars, figures);
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(BM_LoadStarCatalog)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
