#pragma once

// Programs run as whole processes, for the benchmarks that time them from start to end.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <fcntl.h>

extern char** environ;

namespace bench {

struct Measure
{
    double seconds = -1;
    double peakMegabytes = 0;
    double cpuSeconds = 0; // user and system time of all its threads
};

// Runs the program (a path, or a name looked up on the PATH) to its end, its standard output into
// `output` (or /dev/null) and its errors into /dev/null: wall time and peak resident memory; a
// negative time when it fails to end with `expectedStatus`. Its processor time too, which other
// work on a shared machine changes less than the wall time.
// The file system is flushed first, so that no run pays for the writes of the one before it.
// A spawned child's peak starts out at the spawning process's own peak (the child runs in its
// memory until it starts the program), so the benchmark process should keep small.
inline Measure runProcess(const std::vector<std::string>& arguments, int expectedStatus = 0,
    const std::filesystem::path& output = {})
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = output.empty() ? "/dev/null" : output.string();
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ::sync();
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    Measure measure;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)
            && WEXITSTATUS(status) == expectedStatus) {
            measure.seconds
                = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            measure.peakMegabytes = double(usage.ru_maxrss) / 1024.0;
            const auto seconds
                = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
            measure.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return measure;
}

// The folder the benchmark works in: the one that the environment variable `variable` names, or
// else "<name>-<process id>" under the system's temporary folder. It is made when missing.
inline std::filesystem::path makeWorkFolder(const char* variable, const std::string& name)
{
    const char* chosen = std::getenv(variable);
    std::filesystem::path path = chosen
        ? std::filesystem::path(chosen)
        : std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
}

} // namespace bench
