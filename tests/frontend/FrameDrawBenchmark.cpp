#include <SDL.h>
#include <benchmark/benchmark.h>

#include "MatchScene.hpp"
#include "engine/Engine.hpp"
#include "frontend/Letterbox.hpp"
#include "frontend/OffscreenCanvas.hpp"
#include "frontend/SceneRenderer.hpp"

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

// The same frame in a window, through the renderer the window would pick (needs a display).
void BM_MatchFrameWindow(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer == nullptr) {
        state.SkipWithError("no accelerated renderer");
    } else {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        state.SetLabel(info.name);
        engine::Engine engine;
        MatchScene match(engine);
        {
            frontend::SceneRenderer scene(renderer);
            for (auto _ : state) {
                scene.Draw(engine, frontend::Letterbox(1280, 720));
                SDL_RenderFlush(renderer);
            }
        }
        SDL_DestroyRenderer(renderer);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_MatchFrameWindow)->Unit(benchmark::kMillisecond);

}  // namespace
