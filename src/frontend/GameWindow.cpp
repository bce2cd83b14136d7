/*
 * Runs the game in an SDL window: each frame takes in events, passes input on, advances the game
 * while drawing it, presents the picture and waits out the rest of the frame time. Run drives this
 * from the real clock with the player's input, while PlayFrame takes its time step from the caller
 * and leaves input out. Both go through PumpEvents, which tells whether to go on, and then
 * ShowFrame. Fullscreen changes from keys or settings meet in FollowSettings.
 */
#include "frontend/GameWindow.hpp"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/ControlSettings.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "frontend/InputRouter.hpp"
#include "frontend/Letterbox.hpp"
#include "frontend/MixerAudioDevice.hpp"
#include "frontend/SceneRenderer.hpp"
#include "frontend/SdlError.hpp"
#include "frontend/WindowRenderer.hpp"

namespace frontend {

namespace {

// A long stall (a dragged window, a debugger) must not become one giant step of the game.
constexpr double kLongestFrame = 0.25;

}  // namespace

GameWindow::GameWindow(engine::Engine& engine, const WindowOptions& options)
    : engine_(engine), frame_(options.frame) {
    // With no frame function given, the engine's own Frame is wrapped, so the rest of the class
    // can call frame_ without checking it.
    if (!frame_) {
        frame_ = [this](double delta, const std::function<void()>& draw) {
            engine_.Frame(delta, draw);
        };
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow("Tovenyx", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(engine::Canvas::kWidth),
                               static_cast<int>(engine::Canvas::kHeight), flags);
    if (window_ == nullptr) {
        throw SdlError("cannot open the game window");
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    renderer_ = CreateWindowRenderer(window_);
    if (renderer_ == nullptr) {
        SDL_DestroyWindow(window_);
        throw SdlError("cannot create a renderer for the game window");
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_);
    input_ = std::make_unique<InputRouter>(engine_);
    try {
        auto audio = std::make_unique<MixerAudioDevice>();
        // The engine becomes the owner of the device; audio_ is a plain pointer kept for the
        // updates each frame, and is set only once the device was built.
        audio_ = audio.get();
        engine_.SetAudioDevice(std::move(audio));
    } catch (const std::runtime_error& error) {
        // A machine without sound still plays the game, silently.
        engine::Log::Warning(std::string("no sound: ") + error.what());
    }
    // SDL listens for text from the start; the game only while a field has the focus.
    SDL_StopTextInput();
}

// The engine lets go of the audio device first. The scene is drawn through the renderer and the
// renderer belongs to the window, so they go in that order.
GameWindow::~GameWindow() {
    if (audio_ != nullptr) {
        engine_.SetAudioDevice(nullptr);
    }
    input_.reset();
    scene_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

int GameWindow::Run() {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (PumpEvents()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // The step is the time since the previous pass began, capped: a stall of 2 seconds
        // advances the game by 0.25.
        ShowFrame(std::min(kLongestFrame, static_cast<double>(now - last) / ticksPerSecond), true);
        last = now;
    }
    return 0;
}

bool GameWindow::PlayFrame(double delta) {
    if (!PumpEvents(false)) {
        return false;
    }
    ShowFrame(delta, false);
    return true;
}

// The empty draw function lets the game advance with nothing drawn, presented or waited for.
void GameWindow::RunUnseen(double delta) {
    frame_(delta, {});
}

void GameWindow::ShowFrame(double delta, bool routeInput) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    // Measured anew each frame, so resizing and fullscreen need no handling of their own. The
    // output size is in pixels and can exceed the window size on high-DPI displays, which is why
    // the input router is given both.
    const Letterbox letterbox(outputWidth, outputHeight);
    if (routeInput) {
        int windowWidth = 0;
        int windowHeight = 0;
        SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
        input_->SetView(letterbox, windowWidth, windowHeight);
        // Input is applied before the frame runs, so the game reacts to it in the same frame.
        input_->Apply();
    }
    frame_(delta, [&] { scene_->Draw(engine_, letterbox); });
    SDL_RenderPresent(renderer_);
    if (audio_ != nullptr) {
        audio_->Update();
    }

    // The loop keeps to the frame rate the game asks for also where vsync is missing or not
    // honoured (a virtual display presents at once); with vsync at that rate it waits 0.
    if (engine_.targetFrameRate > 0) {
        const double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerSecond;
        const double wait = 1.0 / engine_.targetFrameRate - spent;
        if (wait > 0.0) {
            // The wait is cut to whole milliseconds: at 60 frames per second with 10 ms spent,
            // 6.67 ms remain and the delay is 6.
            SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        }
    }
}

// Empties the whole queue even after a quit event. Window keys and closing work with routeInput
// false too; only the input router is skipped.
bool GameWindow::PumpEvents(bool routeInput) {
    FollowSettings();
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            open = false;
        }
        // Key repeats are ignored, or holding F11 would keep flipping the mode.
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
            const SDL_Keycode key = event.key.keysym.sym;
            const bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) &&
                                  (event.key.keysym.mod & KMOD_ALT) != 0;
            if (key == SDLK_F11 || altEnter) {
                ToggleFullscreen();
            }
        }
        if (routeInput) {
            input_->Handle(event);
        }
    }
    return open && !engine_.quitRequested;
}

void GameWindow::ToggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // Kept in the saved game like the settings' switch, which then shows it.
    engine::ControlSettings::SetFullscreen(!fullscreen);
    FollowSettings();
}

void GameWindow::FollowSettings() {
    // The window is touched only when the settings' revision has moved, so the call is cheap
    // enough for every frame.
    if (settingsSeen_ == engine::ControlSettings::revision()) {
        return;
    }
    settingsSeen_ = engine::ControlSettings::revision();
    const std::optional<bool> wanted = engine::ControlSettings::Fullscreen();
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // Without a stored choice the window keeps the mode it was opened in, and a mode already in
    // effect is not set again.
    if (wanted && *wanted != fullscreen) {
        SDL_SetWindowFullscreen(window_, *wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

}  // namespace frontend
