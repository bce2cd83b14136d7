#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// `tovenyx simulate`: whole matches between computer players, the user's side on autopilot.
struct SimulateOptions {
    int players = 4;
    int division = 1;
    int matches = 1;
    std::uint64_t seed = 1;
    // A picture of the first match, taken this many virtual seconds into it; empty: none.
    std::string screenshot;
    double screenshotAt = 20.0;
    // Print every tick's checksum as a line of its own, so that two builds can be compared
    // tick by tick.
    bool tickChecksums = false;
};

// What the command line asks for.
struct Options {
    bool headless = false;
    std::string profileDir;
    // Nothing: a fresh seed every run, as in normal play.
    std::optional<std::uint64_t> seed;
    // Empty: the game's first scene.
    std::string scene;
    // Empty: no script; "-": standard input.
    std::string script;
    std::optional<double> maxSeconds;
    // Empty: no recording.
    std::string record;
    // The tovenyx:// link the game was opened with; empty: none.
    std::string link;
    // Set by `tovenyx replay FILE`: replay that recording and nothing else.
    std::string replay;
    // With the replay: also print the statistics of every match it saw to its end.
    bool replayStatistics = false;
    // With the replay: play it in the viewer instead, in the window or to a script.
    bool replayWatch = false;
    // Set when the simulate subcommand was given; nothing else applies then.
    std::optional<SimulateOptions> simulate;
};

}  // namespace app
