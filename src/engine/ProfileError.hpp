#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// The profile (its folder, its lock or its preference store) cannot be used. The message names
// the file or folder and the reason, ready to show the player: the game stops with it rather
// than play on a profile it could damage or lose.
class ProfileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
