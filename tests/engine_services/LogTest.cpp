/*
 * Sends lines through the log's static functions and reads them back from the lines kept in
 * memory, and in the first test from the file as well. The log is state shared by the whole
 * process, so each test calls Log::Init with its own target and then asks for the newest lines.
 * The last two tests use targets that fail at different moments, one when it is opened and one
 * when a line is flushed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TempDir.hpp"
#include "engine/Log.hpp"

namespace {

using engine::Log;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

TEST(LogTest, LinesGoToTheFileAndTheLastOnesCanBeReadBack) {
    TempDir dir;
    Log::Info("before the log is set up");
    const auto file = dir.path() / "state" / "tovenyx.log";
    // The test does not make the state folder itself, so the check of the written file also needs
    // Init to have made it.
    Log::Init({.file = file, .writeStderr = false, .keptLines = 3});
    EXPECT_EQ(Log::file(), file);
    Log::Info("Can't load file");
    Log::Warning("Trying to load: XMLTranslations/English");
    Log::Error("Can't load translation XML file english");

    const auto last = Log::LastLines(2);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_THAT(last[0], HasSubstr("[warning] Trying to load: XMLTranslations/English"));
    EXPECT_THAT(last[1], EndsWith("[error] Can't load translation XML file english"));
    // Only keptLines are kept; asking for more gives what there is, oldest first.
    const auto all = Log::LastLines(10);
    // Three lines were logged after Init and three are kept, so the line from before it has been
    // pushed out.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_THAT(all[0], EndsWith("[info] Can't load file"));
    EXPECT_TRUE(Log::LastLines(0).empty());

    std::ifstream in{file};
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_THAT(written.str(), HasSubstr("[info] Can't load file\n"));
    EXPECT_THAT(written.str(), HasSubstr("[error] Can't load translation XML file english\n"));
}

TEST(LogTest, LinesFromBeforeSetUpAreKept) {
    TempDir dir;
    Log::Info("starting");
    Log::Init({.file = dir.path() / "tovenyx.log", .writeStderr = false});
    Log::Info("started");
    const auto last = Log::LastLines(2);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_THAT(last[0], EndsWith("starting"));
    EXPECT_THAT(last[1], EndsWith("started"));
}

TEST(LogTest, AFileThatCannotBeWrittenIsReportedAndLeftOut) {
    TempDir dir;
    // A folder at the log's path cannot be opened for writing even by root, whom file permissions
    // would not stop.
    std::filesystem::create_directories(dir.path() / "taken");
    Log::Init({.file = dir.path() / "taken", .writeStderr = false});
    EXPECT_TRUE(Log::file().empty());
    Log::Info("still logging");
    EXPECT_THAT(Log::LastLines(2), ElementsAre(HasSubstr("Cannot write the log file " +
                                                         (dir.path() / "taken").string()),
                                               EndsWith("still logging")));
}

TEST(LogTest, AFileThatStopsTakingLinesIsSaidOnceAndNotOnStandardError) {
    // /dev/full opens normally but fails each write with "No space left on device", so the fault
    // shows at the first flush and not in Init.
    Log::Init({.file = "/dev/full", .writeStderr = false});
    ::testing::internal::CaptureStderr();
    Log::Info("first");
    Log::Info("second");
    Log::Info("third");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(Log::LastLines(4),
                ElementsAre(EndsWith("first"),
                            HasSubstr("The log file /dev/full cannot be written (Failed flush to "
                                      "file /dev/full: No space left on device)"),
                            EndsWith("second"), EndsWith("third")));
}

}  // namespace
