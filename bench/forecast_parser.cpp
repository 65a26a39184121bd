/*
 * Times the parsing of one stored three-day forecast. The file is read and decoded before the
 * loop, so disk access and Latin-1 decoding stay out of the figure.
 */
#include "forecast/ForecastParser.h"

#include <QFile>
#include <benchmark/benchmark.h>

static void BM_ParseThreeDayForecast(benchmark::State &state)
{
    QFile file(VELKARO_SOURCE_DIR "/tests/forecast/data/2024-05-14-1230.txt");
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("fixture missing");
        return;
    }
    const QString text = QString::fromLatin1(file.readAll());
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseThreeDayForecast(text));
}
BENCHMARK(BM_ParseThreeDayForecast)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
