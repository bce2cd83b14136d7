#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <cstdint>
#include <map>
#include <string>

#include "engine/ControlSettings.hpp"
#include "frontend/Letterbox.hpp"

namespace engine {
class Engine;
}

namespace frontend {

// Turns the window's events into what the game reads: the keys by their names; the stick axes
// from WASD, the arrows, a gamepad's left stick and the on-screen stick together; the mouse and
// the fingers as pointers on the interface, placed on the canvas through the letterbox; the
// number of fingers on the screen, where Space or the gamepad's A button is the second finger;
// the gamepad's d-pad, A and B as the arrows, Enter and Escape on the interface; and typing into
// the focused text field (the system's text input runs only while one has the focus).
class InputRouter {
  public:
    // The finger id the mouse has on the interface; touches take ids from 1.
    static constexpr int kMouseFinger = 0;

    explicit InputRouter(engine::Engine& engine);
    ~InputRouter();
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    // Where the canvas sits in the window, to place pointers on it.
    void SetView(const Letterbox& letterbox, int windowWidth, int windowHeight);
    void Handle(const SDL_Event& event);
    // Writes the axes and the finger count the coming frame reads, and starts or stops the
    // system's text input as a field gains or loses the focus.
    void Apply();

    // Below this deflection a gamepad stick counts as centred; its range beyond is rescaled.
    // The player sets it in the settings.
    float DeadZone();

    // Whether name is a key as the window names the keys it passes on ("W", "Left", "Space").
    static bool IsKeyName(const std::string& name);

  private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        float x = 0.0F;
        float y = 0.0F;
        bool a = false;
        // The direction the stick was last pushed in on the interface, or none.
        engine::Vector2 push{};
    };
    // How far the stick goes before it moves the focus on the interface.
    static constexpr float kNavigationPush = 0.6F;

    void HandleKey(const SDL_KeyboardEvent& key);
    void HandlePointer(const SDL_Event& event);
    void HandlePad(const SDL_Event& event);
    void StickNavigation(Pad& pad);
    engine::Vector2 MousePoint(int x, int y) const;
    bool Typing();

    engine::Engine& engine_;
    float deadZone_ = engine::ControlSettings::kDefaultDeadZone;
    std::uint64_t settingsSeen_ = ~std::uint64_t{0};
    Letterbox letterbox_{1280, 720};
    int windowWidth_ = 1280;
    int windowHeight_ = 720;
    // The interface's finger id of each touch on the screen.
    std::map<SDL_FingerID, int> fingers_;
    bool mouseDown_ = false;
    std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace frontend
