#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/CrashReportingSdk.hpp"
#include "platform/WorkerThreads.hpp"

namespace platform {

// Crash reporting on this desktop: once enabled, a fatal signal (SIGSEGV, SIGBUS, SIGFPE,
// SIGILL, SIGABRT) writes a report into the reports folder (normally crashes/ in the user's
// state folder) naming the signal and the game's version and holding the last lines of the log;
// then the process dies of that signal as it would have. One reporter serves the process: the
// last one enabled.
class FileCrashReportingSdk : public CrashReportingSdk {
  public:
    using LogLines = std::function<std::vector<std::string>()>;

    FileCrashReportingSdk(std::filesystem::path reportsFolder, std::string version,
                          LogLines lastLogLines);
    // The usual folder in the user's state folder, this build's version and the game's log.
    static std::shared_ptr<FileCrashReportingSdk> ForUser();

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void EnableDefaultInstance() override;

    void WaitForWorkers() { workers_.JoinAll(); }

  private:
    std::filesystem::path reportsFolder_;
    std::string version_;
    LogLines lastLogLines_;
    WorkerThreads workers_;
};

}  // namespace platform
