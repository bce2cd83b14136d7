#pragma once

#include <cstdint>
#include <memory>

#include "frontend/Frontend.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace frontend {

class InputRouter;
class MixerAudioDevice;
class SceneRenderer;

// The game's window and its loop: events in, one engine frame, the frame drawn and shown. While
// it is open the engine's sounds go to the speakers.
class GameWindow {
  public:
    // Expects SDL's video and game-controller subsystems to be running.
    GameWindow(engine::Engine& engine, const WindowOptions& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Runs until the window is closed; returns the exit code.
    int Run();
    // One frame of `delta` seconds played from outside, shown but deaf to the player's devices;
    // false, having run nothing, once the player asked to close the window.
    bool PlayFrame(double delta);
    // One frame with nothing shown, for a played run whose window was closed.
    void RunUnseen(double delta);

  private:
    // False once the player asked to close the window. The events go to the game only when
    // `routeInput` is set.
    bool PumpEvents(bool routeInput = true);
    // Draws and shows one frame of `delta` seconds and keeps to the game's frame rate.
    void ShowFrame(double delta, bool routeInput);
    void ToggleFullscreen();
    // Fills the screen or leaves it as the saved game asks, once it asks something new.
    void FollowSettings();
    std::uint64_t settingsSeen_ = ~std::uint64_t{0};

    engine::Engine& engine_;
    engine::FrameFunction frame_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<InputRouter> input_;
    // Owned by the engine while the window runs; nullptr without sound.
    MixerAudioDevice* audio_ = nullptr;
};

}  // namespace frontend
