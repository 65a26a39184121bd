// The live products' pictures drawn at each refresh: the solar-wind panel from a full day of
// minute rows, and the nowcast's sky picture from the real product.
#include "sky/NowcastSky.h"
#include "spaceweather/SolarWindPanel.h"

#include <QFile>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cmath>

// Builds 1440 rows, one a minute, from oldest to newest. Row 0 lies 1439 minutes before Now, at
// 00:00, and row 1439 falls on Now itself, 23:59.
static TSolarWindPanelInput DayOfWind()
{
    TSolarWindPanelInput input;
    input.Now = EncodeDateTime(2026, 6, 12, 23, 59, 0, 0);
    for (int m = 0; m < 1440; ++m) {
        const TDateTime t = input.Now - (1439 - m) / 1440.0;
        // Sines of unequal periods give curves that keep changing: the magnetic values stay within
        // -3 to 3 and 5 to 7, the plasma values within 3 to 5 and 440 to 560.
        input.Mag.Samples.push_back({t, 3 * std::sin(m / 47.0), 6 + std::sin(m / 90.0)});
        input.Plasma.Samples.push_back({t, 4 + std::sin(m / 7.0), 500 + 60 * std::sin(m / 200.0)});
    }
    input.Mag.Source = {true, {}, input.Now};
    input.Plasma.Source = {true, {}, input.Now};
    return input;
}

static void BM_SolarWindPanel(benchmark::State &state)
{
    const TSolarWindPanelInput input = DayOfWind();
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeSolarWindPanelImage(input, {640, 300}));
}
BENCHMARK(BM_SolarWindPanel)->Unit(benchmark::kMillisecond);

static void BM_NowcastSky(benchmark::State &state)
{
    QFile file(VELKARO_SOURCE_DIR "/tests/spaceweather/data/ovation_aurora_2025-01-12T2142Z.json");
    // An unreadable file becomes empty input, so both failures end in the one check below.
    const TOvationNowcast nowcast = ReadOvationNowcast(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    if (!nowcast.Source.Complete)
        state.SkipWithError("product refused");
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawNowcastSky({65, 19, &nowcast}));
}
BENCHMARK(BM_NowcastSky)->Unit(benchmark::kMillisecond);

// The panel's texts need a font database.
int main(int argc, char **argv)
{
    // Must precede the application object, which chooses its platform when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Qt has already taken its own options out of argv; the benchmark library parses what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
