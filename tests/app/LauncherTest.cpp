/*
 * Runs the launcher on a well-formed recording while the game data holds a cut-off pitch layout,
 * and checks the exit code and the error text.
 */
#include "app/Launcher.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ExitCode.hpp"
#include "engine/Application.hpp"
#include "engine/Resources.hpp"
#include "match/MatchRecording.hpp"
#include "platform/TestFolders.hpp"

namespace {

// A replay whose game cannot start (here its pitch layout is broken) ends with exit 3 and the
// reason, instead of an exception that aborts the process.
TEST(LauncherTest, AReplayWhoseDataCannotBeReadEndsWithTheReason) {
    const test_support::TempFolder folder;
    const auto& dir = folder.path();
    std::filesystem::create_directories(dir / "data");
    // The data is copied so that breaking one file leaves the source folder as it was.
    std::filesystem::copy(TOVENYX_SOURCE_DATA_DIR, dir / "data",
                          std::filesystem::copy_options::recursive);
    // Truncating replaces the copied layout with JSON that ends before its value.
    std::ofstream(dir / "data" / "pitch.json", std::ios::trunc) << "{\"pitch\": ";
    const auto recording = dir / "match.rec";
    // The version is the running application's own, so the header agrees with whichever build runs
    // the test.
    std::ofstream(recording)
        << match::MatchRecording::kMagic << '\n'
        << R"({"version":")" << engine::Application::version()
        << R"(","clock":{"gameTime":"0x0p+0",)"
        << R"("realTime":"0x0p+0","timeScale":"0x1p+0","frameCount":"0"},)"
        << R"("dailyChallenge":false,"firstScene":"Game","ints":{"primeraPartida":1},)"
        << R"("noInterstitial":true,"numPlayers":2,"seed":"1","segundaHabilidad":false,)"
        << R"("texts":{}})"
        << "\nF 0x1.1111111111111p-6 0x0p+0 0x0p+0 0x0p+0 0 0\nT 0 1 0 0 0 1\n";
    engine::Resources::SetDataDir(dir / "data");
    std::ostringstream out;
    std::ostringstream err;
    app::Options options;
    options.replay = recording.string();
    const int code = app::Launcher(out, err).Run(options);
    // The data folder is static state that outlives this test, so it is reset before the temporary
    // folder goes.
    engine::Resources::Reset();
    EXPECT_EQ(code, app::kExitFatal);
    EXPECT_NE(err.str().find("the replay of " + recording.string() + " could not go on: "),
              std::string::npos)
        << err.str();
    // The reason after the colon has to point at the broken layout too.
    EXPECT_NE(err.str().find("pitch"), std::string::npos) << err.str();
}

}  // namespace
