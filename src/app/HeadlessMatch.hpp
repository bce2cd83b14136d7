#pragma once

#include <cstdint>

namespace app {

// One whole match of the "Game" scene without a window or a person: the user's player on
// autopilot, every other player a computer player, frames of exactly one tick on a virtual
// clock, as fast as the machine allows. A fresh engine (the process's reset point) is seeded
// with the match's seed, so the same seed plays the same match.
class HeadlessMatch {
  public:
    struct Result {
        int goalsLeft = 0;
        int goalsRight = 0;
        std::uint64_t ticks = 0;
        std::uint64_t checksum = 0;
    };

    // Frames a match may take before it is given up: far beyond the clock and every pause.
    static constexpr int kMaxFrames = 20000;

    // Throws std::runtime_error when the scene cannot be played.
    static Result Play(int players, int division, std::uint64_t seed);
};

}  // namespace app
