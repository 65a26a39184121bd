/*
 * Times a full oval rebuild from Kp to meshes. The coefficients, poles and frames are prepared
 * once outside the loop, as they do not depend on Kp.
 */
#include "aurora/OvalGeometry.h"
#include <benchmark/benchmark.h>

// One rebuild of the ovals: the model boundaries and both hemispheres' points and meshes.
static void BM_OvalRebuild(benchmark::State &state)
{
    const TOvalCoefficients coefficients = InitOvalCoefficients();
    const TMagPoles poles = MagPoleTable[0];
    const TMagFrames frames = BuildMagFrames(poles);
    double kp = 3.0;
    for (auto _ : state) {
        const TOvalBoundaries boundaries = ComputeOvalBoundaries(coefficients, kp);
        TOvalGeometry geometry = ComputeOvalGeometry(boundaries, poles, frames, 280.0, 100.0);
        benchmark::DoNotOptimize(geometry);
        // Kp climbs in steps of 0.01 and restarts at 0 after reaching 9, so the passes cover the
        // whole scale.
        kp = kp < 9.0 ? kp + 0.01 : 0.0;
    }
}
BENCHMARK(BM_OvalRebuild)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
