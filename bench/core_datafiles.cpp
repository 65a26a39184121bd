// The start-up path over an installed data folder: install check of every file, then all reads.
#include "core/DataFolder.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_InstallAndReadDataFiles(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Velkarion");
    // Fills the folder before timing starts, so the timed passes meet files that are already
    // installed.
    InstallDataFiles(folder);
    for (auto _ : state) {
        const QStringList sounds = InstallDataFiles(folder);
        const TDataFiles files = ReadDataFiles(folder);
        benchmark::DoNotOptimize(sounds);
        benchmark::DoNotOptimize(files);
    }
}
BENCHMARK(BM_InstallAndReadDataFiles)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Every pass installs into a new temporary directory, so it never finds the files of an earlier
// one.
static void BM_FirstStartInstall(benchmark::State &state)
{
    for (auto _ : state) {
        // Keeps the creation of the directory out of the measured time.
        state.PauseTiming();
        QTemporaryDir dir;
        state.ResumeTiming();
        benchmark::DoNotOptimize(InstallDataFiles(dir.filePath("Velkarion")));
    }
}
BENCHMARK(BM_FirstStartInstall)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
