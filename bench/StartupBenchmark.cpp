#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The CPU time, user and system, that one run of the game takes from its start to its exit:
// what a player waits for before the first frame, counted as the process's own time so that a
// busy machine changes it little.
double RunSeconds(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        throw std::runtime_error(arguments[0] + " did not end well");
    }
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// `tovenyx --headless` with a script of one `quit`, on a profile made by an earlier run: the
// start-up to the first frame of the first scene. Reported as the CPU time of the game's process.
void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("tovenyx-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(work);
    // The game keeps its log, settings and cache in the work folder, not the user's: no setting
    // of theirs sends a run to a web service.
    for (const char* folder : {"XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        setenv(folder, (work / folder).c_str(), 1);
    }
    std::ofstream(work / "quit.txt") << "quit\n";
    const std::vector<std::string> run{TOVENYX_EXECUTABLE, "--headless",
                                       "--profile-dir",    (work / "profile").string(),
                                       "--script",         (work / "quit.txt").string()};
    RunSeconds(run);
    for (auto _ : state) {
        state.SetIterationTime(RunSeconds(run));
    }
    std::filesystem::remove_all(work);
}
BENCHMARK(BM_HeadlessStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
