// One tick of the update cycle on the 3D tab, with a clock that moves one second per tick.
#include "bench/ShellBench.h"
#include "shell/Clock.h"
#include "shell/TForm1.h"

#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

void BM_Tick(benchmark::State &state)
{
    BenchApp(true);
    QTemporaryDir data;
    const QDateTime start(QDate(2025, 12, 25), QTime(17, 47, 3), Qt::UTC);
    auto clock = std::make_shared<TSettableClock>(start);
    TFormOptions options;
    options.DataFolder = data.path();
    options.Clock = clock;
    options.Voice = std::make_shared<TMuteVoice>();
    options.Sound = std::make_shared<TMutePlayer>();
    TForm1 form(options);
    form.FormActivate();
    form.Tick();
    qint64 second = 1;
    for (auto _ : state) {
        clock->Set(start.addSecs(second++));
        form.Tick();
    }
    form.TickTimer->stop();
}

} // namespace

BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
