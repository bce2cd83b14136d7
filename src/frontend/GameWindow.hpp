#pragma once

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

  private:
    // False once the player asked to close the window.
    bool PumpEvents();
    void ToggleFullscreen();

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
