// The refresh step's scene work: bodies placed, oval geometry computed and handed to the scene.
#include "tests/scene/support/GlobeFixture.h"
#include <benchmark/benchmark.h>

static void BM_PlaceBodiesAndOvals(benchmark::State &state)
{
    const TDateTime t = EncodeDateTime(2026, 12, 21, 22);
    TGlobeScene scene = BuildGlobeScene({});
    TOrbitalTable table{};
    // The ephemeris is computed once, outside the timing; the loop then works on the same table
    // pass after pass.
    ComputeEphemeris(t, table);
    const double gmst = SiderealTime(JulianDay(t)) * RadToDeg;
    const TOvalCoefficients coefficients = InitOvalCoefficients();
    const TMagPoles poles = MagPoleTable[0];
    const TMagFrames frames = BuildMagFrames(poles);
    // A reference into the table, not a copy: the oval geometry below reads sun.RA after
    // StorePlacement has been given the table, so it sees what that call leaves there.
    const TOrbital_Elements &sun = table[BodySun];
    for (auto _ : state) {
        // The placement is computed first, then goes to both the scene and the table.
        const TScenePlacement placement = PlaceBodies(table, gmst, sun.RA, sun.DEC, t);
        ApplyPlacement(scene, placement);
        StorePlacement(placement, table);
        const TOvalBoundaries boundaries = ComputeOvalBoundaries(coefficients, 4);
        SetOvalMeshes(scene, ComputeOvalGeometry(boundaries, poles, frames, sun.RA, gmst));
        benchmark::DoNotOptimize(scene.state.nodes.data());
    }
}
BENCHMARK(BM_PlaceBodiesAndOvals)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
