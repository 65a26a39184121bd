// The program's memory as a user leaves it: the proportional set size (smaps_rollup) 30 s
// after the start, at the default size on the 3D tab, for a first start (the place dialog
// open) and a later one. Runs bin/velkaro beside this benchmark without network; needs a
// display (xvfb-run). Each repetition takes 30 s.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

namespace {

constexpr std::chrono::seconds MeasuredAt{30};

QString ProgramPath()
{
    return QString::fromStdString(
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velkaro").string());
}

double PssMiB(qint64 pid)
{
    QFile rollup(QString("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return NAN;
    for (QByteArray line; !(line = rollup.readLine()).isEmpty();)
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').first().toDouble() / 1024; // kB
    return NAN;
}

// Starts the program on a data folder inside `home`, which is its own home too.
bool Start(QProcess &program, const QTemporaryDir &home, const QStringList &options = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    env.insert("XDG_CACHE_HOME", home.filePath(".cache"));
    env.insert("XDG_DATA_HOME", home.filePath(".local/share"));
    for (const char *base : {"VELKARO_FORECAST_ENDPOINT", "VELKARO_ENCYCLOPEDIA_BASE",
                             "VELKARO_WEATHER_MAP_BASE", "VELKARO_REVERSE_GEOCODING_BASE"})
        env.insert(base, "http://127.0.0.1:9/"); // refused at once
    program.setProcessEnvironment(env);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    program.start(ProgramPath(), QStringList{"--data-folder", home.filePath("data")} + options);
    return program.waitForStarted();
}

// A start that installs the data files and closes again, so that the next one is a later start.
bool FirstStartBefore(const QTemporaryDir &home)
{
    QProcess program;
    return Start(program, home, {"--exit-after", "3"}) && program.waitForFinished(60000) &&
           program.exitCode() == 0;
}

// PSS of a run at MeasuredAt; NaN when the program did not last so long.
double PssOfRun(const QTemporaryDir &home)
{
    QProcess program;
    if (!Start(program, home))
        return NAN;
    std::this_thread::sleep_for(MeasuredAt);
    const double pss = program.state() == QProcess::Running ? PssMiB(program.processId()) : NAN;
    program.kill();
    program.waitForFinished();
    return pss;
}

void Report(benchmark::State &state, double pss)
{
    if (std::isnan(pss))
        state.SkipWithError(("could not run " + ProgramPath().toStdString()).c_str());
    state.SetIterationTime(double(MeasuredAt.count()));
    state.counters["PssMiB"] = pss;
}

void BM_PssFirstStart(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir home;
        Report(state, PssOfRun(home));
    }
}
BENCHMARK(BM_PssFirstStart)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1)->Repetitions(3);

void BM_PssLaterStart(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir home;
        Report(state, FirstStartBefore(home) ? PssOfRun(home) : NAN);
    }
}
BENCHMARK(BM_PssLaterStart)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1)->Repetitions(3);

} // namespace

BENCHMARK_MAIN();
