// The program as a user starts it: wall time from process start to the first drawn frame of
// the 3D view (first start, which installs the data files, and a later start), and, on the 3D
// tab left alone, the processor share while idle and the peak memory. Runs build-*/bin/velkaro
// beside this benchmark; needs a display (xvfb-run).
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct ChildRun {
    bool ok = false;
    double wallSeconds = 0;
    double cpuSeconds = 0; // user + system
    double peakMiB = 0;
};

std::string ProgramPath()
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velkaro").string();
}

double Seconds(const timeval &t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

// Runs the program with a data folder and further options, its output discarded, and waits;
// `watch` runs while the program does.
ChildRun RunProgram(const QString &dataFolder, std::vector<std::string> options,
                    const std::function<void(pid_t, std::chrono::steady_clock::time_point)> &watch = {})
{
    std::vector<std::string> args = {ProgramPath(), "--data-folder", dataFolder.toStdString()};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0)
        return run;
    if (watch)
        watch(pid, start);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    run.peakMiB = double(usage.ru_maxrss) / 1024; // KiB
    return run;
}

bool Fail(benchmark::State &state, const ChildRun &run)
{
    if (!run.ok)
        state.SkipWithError(("could not run " + ProgramPath() + " to the end").c_str());
    return !run.ok;
}

void BM_FirstStart(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir data;
        const ChildRun run = RunProgram(data.path(), {"--exit-after-first-frame"});
        if (Fail(state, run))
            return;
        state.SetIterationTime(run.wallSeconds);
    }
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_SecondStart(benchmark::State &state)
{
    QTemporaryDir data;
    if (Fail(state, RunProgram(data.path(), {"--exit-after-first-frame"})))
        return;
    for (auto _ : state) {
        const ChildRun run = RunProgram(data.path(), {"--exit-after-first-frame"});
        if (Fail(state, run))
            return;
        state.SetIterationTime(run.wallSeconds);
    }
}
BENCHMARK(BM_SecondStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Processor seconds (user + system) the running process has used so far.
double CpuSecondsOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    std::getline(stat, field, ')'); // pid and command name
    for (int i = 3; i <= 13 && stat >> field;)
        ++i;
    long long user = 0, system = 0;
    stat >> user >> system;
    return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

// The 3D tab left alone once the start-up messages have slid by: processor share over a quiet
// stretch, and the peak memory of the whole run.
void BM_IdleOn3DTab(benchmark::State &state)
{
    using namespace std::chrono;
    constexpr seconds QuietFrom{13}, QuietTo{18}, ExitAfter{19};
    QTemporaryDir data;
    if (Fail(state, RunProgram(data.path(), {"--exit-after-first-frame"})))
        return;
    double cpuPercent = 0, peakMiB = 0;
    for (auto _ : state) {
        ChildRun run;
        double quietCpu = 0;
        run = RunProgram(data.path(), {"--exit-after", std::to_string(ExitAfter.count())},
                         [&](pid_t pid, steady_clock::time_point start) {
                             std::this_thread::sleep_until(start + QuietFrom);
                             quietCpu = -CpuSecondsOf(pid);
                             std::this_thread::sleep_until(start + QuietTo);
                             quietCpu += CpuSecondsOf(pid);
                         });
        if (Fail(state, run))
            return;
        cpuPercent = 100 * quietCpu / double((QuietTo - QuietFrom).count());
        peakMiB = run.peakMiB;
        state.SetIterationTime(run.wallSeconds);
    }
    state.counters["IdleCpuPercent"] = cpuPercent;
    state.counters["PeakMiB"] = peakMiB;
}
// Three runs of 19 s whatever --benchmark_repetitions says, so the whole benchmark stays short.
BENCHMARK(BM_IdleOn3DTab)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3);

} // namespace

BENCHMARK_MAIN();
