#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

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
    // Set by `tovenyx replay FILE`: replay that recording and nothing else.
    std::string replay;
};

}  // namespace app
