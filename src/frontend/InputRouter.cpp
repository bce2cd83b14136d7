/*
 * Sorts SDL events into keys, text, pointers and gamepads, and keeps what is still held in
 * fingers_, mouseDown_ and pads_. Handle changes that state as events arrive; Apply then reads it
 * to write the axes and the finger count for a frame. Presses, moves and navigation reach the
 * interface straight from Handle, without waiting for Apply. SetView has to be called when the
 * window or its letterbox changes, or pointers land in the wrong place on the canvas.
 */
#include "frontend/InputRouter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/InputState.hpp"
#include "engine/KeyboardSteering.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/VirtualJoystick.hpp"

namespace frontend {

// Looks the name up and back again, because SDL's lookup is looser than the names it gives out:
// "w" finds the key, but that key is called "W", so only "W" passes.
bool InputRouter::IsKeyName(const std::string& name) {
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    return key != SDLK_UNKNOWN && name == SDL_GetKeyName(key);
}

namespace {

// Sint16 reaches one step further down than up: -32768 / 32767 is just below -1, so it is clamped.
float StickValue(Sint16 raw) {
    return std::max(-1.0F, static_cast<float>(raw) / 32767.0F);
}

// Keys that type a character: while a field has the focus they write into it and do not steer.
bool TypesCharacter(SDL_Keycode key) {
    // SDL's codes for these keys are their characters, from 32 to 122. Return, Escape and
    // Backspace lie below the range and the arrows far above it.
    return key >= SDLK_SPACE && key <= SDLK_z;
}

// The keys a pad's buttons stand for. X and Y fire the skills, as Q and E do; on the interface
// the d-pad is the arrows, A is Enter (and in a match the second finger) and B is Escape.
constexpr std::pair<SDL_GameControllerButton, const char*> kPadKeys[] = {
    {SDL_CONTROLLER_BUTTON_X, "Q"},
    {SDL_CONTROLLER_BUTTON_Y, "E"},
    {SDL_CONTROLLER_BUTTON_A, "Return"},
    {SDL_CONTROLLER_BUTTON_B, "Escape"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "Up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Down"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Right"},
};

// The on-screen stick a finger holds now, if any.
const engine::VirtualJoystick* HeldStick(engine::Engine& engine) {
    auto held = [](const engine::Scene& scene) -> const engine::VirtualJoystick* {
        for (const auto* stick : scene.FindObjectsOfType<engine::VirtualJoystick>()) {
            if (stick->isHeld()) {
                return stick;
            }
        }
        return nullptr;
    };
    // The active scene goes first and may be missing; the persistent scene is asked only when no
    // stick is held there.
    if (const engine::Scene* active = engine.scenes().activeScene()) {
        if (const auto* stick = held(*active)) {
            return stick;
        }
    }
    return held(engine.scenes().persistentScene());
}

}  // namespace

InputRouter::InputRouter(engine::Engine& engine) : engine_(engine) {}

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

engine::Vector2 InputRouter::MousePoint(int x, int y) const {
    return letterbox_.WindowToCanvas(static_cast<float>(x), static_cast<float>(y), windowWidth_,
                                     windowHeight_);
}

bool InputRouter::Typing() {
    return engine_.eventSystem().focusedField() != nullptr;
}

void InputRouter::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            engine_.input().AddText(event.text.text);
            engine_.eventSystem().TypeText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            // Whatever was held when the window lost the focus will never see its release.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Once the ids are gone, a late move or release of such a finger finds no entry in
                // HandlePointer and is ignored.
                fingers_.clear();
                mouseDown_ = false;
                engine_.eventSystem().CancelAll();
            }
            break;
        default:
            HandlePointer(event);
            HandlePad(event);
            break;
    }
}

void InputRouter::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat != 0 && key.type == SDL_KEYDOWN && Typing() &&
        key.keysym.sym == SDLK_BACKSPACE) {
        // Holding backspace keeps deleting.
        engine_.eventSystem().Backspace();
        return;
    }
    // Other repeats are dropped, so a held key is reported as one press and one release.
    if (key.repeat != 0) {
        return;
    }
    const SDL_Keycode sym = key.keysym.sym;
    const bool down = key.type == SDL_KEYDOWN;
    const std::string name = SDL_GetKeyName(sym);
    // Only presses can be swallowed by the field. A release goes on to Press, so a key that was
    // down before the field took the focus does not stay pressed.
    if (down && Typing()) {
        // Alt+Enter is the window's, even while typing.
        const bool altEnter =
            (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0;
        // Alt+Enter skips EditKey and, as Enter is no character key, reaches Press. Character keys
        // stop here because their text arrives separately as SDL_TEXTINPUT.
        if ((!altEnter && engine_.eventSystem().EditKey(name)) || TypesCharacter(sym)) {
            return;
        }
    }
    if (!name.empty()) {
        engine::KeyboardSteering::Press(engine_.input(), name, down);
    }
}

void InputRouter::HandlePointer(const SDL_Event& event) {
    engine::EventSystem& events = engine_.eventSystem();
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
        engine_.input().SetPlaysByTouch(true);
    }
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as fingers; the mouse copies SDL makes of them are no other hand.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                break;
            }
            const engine::Vector2 at = MousePoint(event.button.x, event.button.y);
            mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            if (mouseDown_) {
                events.PointerDown(kMouseFinger, at);
            } else {
                events.PointerUp(kMouseFinger, at);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            // Moves count only while the left button is down, so the mouse behaves like a finger
            // on the screen.
            if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID) {
                events.PointerMove(kMouseFinger, MousePoint(event.motion.x, event.motion.y));
            }
            break;
        case SDL_FINGERDOWN: {
            const engine::Vector2 at =
                letterbox_.NormalizedToCanvas(event.tfinger.x, event.tfinger.y);
            if (const auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end()) {
                events.PointerDown(it->second, at);
                break;
            }
            // The smallest id free, so that ids stay small however many touches come and go.
            int id = kMouseFinger + 1;
            // With 1 and 3 taken, the new touch gets 2.
            while (std::any_of(fingers_.begin(), fingers_.end(),
                               [id](const auto& f) { return f.second == id; })) {
                ++id;
            }
            fingers_[event.tfinger.fingerId] = id;
            events.PointerDown(id, at);
            break;
        }
        case SDL_FINGERMOTION:
            if (const auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end()) {
                events.PointerMove(it->second,
                                   letterbox_.NormalizedToCanvas(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERUP:
            if (const auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end()) {
                events.PointerUp(it->second,
                                 letterbox_.NormalizedToCanvas(event.tfinger.x, event.tfinger.y));
                fingers_.erase(it);
            }
            break;
        default:
            break;
    }
}

void InputRouter::HandlePad(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                // In the added event, which is a device index; in the other gamepad events it is
                // the instance id, so pads_ is keyed by that.
                const SDL_JoystickID id =
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
                // SDL counts how often a controller is opened, so this close gives back only the
                // second opening and the stored one stays valid.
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
                // Only a push beyond the dead zone switches, so a stick that rests slightly off
                // centre does not take over from touch.
                if (std::hypot(it->second.x, it->second.y) > DeadZone()) {
                    engine_.input().SetPlaysByTouch(false);
                }
                StickNavigation(it->second);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto it = pads_.find(event.cbutton.which);
            if (it == pads_.end()) {
                break;
            }
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            if (down) {
                engine_.input().SetPlaysByTouch(false);
            }
            // A is remembered as held for Apply's second finger and is also sent as Return through
            // the table below.
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A) {
                it->second.a = down;
            }
            for (const auto& [button, key] : kPadKeys) {
                if (event.cbutton.button == button) {
                    engine_.input().SetKey(key, down);
                }
            }
            break;
        }
        default:
            break;
    }
}

void InputRouter::StickNavigation(Pad& pad) {
    // The stick moves the focus once each time it is pushed out of the centre, as a d-pad press
    // does; holding it pushed moves no further.
    engine::Vector2 push{};
    // The larger deflection picks the direction and a tie goes sideways: x 0.7 and y -0.3 reach
    // about 0.76, past the threshold, and give (1, 0). y keeps the pad's sense, positive for down.
    if (std::hypot(pad.x, pad.y) > kNavigationPush) {
        push = std::abs(pad.x) >= std::abs(pad.y) ? engine::Vector2{pad.x > 0 ? 1.0F : -1.0F, 0.0F}
                                                  : engine::Vector2{0.0F, pad.y > 0 ? 1.0F : -1.0F};
    }
    // Going straight from right to down is a new push, even when the stick did not pass the
    // centre.
    if (push.x == pad.push.x && push.y == pad.push.y) {
        return;
    }
    // Stored while typing too, so a stick already pushed when the field loses the focus does not
    // navigate at that moment.
    pad.push = push;
    if ((push.x != 0.0F || push.y != 0.0F) && !Typing()) {
        engine_.eventSystem().Navigate(push);
    }
}

float InputRouter::DeadZone() {
    // The setting is read again only when its revision has changed, as this runs on each stick
    // event and in each Apply.
    if (settingsSeen_ != engine::ControlSettings::revision()) {
        settingsSeen_ = engine::ControlSettings::revision();
        deadZone_ = engine::ControlSettings::DeadZone();
    }
    return deadZone_;
}

// Builds the axes anew from what is held now, adding up the keys, the pads and the on-screen
// stick, so two devices can steer together.
void InputRouter::Apply() {
    engine::InputState& input = engine_.input();
    const engine::Vector2 keys = engine::KeyboardSteering::Axes(input);
    float horizontal = keys.x;
    float vertical = keys.y;
    bool secondFinger = engine::KeyboardSteering::SecondFinger(input);
    const float deadZone = DeadZone();
    for (const auto& [id, pad] : pads_) {
        // Comes before the dead-zone check, so that A counts with the stick at rest.
        secondFinger = secondFinger || pad.a;
        const float magnitude = std::hypot(pad.x, pad.y);
        if (magnitude <= deadZone) {
            continue;
        }
        // Rescales so that movement starts from 0 at the edge of the dead zone: with a zone of
        // 0.2, a deflection of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5 in the same direction. The limit
        // of 1 matters in the corners, where x and y of 1 reach 1.41.
        const float gain = std::min(1.0F, (magnitude - deadZone) / (1.0F - deadZone)) / magnitude;
        horizontal += pad.x * gain;
        // Pads report down as positive; the game's vertical axis points up.
        vertical -= pad.y * gain;
    }
    // The on-screen stick writes the axes as its finger moves; the keys and pads add to it
    // rather than overwrite it.
    if (const engine::VirtualJoystick* stick = HeldStick(engine_)) {
        horizontal += stick->direction().x;
        vertical += stick->direction().y;
    }
    input.SetAxis("Horizontal", horizontal);
    input.SetAxis("Vertical", vertical);

    int fingers = static_cast<int>(fingers_.size()) + (mouseDown_ ? 1 : 0);
    if (secondFinger) {
        fingers = engine::KeyboardSteering::WithSecondFinger(fingers);
    }
    input.SetTouchCount(fingers);

    const bool typing = Typing();
    // Compared with SDL's own state, so text input is started or stopped only when that has to
    // change.
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (typing) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
}

}  // namespace frontend
