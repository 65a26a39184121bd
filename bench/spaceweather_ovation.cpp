/*
 * Times the two steps from a stored OVATION product to a picture: reading the JSON into a nowcast,
 * and making the layer's texture from that nowcast. The second benchmark reads the product before
 * its loop, so parsing does not count there.
 */
#include "spaceweather/NowcastLayer.h"
#include "spaceweather/OvationNowcast.h"

#include <QFile>
#include <benchmark/benchmark.h>

static QByteArray RealProduct()
{
    QFile file(VELKARO_SOURCE_DIR "/tests/spaceweather/data/ovation_aurora_2025-01-12T2142Z.json");
    // A file that cannot be opened gives an empty array; the benchmarks judge the result by
    // Source.Complete.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

static void BM_ReadOvationNowcast(benchmark::State &state)
{
    const QByteArray json = RealProduct();
    for (auto _ : state) {
        const TOvationNowcast nowcast = ReadOvationNowcast(json);
        if (!nowcast.Source.Complete)
            state.SkipWithError("product refused");
        benchmark::DoNotOptimize(nowcast.Probability.data());
    }
}
BENCHMARK(BM_ReadOvationNowcast)->Unit(benchmark::kMillisecond);

static void BM_NowcastLayerTexture(benchmark::State &state)
{
    const TOvationNowcast nowcast = ReadOvationNowcast(RealProduct());
    // After this call the loop makes no passes, so an incomplete nowcast is never drawn.
    if (!nowcast.Source.Complete)
        state.SkipWithError("product refused");
    for (auto _ : state)
        benchmark::DoNotOptimize(NowcastLayerTexture(nowcast));
}
BENCHMARK(BM_NowcastLayerTexture)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
