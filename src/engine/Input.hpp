#pragma once

#include <string>
#include <string_view>

namespace engine {

// Read access to the running engine's input state from anywhere in the game.
class Input {
  public:
    static float GetAxis(std::string_view axis);
    static int touchCount();
    static bool GetKey(const std::string& key);
    static bool GetKeyDown(const std::string& key);
    static bool GetKeyUp(const std::string& key);
    // The key pressed this frame as it is on the keyboard, whatever the player's key choices.
    static const std::string& GetPhysicalKeyDown();
};

}  // namespace engine
