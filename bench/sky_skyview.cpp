// The sky view at Tromsø on a winter night: every star, figure and body placed and drawn (the
// Moon symbol and the aurora compass alongside, as the window redraws them), and what each tick
// costs that finds the sky not moved far enough to draw it again.
#include "astro/TimeAngle.h"
#include "sky/Compass.h"
#include "sky/OvalIcon.h"
#include "sky/SkyView.h"
#include "sky/SkyViewMotion.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// The platform must be set before the application is constructed, since Qt reads it there. The
// statics make later calls return the same object, and keep argc and argv alive as long as it
// needs them.
QGuiApplication &App()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_sky_skyview";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

// Everything one sky picture needs, for a fixed place and time. The constructor fills the lists
// and the body table first, then derives the input from them.
struct TSkyScene {
    TStars stars;
    TAsterisms figures;
    TOrbitalTable bodies;
    TSkyViewInput input;

    TSkyScene()
    {
        LoadStarCatalog(stars, figures);
        const TDateTime t = EncodeDateTime(2026, 12, 31, 21);
        ComputeEphemeris(t, bodies);
        // Colours are set after ComputeEphemeris has filled the table, and before the input is
        // handed to any drawing.
        for (int i = 0; i < BodyCount; ++i)
            bodies[i].Color = BodyColor(i);
        input.Latitude = 69.65;
        input.Longitude = 18.96;
        input.GmstDeg = SiderealTime(JulianDay(t)) * RadToDeg;
        const THorizontal sun = HorizontalFromEquatorial(bodies[BodySun].RA, bodies[BodySun].DEC, 69.65, 18.96, t);
        const THorizontal moon = HorizontalFromEquatorial(bodies[BodyMoon].RA, bodies[BodyMoon].DEC, 69.65, 18.96, t);
        input.SunAzimuth = sun.Azimuth;
        input.SunElevation = sun.Elevation;
        input.MoonAzimuth = moon.Azimuth;
        input.MoonElevation = moon.Elevation;
        input.MoonSymbol = MakeMoonSymbolImage({bodies[BodyMoon].Phase, 2, false});
        input.MoonLitOnTheRight = false;
        input.Stars = stars;
        input.Asterisms = figures;
        // Points into this same object, so a copy of the scene would still refer to the original's
        // table. The benchmarks keep their scene static and never copy it.
        input.Bodies = &bodies;
        input.TargetKind = TSkyTarget::Star;
        input.TargetStarHd = 8890;
        input.LinesShown = true;
    }
};

void BM_SkyView(benchmark::State &state)
{
    App();
    // Static, so the catalogue is loaded once even when the library calls this function again with
    // more iterations. App() comes first because the constructor already makes the Moon symbol.
    static const TSkyScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeSkyViewPicture(scene.input));
}

void BM_SkyViewUnmovedTick(benchmark::State &state)
{
    App();
    static const TSkyScene scene;
    // Stands for the last picture drawn: its input together with the motion worked out from it.
    const TSkyViewDrawn drawn{scene.input, SkyViewMotionOf(scene.input)};
    TSkyViewInput now = scene.input;
    // The sky turns 360° in a sidereal day of 86164 s, so this moves it by about 0.0042°.
    now.GmstDeg += 360.0 / 86164; // a second later
    for (auto _ : state) {
        const TSkyViewMotion motion = SkyViewMotionOf(now);
        // The shift is worked out only when the inputs do not differ otherwise; a shift of 1 or
        // more would also call for a new picture.
        benchmark::DoNotOptimize(SkyViewInputsDiffer(drawn.Input, now) || SkyViewShift(drawn.Motion, motion) >= 1);
        benchmark::DoNotOptimize(SkyTargetOf(now));
    }
}

void BM_MoonSymbolAndHorizon(benchmark::State &state)
{
    App();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeMoonSymbolImage({63, 2, false}));
        benchmark::DoNotOptimize(MakeCompassHorizonImage({0xFF061425, 0, 0}));
    }
}

} // namespace

BENCHMARK(BM_SkyView)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SkyViewUnmovedTick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MoonSymbolAndHorizon)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
