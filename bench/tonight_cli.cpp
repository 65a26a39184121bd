// `velkaro-cli tonight` as a script runs it: one process per call (budget 50 ms median), and the
// night's model alone.
#include "forecast/ForecastParser.h"
#include "tonight/Tonight.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

const QString Product = VELKARO_SOURCE_DIR "/tests/tonight/data/2024-05-14-1230.txt";

void BM_TonightProcess(benchmark::State &state)
{
    // Place, time and product are the same as in BM_ComputeTonight, so the two figures can be
    // compared.
    const QStringList args{"tonight", "--lat", "55.95", "--lon", "-3.19", "--utc", "2024-05-14T18:00:00Z",
                           "--forecast", Product, "--zone", "Europe/London"};
    for (auto _ : state) {
        QProcess process;
        process.start(VELKARO_CLI, args);
        // False when the program could not be started as well as when it runs longer than 10 s; a
        // non-zero exit code counts as a failure too.
        if (!process.waitForFinished(10000) || process.exitCode() != 0) {
            state.SkipWithError("velkaro-cli tonight failed");
            return;
        }
        benchmark::DoNotOptimize(process.readAllStandardOutput());
    }
}
// The work is done in the child process, whose processor time does not show up in this one's, so
// wall time has to steer the iterations.
BENCHMARK(BM_TonightProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ComputeTonight(benchmark::State &state)
{
    QFile file(Product);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("fixture missing");
        return;
    }
    const TDateTime now = EncodeDateTime(2024, 5, 14, 18, 0);
    // Reading and parsing the product happen here, once, which leaves only the model in the loop.
    const TTonightInput input{{55.95, -3.19}, now,
                              ForecastFromProduct(ParseThreeDayForecast(QString::fromLatin1(file.readAll())), now)};
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeTonight(input));
}
BENCHMARK(BM_ComputeTonight)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv); // QProcess wants an application object
    // Removes the library's own flags from argv before the benchmarks run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
