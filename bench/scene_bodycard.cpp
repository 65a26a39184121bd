// The body card's search for a place clear of the bodies on a maximised window, where the card
// covers a moon and every place covers one of the elements (the longest search).
#include "scene/BodyCard.h"
#include <benchmark/benchmark.h>

static void BM_PlaceBodyCard(benchmark::State &state)
{
    const QRectF area(0, 0, 1920, 1150);
    std::vector<QRectF> bodies;
    for (int i = 0; i < 16; ++i)
        bodies.emplace_back(900 + 30 * i, 500, 12, 12);
    std::vector<QRectF> elements(40, area);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlaceBodyCard({960, 470, 136, 82}, area, bodies, elements));
}
BENCHMARK(BM_PlaceBodyCard)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
