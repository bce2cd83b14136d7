#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "match/MatchRecording.hpp"
#include "match/MatchStats.hpp"

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace match {

// Runs a recording again, headless, from a fresh engine with the recorded seed, mode and
// profile, feeding every frame's time step, input and presses, and compares every tick with the
// recorded one.
class MatchReplayer {
  public:
    struct Result {
        bool identical = true;
        std::size_t ticksCompared = 0;
        // The first tick that differs, when one does.
        int match = 0;
        std::uint64_t tick = 0;
        std::uint64_t recordedChecksum = 0;
        std::uint64_t replayedChecksum = 0;
        // How it differs: its checksum, only its input, or it is missing on one side.
        enum class Difference { Checksum, Input, NotRecorded, NotReplayed };
        Difference difference = Difference::Checksum;
        // The statistics of every match the replay saw to its end, in order.
        std::vector<MatchStats> statistics;
        // "identical", or the first differing tick with both checksums.
        std::string Describe() const;
    };

    using SceneRegistration = std::function<void(engine::SceneManager&)>;

    // Throws MatchRecording::Error when the recording does not fit this game (a scene it does
    // not have), and whatever the game throws when its data cannot be read.
    static Result Replay(const MatchRecording& recording, const SceneRegistration& registerScenes);

    // Keeps the computer players of the active scene where they stand for the coming frame, as
    // a script that stages a goal of its own asks.
    static void HoldBots(engine::Engine& engine);
};

}  // namespace match
