/*
 * Plays short matches through the replay keeper in temporary folders and checks what is left on
 * disk. PlayASecondAndLeave builds a new engine each time, fixes the clock so that file names are
 * predictable, and leaves the match scene on the last frame. The tests then compare the folder's
 * contents, read a recording back, or replay one and compare its scenery with the one seen during
 * play.
 */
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
#include "match/ReplaySession.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "scenes/GameSceneBuilder.hpp"
#include "scenes/ReplayViewer.hpp"
#include "shell/HomeManager.hpp"
#include "shell/I18NDictionary.hpp"
#include "shell/escenarios.hpp"

namespace {

namespace fs = std::filesystem;

// EXPECT_NE does not end the function, so a missing scenery is recorded as a failure and a default
// Dressing is returned instead of following null.
shell::escenarios::Dressing SceneryOf(engine::Engine& engine) {
    const auto* scenery = engine.scenes().activeScene()->FindObjectOfType<shell::escenarios>();
    EXPECT_NE(scenery, nullptr);
    return scenery == nullptr ? shell::escenarios::Dressing{} : scenery->dressing();
}

// A second of a match through the keeper, as the game's frame loop runs one, and then the
// scene left for another; `shownDrawsBefore` draws for the picture alone are taken first, as
// earlier matches of a run would have. Returns the scenery the match was played in.
shell::escenarios::Dressing PlayASecondAndLeave(const fs::path& folder, int shownDrawsBefore = 0) {
    // These statics outlive an Engine, so a second call in the same process would otherwise start
    // from what the previous match left.
    shell::HomeManager::ResetProcessState();
    profile::ElementosDelUsuario::ResetProcessState();
    match::GameManager::instance = nullptr;
    match::GameManager::ball = nullptr;
    engine::Engine engine;
    // The tests expect the recording under this time, as 2027-01-05_18-30-07.rec.
    engine::LocalDateTime::SetClock(
        [] { return *engine::LocalDateTime::FromCivil(2027, 1, 5, 18, 30, 7); });
    shell::I18NDictionary::InitXML();
    scenes::GameSceneBuilder::Register(engine.scenes());
    engine.scenes().RegisterScene("Elsewhere", [](engine::Scene&) {});
    engine::Prefs::SetInt("primeraPartida", 1);
    // Each draw moves the effects generator one step on, so the match starts from a different
    // point of its sequence.
    for (int draw = 0; draw < shownDrawsBefore; ++draw) {
        engine.effectsRandom().Range(0, 1000);
    }
    // The keeper exists before the match scene is loaded, and after the extra draws.
    app::ReplayKeeper keeper(engine, folder);
    engine.scenes().LoadScene(scenes::GameSceneBuilder::kName);
    shell::escenarios::Dressing shown;
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 59) {
            // The scenery is read before the scene change is asked for, while the match scene is
            // still the active one.
            shown = SceneryOf(engine);
            engine.scenes().LoadScene("Elsewhere");
        }
        keeper.BeforeFrame(1.0 / 60.0);
        // Ticks are flushed from inside the frame, through the callback, between the keeper's
        // BeforeFrame and AfterFrame.
        engine.Frame(1.0 / 60.0, [&keeper] { keeper.FlushTicks(); });
        keeper.AfterFrame();
    }
    EXPECT_EQ(engine.scenes().activeSceneName(), "Elsewhere");
    return shown;
}

// A set makes the comparison independent of the order in which the directory is listed, which is
// unspecified.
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
    // Twenty older replays and the new one make 21, so day 1, the oldest, is the one left out of
    // the expected names. The notes file is no replay and has to survive.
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
    // One second is played; the bound asks for a good part of it without fixing an exact tick
    // count.
    EXPECT_GT(recording.ticks.size(), 40U);

    // A second match in the same second goes beside the first, and the oldest goes.
    PlayASecondAndLeave(folder);
    EXPECT_EQ(Names(folder).count("2026-12-02_10-00-00.rec"), 0U);
    EXPECT_EQ(Names(folder).count("2027-01-05_18-30-07_2.rec"), 1U);
    // The extra one is notes.txt, which does not count towards the replays kept.
    EXPECT_EQ(Names(folder).size(), app::ReplayKeeper::kKept + 1);
}

// A match later in a run draws its pitch and weather from a source earlier matches have moved
// on; watching it again must not draw them afresh.
TEST(ReplayKeeperTest, AKeptMatchIsWatchedInTheSceneryItWasPlayedIn) {
    const fs::path folder = fs::path(::testing::TempDir()) / "replay-keeper-scenery";
    const shell::escenarios::Dressing first = PlayASecondAndLeave(folder / "first");
    int drawsBefore = 1;
    shell::escenarios::Dressing later = PlayASecondAndLeave(folder / "later", drawsBefore);
    // A different starting point can still give the same scenery, so up to 12 earlier draws are
    // tried until it differs.
    while (later == first && drawsBefore < 12) {
        ++drawsBefore;
        // The clock is fixed, so a recording left by the last try would push the next one to a
        // name ending in _2, and the read below would open the wrong match.
        fs::remove_all(folder / "later");
        later = PlayASecondAndLeave(folder / "later", drawsBefore);
    }
    // With equal sceneries the comparison below could pass even if the replay drew its scenery
    // afresh.
    ASSERT_FALSE(later == first) << "no earlier draws changed the scenery";

    std::ifstream kept(folder / "later" / "2027-01-05_18-30-07.rec");
    const match::MatchRecording recording = match::MatchRecording::Read(kept);
    match::ReplaySession session(recording, scenes::GameSceneBuilder::Register);
    session.PlayTo(30, 30);
    const shell::escenarios::Dressing watched = SceneryOf(session.engine());
    EXPECT_EQ(watched.campo, later.campo);
    EXPECT_EQ(watched.noche, later.noche);
    EXPECT_EQ(watched.tiempo, later.tiempo);
    fs::remove_all(folder);
}

// A regular file stands where the parent folder would be, so the keeper's folder cannot be
// created. The helper's own expectations still check that the match runs and its scene is left.
TEST(ReplayKeeperTest, AFolderThatCannotBeMadeCostsTheReplayAndNothingElse) {
    const fs::path blocked = fs::path(::testing::TempDir()) / "replay-keeper-blocked";
    fs::remove_all(blocked);
    std::ofstream(blocked) << "a file where the folder would go\n";
    PlayASecondAndLeave(blocked / "replays");
    EXPECT_TRUE(fs::is_regular_file(blocked));
}

}  // namespace
