// One run of the forecast ticker (slide in, pause, scroll by) on the 3D tab of the shown window,
// at the default size and at 1280×960: processor seconds of the whole process, the software
// renderer's threads included. Needs a display (xvfb-run, Mesa llvmpipe for the figures).
#include "bench/ShellBench.h"
#include "shell/TForm1.h"

#include <QEventLoop>
#include <QSequentialAnimationGroup>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void BM_TickerRun(benchmark::State &state)
{
    BenchApp(false);
    QTemporaryDir data;
    TFormOptions options;
    options.DataFolder = data.path();
    options.Voice = std::make_shared<TMuteVoice>();
    options.Sound = std::make_shared<TMutePlayer>();
    TForm1 form(options);
    form.show();
    if (state.range(0) > 0)
        form.resize(int(state.range(0)), int(state.range(1)));
    Wait(13000); // the start-up messages slide by
    form.Forecast.Rationale =
        "Geomagnetic activity is expected to be at quiet to unsettled levels on day one, with "
        "active periods likely on day two as a coronal hole high speed stream arrives.";
    for (auto _ : state) {
        const double before = ProcessCpuSeconds();
        QEventLoop loop;
        QObject::connect(form.FloatAnimationTextY, &QAbstractAnimation::finished, &loop,
                         &QEventLoop::quit);
        form.ShowForecastTicker();
        loop.exec();
        state.SetIterationTime(ProcessCpuSeconds() - before);
    }
}

} // namespace

// The iteration time is processor time, not wall time: one run lasts about 23 s.
BENCHMARK(BM_TickerRun)
    ->Args({0, 0})
    ->Args({1280, 960})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5);

BENCHMARK_MAIN();
