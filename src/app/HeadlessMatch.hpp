#pragma once

#include <cstdint>
#include <functional>

#include "engine/Engine.hpp"

namespace app {

// Whole matches of the "Game" scene without a window or a person: the user's player on
// autopilot, every other player a computer player, frames of exactly one tick on a virtual
// clock, as fast as the machine allows. One engine plays them all, loading the scene afresh for
// each match as the game does; its random source is seeded again at every match, so the same
// seeds play the same matches. Nobody watches a match unless it is photographed, so the others
// skip the work that only keeps the picture up to date (faces, animation, cameras, markers).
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

    HeadlessMatch();

    // Called once, after the given frame of a match has run.
    struct Snapshot {
        int frame = 0;
        std::function<void(engine::Engine&)> take;
    };

    // Told every tick's number and checksum, once the tick is complete.
    using TickListener = std::function<void(std::uint64_t tick, std::uint64_t checksum)>;

    // Throws std::runtime_error when the scene cannot be played.
    Result Play(int players, int division, std::uint64_t seed, const Snapshot* snapshot = nullptr,
                const TickListener& onTick = {});

  private:
    engine::Engine engine_;
};

}  // namespace app
