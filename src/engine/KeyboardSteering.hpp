#pragma once

#include <string>

#include "engine/ControlSettings.hpp"
#include "engine/InputState.hpp"
#include "engine/Vector2.hpp"

namespace engine {

// How the keyboard plays: W A S D or the arrows push the stick's axes, and Space is one more
// finger on the screen, on top of the hand on the stick. The window and the automation driver
// both fold the held keys in this way, so that a script's keys act as a player's do.
class KeyboardSteering {
  public:
    // The axes the held keys ask for, each -1, 0 or 1.
    static Vector2 Axes(const InputState& input);
    // Whether the held keys stand for a second finger.
    static bool SecondFinger(const InputState& input);
    // Whether the key is one the match is played with: the steering keys, Space, Q and E.
    static bool Plays(const std::string& key);
    // A key pressed or released on the keyboard, as the player's key choices make it count.
    static void Press(InputState& input, const std::string& key, bool down);
    // The fingers on the screen once a second finger comes on top of them.
    static int WithSecondFinger(int fingers);
};

}  // namespace engine
