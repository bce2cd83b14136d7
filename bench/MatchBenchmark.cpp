#include <benchmark/benchmark.h>

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "match/GameManager.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "scenes/GameSceneBuilder.hpp"
#include "shell/HomeManager.hpp"
#include "shell/I18NDictionary.hpp"

namespace {

// A whole headless match, two a side, with the user idle: from loading the "Game" scene to the
// end at the clock (the computer players do not decide yet, so nobody scores), in frames of
// 1/60 s as the headless runner plays them. One iteration is one match.
void BM_IdleMatchTwoASide(benchmark::State& state) {
    {
        // The tables outlive the engine that read the language.
        const engine::Engine startUp;
        shell::I18NDictionary::InitXML();
    }
    long frames = 0;
    for (auto _ : state) {
        engine::Engine engine;
        shell::HomeManager::ResetProcessState();
        profile::ElementosDelUsuario::ResetProcessState();
        engine::Prefs::SetInt("primeraPartida", 1);
        scenes::GameSceneBuilder::Register(engine.scenes());
        engine.scenes().LoadScene(scenes::GameSceneBuilder::kName);
        engine.Frame(0.0);
        const match::GameManager* manager = match::GameManager::instance;
        while (!manager->gameEnded) {
            engine.Frame(1.0 / 60.0);
            ++frames;
        }
        benchmark::DoNotOptimize(manager->secondsElapsed);
    }
    state.counters["frames/match"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IdleMatchTwoASide)->Unit(benchmark::kMillisecond);

}  // namespace
