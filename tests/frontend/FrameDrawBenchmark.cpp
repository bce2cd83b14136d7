#include <SDL.h>
#include <benchmark/benchmark.h>

#include <ctime>

#include "MatchScene.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "frontend/Letterbox.hpp"
#include "frontend/OffscreenCanvas.hpp"
#include "frontend/SceneRenderer.hpp"
#include "frontend/WindowRenderer.hpp"
#include "match/GameManager.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "scenes/GameSceneBuilder.hpp"
#include "scenes/Scenes.hpp"
#include "shell/I18NDictionary.hpp"
#include "shell/escenarios.hpp"

namespace {

// One frame of a match drawn by the software renderer, as the screenshots are.
void BM_MatchFrameOffscreen(benchmark::State& state) {
    engine::Engine engine;
    MatchScene match(engine);
    frontend::OffscreenCanvas canvas(1280, 720);
    for (auto _ : state) {
        canvas.Draw(engine);
    }
}
BENCHMARK(BM_MatchFrameOffscreen)->Unit(benchmark::kMillisecond);

// The same frame shown in a window, as the game's window makes its renderer and shows a frame
// (needs a display; under xvfb-run, the virtual one). The CPU time counts every thread of the
// process, since an OpenGL on the CPU draws on threads of its own: "cores at 60 fps" is what
// showing a match costs the machine.
void BM_MatchFrameWindow(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window != nullptr ? frontend::CreateWindowRenderer(window) : nullptr;
    if (renderer == nullptr) {
        state.SkipWithError("no renderer");
    } else {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        state.SetLabel(info.name);
        engine::Engine engine;
        MatchScene match(engine);
        {
            frontend::SceneRenderer scene(renderer);
            const std::clock_t start = std::clock();
            for (auto _ : state) {
                scene.Draw(engine, frontend::Letterbox(1280, 720));
                SDL_RenderPresent(renderer);
            }
            const double cpu = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
            state.counters["cores at 60 fps"] =
                cpu * 60.0 / static_cast<double>(state.iterations());
        }
        SDL_DestroyRenderer(renderer);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_MatchFrameWindow)->Unit(benchmark::kMillisecond);

// One frame of the game's own match scene a few seconds in, its crowd on its feet, under each
// scenery: a dry day, a night, rain at night and snow.
void BM_GameFrameOffscreen(benchmark::State& state) {
    const char* sceneries[] = {"day dry", "night dry", "night rain", "day snow"};
    shell::escenarios::forced =
        *shell::escenarios::Read(sceneries[static_cast<std::size_t>(state.range(0))]);
    state.SetLabel(sceneries[static_cast<std::size_t>(state.range(0))]);
    {
        engine::Engine engine;
        profile::ElementosDelUsuario::ResetProcessState();
        match::GameManager::instance = nullptr;
        match::GameManager::ball = nullptr;
        shell::I18NDictionary::InitXML();
        scenes::GameSceneBuilder::Register(engine.scenes());
        engine.scenes().LoadScene(scenes::GameSceneBuilder::kName);
        for (int i = 0; i < 60 * 4; ++i) {
            engine.Frame(1.0 / 60.0);
        }
        frontend::OffscreenCanvas canvas(1280, 720);
        for (auto _ : state) {
            engine.Frame(1.0 / 60.0);
            canvas.Draw(engine);
        }
    }
    shell::escenarios::forced = {};
}
BENCHMARK(BM_GameFrameOffscreen)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// One frame of the home screen a few seconds in, its grass scrolling behind it.
void BM_HomeFrameOffscreen(benchmark::State& state) {
    engine::Engine engine;
    profile::ElementosDelUsuario::ResetProcessState();
    shell::I18NDictionary::InitXML();
    engine::Prefs::SetString("user_name", "Marta");
    engine::Prefs::SetInt("partidoTerminado", 1);
    engine::Prefs::SetInt("primeraPartida", 1);
    scenes::RegisterAll(engine.scenes());
    engine.scenes().LoadScene("Home");
    for (int i = 0; i < 60 * 3; ++i) {
        engine.Frame(1.0 / 60.0);
    }
    frontend::OffscreenCanvas canvas(1280, 720);
    for (auto _ : state) {
        engine.Frame(1.0 / 60.0);
        canvas.Draw(engine);
    }
}
BENCHMARK(BM_HomeFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
