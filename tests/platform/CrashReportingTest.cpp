/*
 * Checks that a fatal signal leaves a report on disk and that a report folder which cannot be
 * created is announced as unavailable. The order matters: the dependency check prepares the
 * folder, WaitForWorkers makes its result readable, and only then does EnableDefaultInstance arm
 * the reporting.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "platform/FileCrashReportingSdk.hpp"
#include "platform/TestFolders.hpp"

namespace {

using platform::DependencyStatus;
using platform::FileCrashReportingSdk;
using test_support::ReadText;
using test_support::TempFolder;

// A missing folder gives an empty list, since directory_iterator would throw on it.
std::vector<std::filesystem::path> Reports(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> reports;
    if (std::filesystem::exists(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            reports.push_back(entry.path());
        }
    }
    return reports;
}

TEST(CrashReportingDeathTest, AFatalSignalLeavesAReportAndStillKillsTheProcess) {
    // The fast style forks and runs the statement at once, so the child shares this case's folder
    // and SDK; rerunning the whole test in the child would create another folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    struct Case {
        int signal;
        const char* name;
    };
    for (const Case c :
         {Case{SIGABRT, "SIGABRT"}, Case{SIGSEGV, "SIGSEGV"}, Case{SIGFPE, "SIGFPE"}}) {
        TempFolder state;
        const auto folder = state.path() / "crashes";
        FileCrashReportingSdk sdk(folder, "9.8.7", [] {
            return std::vector<std::string>{"Loading Home", "last words"};
        });
        DependencyStatus status = DependencyStatus::UnavailableOther;
        sdk.CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
        sdk.WaitForWorkers();
        ASSERT_EQ(status, DependencyStatus::Available);

        // Enabling happens inside the statement, so only the child process is armed and killed,
        // and the parent survives to read the report.
        EXPECT_EXIT(
            {
                sdk.EnableDefaultInstance();
                std::raise(c.signal);
            },
            testing::KilledBySignal(c.signal), "");

        const auto reports = Reports(folder);
        ASSERT_EQ(reports.size(), 1U) << c.name;
        const std::string report = ReadText(reports.front());
        EXPECT_NE(report.find(std::string("signal: ") + c.name), std::string::npos) << report;
        EXPECT_NE(report.find("version: 9.8.7"), std::string::npos) << report;
        EXPECT_NE(report.find("Loading Home\nlast words\n"), std::string::npos) << report;
    }
}

TEST(CrashReportingTest, AFolderThatCannotBeMadeIsReportedUnavailable) {
    TempFolder state;
    // A regular file takes the place of the parent folder, so creating a folder below it must
    // fail.
    const auto blocker = state.Write("crashes", "a file where the folder should be");
    FileCrashReportingSdk sdk(blocker / "inner", "1", {});
    // Starts as the opposite of the expected result, so the check passes only if the callback has
    // run.
    DependencyStatus status = DependencyStatus::Available;
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
    sdk.WaitForWorkers();
    EXPECT_EQ(status, DependencyStatus::UnavailableMissing);
}

}  // namespace
