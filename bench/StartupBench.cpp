// Start-up time of the programs, each run as a whole process from its start until its main
// window has painted its first frame: the programs end themselves there when
// QUORVIN_EXIT_AFTER_FIRST_FRAME is set. They run under Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise. After the benchmarks, the median of every program is compared
// with the first program's (the baseline), and with that of the program's own yardstick,
// "plain_<name>" (a plain Qt form of the same controls), and the ratios are printed. The
// programs are run in turns before the benchmarks report them.
//
// The programs come from STARTUP_PROGRAMS, "name=path|name=path|...", set by the build.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Program
{
    std::string name;
    std::string path;
    std::vector<double> seconds;    // wall time, one entry per measured run
    std::vector<double> cpuSeconds; // the program's own processor time (user and system)
};

struct Run
{
    double seconds = -1; // negative: the program could not be run to its first frame
    double cpuSeconds = 0;
};

std::vector<Program> programsFromBuild()
{
    std::vector<Program> programs;
    std::string_view list = STARTUP_PROGRAMS;
    while (!list.empty()) {
        const std::size_t end = std::min(list.find('|'), list.size());
        const std::string_view entry = list.substr(0, end);
        const std::size_t equals = entry.find('=');
        if (equals != std::string_view::npos)
            programs.push_back({std::string(entry.substr(0, equals)),
                std::string(entry.substr(equals + 1)), {}, {}});
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return programs;
}

// Runs the program to its first painted frame: its wall time and processor time in seconds.
// The wall time is negative when it could not be started, failed, or took longer than a minute.
Run runOnce(const std::string& path)
{
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv, environ) != 0)
        return {};
    // Block in the wait, so that the harness takes no processor time from the program it
    // measures; an alarm interrupts the wait of a program that never paints.
    int status = 0;
    rusage usage{};
    alarm(60);
    const pid_t done = wait4(child, &status, 0, &usage);
    alarm(0);
    if (done != child) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return {};
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    const auto toSeconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return {elapsed.count(), toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime)};
}

// Reports the runs measured beforehand, one per iteration.
void startUp(benchmark::State& state, const Program* program)
{
    if (program->seconds.size() != std::size_t(state.max_iterations)) {
        state.SkipWithError(("cannot run " + program->path).c_str());
        for (auto _ : state) { }
        return;
    }
    std::size_t run = 0;
    for (auto _ : state)
        state.SetIterationTime(program->seconds[run++]);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    struct sigaction onAlarm = {};
    onAlarm.sa_handler = [](int) {}; // only interrupts the wait; no SA_RESTART
    sigaction(SIGALRM, &onAlarm, nullptr);
    setenv("QUORVIN_EXIT_AFTER_FIRST_FRAME", "1", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    // The programs take turns, round after round, so that a busy spell of the machine falls on
    // all of them alike; the benchmarks then report the runs.
    static constexpr int Rounds = 20;
    std::vector<Program> programs = programsFromBuild();
    for (Program& program : programs)
        runOnce(program.path); // warm the file cache; not measured
    for (int round = 0; round < Rounds; ++round) {
        for (Program& program : programs) {
            const Run run = runOnce(program.path);
            if (run.seconds < 0)
                continue;
            program.seconds.push_back(run.seconds);
            program.cpuSeconds.push_back(run.cpuSeconds);
        }
    }
    for (const Program& program : programs) {
        benchmark::RegisterBenchmark(("StartUp/" + program.name).c_str(), startUp, &program)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(Rounds);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (programs.empty() || programs.front().seconds.empty())
        return 1;
    // The wall time is what the user waits for; the processor time, which other processes on a
    // busy machine disturb less, is shown beside it.
    const double baseline = median(programs.front().seconds);
    const double cpuBaseline = median(programs.front().cpuSeconds);
    std::printf("\nMedian start-up to the first painted frame (%s is the baseline):\n",
        programs.front().name.c_str());
    for (const Program& program : programs) {
        if (program.seconds.empty())
            continue;
        const double wall = median(program.seconds);
        const double cpu = median(program.cpuSeconds);
        std::printf("  %-16s wall %7.1f ms  ratio %.2f   processor %7.1f ms  ratio %.2f",
            program.name.c_str(), wall * 1000, wall / baseline, cpu * 1000, cpu / cpuBaseline);
        const auto plain = std::find_if(programs.begin(), programs.end(),
            [&](const Program& other) { return other.name == "plain_" + program.name; });
        if (plain != programs.end() && !plain->seconds.empty()) {
            std::printf("   beside %s: wall %.2f, processor %.2f", plain->name.c_str(),
                wall / median(plain->seconds), cpu / median(plain->cpuSeconds));
        }
        std::printf("\n");
    }
    return 0;
}
