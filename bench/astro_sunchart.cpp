// Drawing the SUN tab's chart for a day at Tromsø (the day scan itself is measured elsewhere), at
// its own size and for a 1280 x 720 picture.
#include "astro/SunMoonChart.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

static void BM_SunMoonChart(benchmark::State &state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_astro_sunchart";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    TSunMoonChartInput input;
    if (!ComputeSunMoonDay(EncodeDateTime(2024, 3, 20, 12), 69.65, 18.96, input.Day)) {
        state.SkipWithError("day scan failed");
        return;
    }
    input.TrackPointText = "N69°39'00\" E18°57'36\"";
    input.SunElevation = input.Day.DaySamples[input.Day.CurrentHourIndex].SunElevation;
    input.MarkRow = 150;
    input.Table = {{"Period", "Daytime"}, {"Time", "12:00:00 UT"}, {"Irradiance", "700 W/m²"},
                   {"Sun", "EL 20.3° AZ 180.1°"}, {"- Rise", "05:10 UT"}, {"- Set", "17:30 UT"},
                   {"Moon (80%)", "EL 10.0° AZ 90.0°"}, {"- Rise", "10:00 UT"}, {"- Set", "02:00 UT"}};
    // No size: one pixel a chart unit; else the picture of that many device pixels.
    const QSize pixels(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeSunMoonElevationImage(input, pixels));
}

BENCHMARK(BM_SunMoonChart)->Args({0, 0})->Args({1280, 720})->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
