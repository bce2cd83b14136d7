/*
 * Plays one match from start to end in a plain loop and returns its score, tick count and
 * checksum. The engine is kept between matches, so each call first seeds it, clears the static
 * state and writes the preferences, and only then loads the scene. From there a single lambda runs
 * every frame, which also feeds the tick listener when there is one.
 */
#include "app/HeadlessMatch.hpp"

#include <optional>
#include <stdexcept>

#include "bots/Autopilot.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "match/GameManager.hpp"
#include "match/MatchSimulation.hpp"
#include "match/MatchTickLog.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/PrefsKeys.hpp"
#include "scenes/GameSceneBuilder.hpp"
#include "shell/HomeManager.hpp"
#include "shell/I18NDictionary.hpp"

namespace app {

HeadlessMatch::HeadlessMatch() {
    shell::I18NDictionary::InitXML();
    scenes::GameSceneBuilder::Register(engine_.scenes());
}

HeadlessMatch::Result HeadlessMatch::Play(int players, int division, std::uint64_t seed,
                                          const Snapshot* snapshot, const TickListener& onTick) {
    engine::Engine& engine = engine_;
    // Seeded before anything else, so that random numbers drawn while the scene loads also come
    // from the given seed.
    engine.random().Seed(seed);
    // Only a match that is photographed needs its picture kept up to date.
    engine.watched = snapshot != nullptr;
    shell::HomeManager::ResetProcessState();
    profile::ElementosDelUsuario::ResetProcessState();
    // Cleared so that the check after loading cannot be satisfied by the manager of the previous
    // match.
    match::GameManager::instance = nullptr;
    match::GameManager::ball = nullptr;
    // Set after the resets, so that none of them can overwrite it.
    shell::HomeManager::NumPlayers = players;
    // A profile that has played before (no tutorial) in the division asked for.
    engine::Prefs::SetInt("primeraPartida", 1);
    engine::Prefs::SetInt(profile::PrefsKeys::kUserDivision, division);
    engine::Prefs::SetInt(profile::PrefsKeys::kUserDivisionMax, division);
    // A rival of the user's own division, as the rival search would find one.
    engine::Prefs::SetInt(profile::PrefsKeys::kRivalDivision, division);

    // Stays empty without a listener, and the frame lambda then skips both Watch and Flush.
    std::optional<match::MatchTickLog> ticks;
    if (onTick) {
        ticks.emplace(
            [&onTick](const match::MatchRecording::Tick& t) { onTick(t.tick, t.checksum); });
    }
    // Watch comes before the engine's frame so that its ticks are observed; Flush runs inside the
    // frame, as the function handed to it.
    const auto frame = [&](double seconds) {
        if (ticks) {
            ticks->Watch(engine);
        }
        engine.Frame(seconds, [&ticks] {
            if (ticks) {
                ticks->Flush();
            }
        });
    };
    engine.scenes().LoadScene(scenes::GameSceneBuilder::kName);
    // LoadScene only asks for the scene; this frame of no length brings it in, so the active scene
    // and the manager are looked up after it.
    frame(0.0);
    engine::Scene* scene = engine.scenes().activeScene();
    match::GameManager* manager = match::GameManager::instance;
    match::MatchSimulation* host = scene == nullptr ? nullptr : match::MatchSimulation::Of(*scene);
    if (manager == nullptr || host == nullptr) {
        throw std::runtime_error("the \"Game\" scene did not start");
    }
    match::Autopilot::Attach(*scene);
    // Each frame lasts exactly the simulation's own tick length.
    const double tick = host->simulation().TickLength().ToDouble();
    for (int done = 0; done < kMaxFrames && !manager->gameEnded; ++done) {
        frame(tick);
        // Frames are counted from 1 and the loading frame is left out: a snapshot for frame 1 is
        // taken when done is 0. A number of 0, or one past the last frame of the match, takes no
        // picture.
        if (snapshot != nullptr && done + 1 == snapshot->frame) {
            snapshot->take(engine);
        }
    }
    // Tests the flag rather than the count, so a match that ends on the very last permitted frame
    // still counts as finished.
    if (!manager->gameEnded) {
        throw std::runtime_error("a match did not end within " + std::to_string(kMaxFrames) +
                                 " frames");
    }
    return {manager->goalsLeft, manager->goalsRight, host->simulation().TickNumber(),
            host->simulation().Checksum()};
}

}  // namespace app
