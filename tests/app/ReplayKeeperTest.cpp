#include "app/ReplayKeeper.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/Engine.hpp"
#include "engine/LocalDateTime.hpp"
#include "engine/Prefs.hpp"
#include "match/GameManager.hpp"
#include "match/MatchRecording.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "scenes/GameSceneBuilder.hpp"
#include "scenes/ReplayViewer.hpp"
#include "shell/HomeManager.hpp"
#include "shell/I18NDictionary.hpp"

namespace {

namespace fs = std::filesystem;

// A second of a match through the keeper, as the game's frame loop runs one, and then the
// scene left for another.
void PlayASecondAndLeave(const fs::path& folder) {
    shell::HomeManager::ResetProcessState();
    profile::ElementosDelUsuario::ResetProcessState();
    match::GameManager::instance = nullptr;
    match::GameManager::ball = nullptr;
    engine::Engine engine;
    engine::LocalDateTime::SetClock(
        [] { return *engine::LocalDateTime::FromCivil(2027, 1, 5, 18, 30, 7); });
    shell::I18NDictionary::InitXML();
    scenes::GameSceneBuilder::Register(engine.scenes());
    engine.scenes().RegisterScene("Elsewhere", [](engine::Scene&) {});
    engine::Prefs::SetInt("primeraPartida", 1);
    app::ReplayKeeper keeper(engine, folder);
    engine.scenes().LoadScene(scenes::GameSceneBuilder::kName);
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 59) {
            engine.scenes().LoadScene("Elsewhere");
        }
        keeper.BeforeFrame(1.0 / 60.0);
        engine.Frame(1.0 / 60.0, [&keeper] { keeper.FlushTicks(); });
        keeper.AfterFrame();
    }
    EXPECT_EQ(engine.scenes().activeSceneName(), "Elsewhere");
}

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(ReplayKeeperTest, AMatchLeftIsKeptAndOnlyTheNewestTwentyStay) {
    const fs::path folder = fs::path(::testing::TempDir()) / "replay-keeper";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::set<std::string> expected = {"notes.txt"};
    std::ofstream(folder / "notes.txt") << "not a replay\n";
    for (int day = 1; day <= 20; ++day) {
        char name[48];
        std::snprintf(name, sizeof name, "2026-12-%02d_10-00-00.rec", day);
        std::ofstream(folder / name) << "an older match\n";
        if (day > 1) {
            expected.insert(name);
        }
    }
    PlayASecondAndLeave(folder);
    expected.insert("2027-01-05_18-30-07.rec");
    EXPECT_EQ(Names(folder), expected);
    EXPECT_EQ(scenes::ReplayViewer::lastMatch, (folder / "2027-01-05_18-30-07.rec").string());
    std::ifstream kept(folder / "2027-01-05_18-30-07.rec");
    const match::MatchRecording recording = match::MatchRecording::Read(kept);
    EXPECT_EQ(recording.firstScene, scenes::GameSceneBuilder::kName);
    EXPECT_TRUE(recording.firstSceneIn);
    EXPECT_GT(recording.ticks.size(), 40U);

    // A second match in the same second goes beside the first, and the oldest goes.
    PlayASecondAndLeave(folder);
    EXPECT_EQ(Names(folder).count("2026-12-02_10-00-00.rec"), 0U);
    EXPECT_EQ(Names(folder).count("2027-01-05_18-30-07_2.rec"), 1U);
    EXPECT_EQ(Names(folder).size(), app::ReplayKeeper::kKept + 1);
}

TEST(ReplayKeeperTest, AFolderThatCannotBeMadeCostsTheReplayAndNothingElse) {
    const fs::path blocked = fs::path(::testing::TempDir()) / "replay-keeper-blocked";
    fs::remove_all(blocked);
    std::ofstream(blocked) << "a file where the folder would go\n";
    PlayASecondAndLeave(blocked / "replays");
    EXPECT_TRUE(fs::is_regular_file(blocked));
}

}  // namespace
