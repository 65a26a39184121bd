// Drawing the FCST tab's 3-day Kp chart with a selected interval and the present highlighted,
// at its own size and for a 1280 x 720 picture.
#include "forecast/KpChart.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

static void BM_KpChart(benchmark::State &state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_forecast_kpchart";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    TKpChartInput input;
    const TDateTime day1 = EncodeDateTime(2024, 5, 13);
    for (int j = 0; j < KpEntryCount; ++j) {
        input.Series.StartTime[j] = day1 + j * 3.0 / 24;
        input.Series.Kp[j] = (j * 7 % 10) * 0.9;
    }
    input.CurrentKpIndex = 5;
    input.PresentIndex = 4;
    input.ForecastIssueTime = day1 - 0.5;
    // No size: one pixel a chart unit; else the picture of that many device pixels.
    const QSize pixels(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeKpChartImage(input, pixels));
}

BENCHMARK(BM_KpChart)->Args({0, 0})->Args({1280, 720})->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
