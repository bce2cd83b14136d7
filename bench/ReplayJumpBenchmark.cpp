/*
 * Records one whole match in memory, then times how fast a replay session can land one second
 * before the end of it. The match is played once, before the timed loop, by a plain script that
 * steers the user's player through the engine's input. Its text is read back into a recording that
 * the session replays in every iteration. The game's static state is reset first, since it
 * outlives any one engine.
 */
#include <benchmark/benchmark.h>

#include <sstream>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "match/BallMovement.hpp"
#include "match/GameManager.hpp"
#include "match/MatchRecorder.hpp"
#include "match/MatchRecording.hpp"
#include "match/PlayerMovement.hpp"
#include "match/ReplaySession.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "scenes/GameSceneBuilder.hpp"
#include "shell/HomeManager.hpp"
#include "shell/I18NDictionary.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A whole 4-a-side match as a window records it: 60 frames a second, the user running at the
// ball and shooting every two seconds, to its final whistle.
match::MatchRecording RecordFourASideMatch() {
    std::ostringstream out;
    {
        engine::Engine engine;
        shell::HomeManager::ResetProcessState();
        profile::ElementosDelUsuario::ResetProcessState();
        // The loop below tests both pointers before it uses them. One left over from an earlier
        // match in the same process would pass that test.
        match::GameManager::instance = nullptr;
        match::GameManager::ball = nullptr;
        shell::HomeManager::NumPlayers = 4;
        shell::I18NDictionary::InitXML();
        scenes::GameSceneBuilder::Register(engine.scenes());
        engine::Prefs::SetInt("primeraPartida", 1);
        match::MatchRecorder recorder(engine, out);
        recorder.Begin(scenes::GameSceneBuilder::kName, 7);
        engine.scenes().LoadScene(scenes::GameSceneBuilder::kName);
        // The cap is 24000 frames, or 400 virtual seconds, so the loop ends even if the whistle
        // never comes.
        for (int frame = 0; frame < 60 * 400; ++frame) {
            const match::GameManager* manager = match::GameManager::instance;
            if (manager != nullptr && manager->gameEnded) {
                break;
            }
            engine::Scene* scene = engine.scenes().activeScene();
            auto* player =
                scene != nullptr ? scene->FindObjectOfType<match::PlayerMovement>(true) : nullptr;
            if (player != nullptr && match::GameManager::ball != nullptr) {
                // A unit vector toward the ball keeps both axes within -1 and 1: a ball 3 to the
                // right and 4 up gives about 0.6 and 0.8.
                const sim::FixedVec2 to = (match::GameManager::ball->Transform().Position() -
                                           player->Transform().Position())
                                              .Normalized();
                engine.input().SetAxis("Horizontal", to.x.ToFloat());
                engine.input().SetAxis("Vertical", to.y.ToFloat());
            }
            // Two fingers are down for frames 0 to 3, 120 to 123 and so on, and lifted in between,
            // so each press is a new one.
            engine.input().SetTouchCount(frame % 120 < 4 ? 2 : 0);
            // Takes the place of a direct engine.Frame call, so the input for a frame has to be
            // set before it.
            recorder.Frame(kFrame);
        }
    }
    // Read only after the block has destroyed the recorder and the engine, so nothing more can be
    // written to the stream.
    std::istringstream in(out.str());
    return match::MatchRecording::Read(in);
}

// The viewer's jump to the last second of a whole 4-a-side match: the recording played again
// from its start, unseen but for that last second.
void BM_ReplayJumpToTheLastSecond(benchmark::State& state) {
    engine::Log::Options log;
    log.writeFile = false;
    log.writeStderr = false;
    engine::Log::Init(log);
    const match::MatchRecording recording = RecordFourASideMatch();
    match::ReplaySession session(recording, scenes::GameSceneBuilder::Register);
    const std::size_t last = recording.frames.size();
    // Needs at least 60 recorded frames, because the subtraction is unsigned. With 9000 frames the
    // target is 8940.
    const std::size_t target = last - 60;
    for (auto _ : state) {
        // Going to the end first makes the next call a jump backwards each time. Without it, the
        // session would already stand at the target from the second iteration on. Both calls are
        // timed.
        session.PlayTo(last, 0);
        session.PlayTo(target, 60);
        benchmark::DoNotOptimize(session.tickNow().replayed);
    }
    state.counters["frames"] = static_cast<double>(target);
    state.counters["ticks"] = static_cast<double>(recording.ticks.size());
    state.counters["identical"] = session.result().identical ? 1.0 : 0.0;
}
BENCHMARK(BM_ReplayJumpToTheLastSecond)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
