#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "scenes/Scenes.hpp"
#include "shell/HomeManager.hpp"
#include "shell/I18NDictionary.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void FreshProcess() {
    shell::HomeManager::ResetProcessState();
    profile::ElementosDelUsuario::ResetProcessState();
}

engine::Button& ButtonOf(engine::Engine& engine, const std::string& name) {
    return *engine.scenes().activeScene()->Find(name)->GetComponent<engine::Button>();
}

// Frames of 1/60 s, as the headless runner plays them, until the scene is the active one and
// has had its first frame.
void PlayUntil(engine::Engine& engine, const std::string& scene) {
    while (engine.scenes().activeSceneName() != scene) {
        engine.Frame(kFrame);
    }
    engine.Frame(kFrame);
}

// A first start from an empty profile, the way a player goes: the start-up screen with its
// second of waiting (sixty frames of virtual time), the registration with a name and a kit, and
// the home screen's first frame. One iteration is one such start.
void BM_FirstStartToHome(benchmark::State& state) {
    {
        const engine::Engine startUp;
        shell::I18NDictionary::InitXML();
    }
    for (auto _ : state) {
        engine::Engine engine;
        FreshProcess();
        scenes::RegisterAll(engine.scenes());
        engine.scenes().LoadScene(scenes::FirstScene());
        PlayUntil(engine, "Register");
        engine.scenes().activeScene()->Find("input")->GetComponent<engine::InputField>()->SetText(
            "Ana");
        ButtonOf(engine, "CambiarEquipacionBoton6").Press();
        ButtonOf(engine, "GoHome").Press();
        PlayUntil(engine, "Home");
        benchmark::DoNotOptimize(engine::Prefs::GetInt("cash"));
    }
}
BENCHMARK(BM_FirstStartToHome)->Unit(benchmark::kMillisecond);

// One change of scene: the frame that swaps the scene in and the new scene's first frame, in
// which its screens start. Argument: the scene, by its index in kScenes.
const char* const kScenes[] = {"Loading", "Register", "Home", "Game"};

void BM_SceneChange(benchmark::State& state) {
    const char* target = kScenes[state.range(0)];
    engine::Engine engine;
    FreshProcess();
    shell::I18NDictionary::InitXML();
    engine::Prefs::SetString("user_name", "Ana");
    engine::Prefs::SetInt("partidoTerminado", 1);
    scenes::RegisterAll(engine.scenes());
    engine.scenes().LoadScene("Sample");
    engine.Frame(kFrame);
    for (auto _ : state) {
        engine.scenes().LoadScene(target);
        engine.Frame(kFrame);
        engine.Frame(kFrame);
        state.PauseTiming();
        engine.scenes().LoadScene("Sample");
        engine.Frame(kFrame);
        state.ResumeTiming();
    }
    state.SetLabel(target);
}
BENCHMARK(BM_SceneChange)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
