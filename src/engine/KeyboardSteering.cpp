/*
 * Reads steering axes and the extra finger from the held keys, and turns key events into held
 * keys. Press passes the raw key through the player's choices first, so the other methods work
 * with translated names.
 */
#include "engine/KeyboardSteering.hpp"

#include <algorithm>
#include <array>

namespace engine {

namespace {

float KeyAxis(const InputState& input, const char* negative, const char* negativeArrow,
              const char* positive, const char* positiveArrow) {
    const bool minus = input.GetKey(negative) || input.GetKey(negativeArrow);
    const bool plus = input.GetKey(positive) || input.GetKey(positiveArrow);
    // Opposite keys cancel out: with both held, 1 - 1 gives 0.
    return (plus ? 1.0F : 0.0F) - (minus ? 1.0F : 0.0F);
}

}  // namespace

Vector2 KeyboardSteering::Axes(const InputState& input) {
    return {KeyAxis(input, "A", "Left", "D", "Right"), KeyAxis(input, "S", "Down", "W", "Up")};
}

bool KeyboardSteering::SecondFinger(const InputState& input) {
    return input.GetKey("Space");
}

bool KeyboardSteering::Plays(const std::string& key) {
    static const std::array<const char*, 11> kKeys{"W",    "A",     "S",     "D", "Up", "Down",
                                                   "Left", "Right", "Space", "Q", "E"};
    // Each entry is compared with a std::string, so by its characters and not by its address.
    return std::find(kKeys.begin(), kKeys.end(), key) != kKeys.end();
}

void KeyboardSteering::Press(InputState& input, const std::string& key, bool down) {
    if (down) {
        input.SetPhysicalKeyDown(key);
    }
    // The raw key is recorded above before this step, so a key that translates to nothing is still
    // reported as physically pressed.
    const std::optional<std::string> counted = ControlSettings::Translate(key);
    if (!counted) {
        return;
    }
    input.SetKey(*counted, down);
    // A release, or a key the match does not use, leaves the touch setting as it was.
    if (down && Plays(*counted)) {
        input.SetPlaysByTouch(false);
    }
}

int KeyboardSteering::WithSecondFinger(int fingers) {
    // The second finger comes on top of the hand on the stick, there or not.
    return std::max(fingers, 1) + 1;
}

}  // namespace engine
