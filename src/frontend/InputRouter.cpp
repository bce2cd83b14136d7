#include "frontend/InputRouter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/InputState.hpp"

namespace frontend {

namespace {

float KeyAxis(const engine::InputState& input, const char* negative, const char* negativeArrow,
              const char* positive, const char* positiveArrow) {
    const bool minus = input.GetKey(negative) || input.GetKey(negativeArrow);
    const bool plus = input.GetKey(positive) || input.GetKey(positiveArrow);
    return (plus ? 1.0F : 0.0F) - (minus ? 1.0F : 0.0F);
}

float StickValue(Sint16 raw) {
    return std::max(-1.0F, static_cast<float>(raw) / 32767.0F);
}

}  // namespace

InputRouter::InputRouter(engine::InputState& input) : input_(input) {}

InputRouter::~InputRouter() {
    for (auto& [id, pad] : pads_) {
        SDL_GameControllerClose(pad.controller);
    }
}

void InputRouter::SetView(const Letterbox& letterbox, int windowWidth, int windowHeight) {
    letterbox_ = letterbox;
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
}

void InputRouter::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            input_.AddText(event.text.text);
            break;
        case SDL_FINGERDOWN:
            fingers_.insert(event.tfinger.fingerId);
            break;
        case SDL_FINGERUP:
            fingers_.erase(event.tfinger.fingerId);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as fingers; the mouse copies SDL makes of them are not a second
            // hand.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            }
            break;
        case SDL_WINDOWEVENT:
            // Whatever was held when the window lost the focus will never see its release.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                fingers_.clear();
                mouseDown_ = false;
            }
            break;
        default:
            HandlePad(event);
            break;
    }
}

void InputRouter::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat != 0) {
        return;
    }
    const std::string name = SDL_GetKeyName(key.keysym.sym);
    if (name.empty()) {
        return;
    }
    input_.SetKey(name, key.type == SDL_KEYDOWN);
}

void InputRouter::HandlePad(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                const SDL_JoystickID id =
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
                if (pads_.contains(id)) {
                    SDL_GameControllerClose(controller);
                } else {
                    pads_[id].controller = controller;
                }
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (const auto it = pads_.find(event.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second.controller);
                pads_.erase(it);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const auto it = pads_.find(event.caxis.which); it != pads_.end()) {
                if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                    it->second.x = StickValue(event.caxis.value);
                } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                    it->second.y = StickValue(event.caxis.value);
                }
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto it = pads_.find(event.cbutton.which);
                it != pads_.end() && event.cbutton.button == SDL_CONTROLLER_BUTTON_A) {
                it->second.a = event.type == SDL_CONTROLLERBUTTONDOWN;
            }
            break;
        default:
            break;
    }
}

void InputRouter::Apply() {
    float horizontal = KeyAxis(input_, "A", "Left", "D", "Right");
    float vertical = KeyAxis(input_, "S", "Down", "W", "Up");
    bool secondFinger = input_.GetKey("Space");
    for (const auto& [id, pad] : pads_) {
        secondFinger = secondFinger || pad.a;
        const float magnitude = std::hypot(pad.x, pad.y);
        if (magnitude <= kDeadZone) {
            continue;
        }
        const float gain = std::min(1.0F, (magnitude - kDeadZone) / (1.0F - kDeadZone)) / magnitude;
        horizontal += pad.x * gain;
        // Pads report down as positive; the game's vertical axis points up.
        vertical -= pad.y * gain;
    }
    input_.SetAxis("Horizontal", horizontal);
    input_.SetAxis("Vertical", vertical);

    int fingers = static_cast<int>(fingers_.size()) + (mouseDown_ ? 1 : 0);
    // The second finger comes on top of the hand on the stick, there or not.
    if (secondFinger) {
        fingers = std::max(fingers, 1) + 1;
    }
    input_.SetTouchCount(fingers);
}

}  // namespace frontend
