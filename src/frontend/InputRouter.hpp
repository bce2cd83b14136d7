#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <map>
#include <set>

#include "frontend/Letterbox.hpp"

namespace engine {
class InputState;
}

namespace frontend {

// Turns the window's events into what the game reads: the keys by their names, the stick axes
// from WASD, the arrows and a gamepad's left stick, and the number of fingers on the screen,
// where Space or the gamepad's A button is the second finger.
class InputRouter {
  public:
    explicit InputRouter(engine::InputState& input);
    ~InputRouter();
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    // Where the canvas sits in the window, to place pointers on it.
    void SetView(const Letterbox& letterbox, int windowWidth, int windowHeight);
    void Handle(const SDL_Event& event);
    // Writes the axes and the finger count the coming frame reads.
    void Apply();

    // Below this deflection a gamepad stick counts as centred; its range beyond is rescaled.
    static constexpr float kDeadZone = 0.2F;

  private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        float x = 0.0F;
        float y = 0.0F;
        bool a = false;
    };

    void HandleKey(const SDL_KeyboardEvent& key);
    void HandlePad(const SDL_Event& event);

    engine::InputState& input_;
    Letterbox letterbox_{1280, 720};
    int windowWidth_ = 1280;
    int windowHeight_ = 720;
    std::set<SDL_FingerID> fingers_;
    bool mouseDown_ = false;
    std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace frontend
