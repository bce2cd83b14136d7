#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "match/MatchRecording.hpp"

namespace engine {
class Engine;
}
namespace match {
class MatchRecorder;
}

namespace app {

// Keeps a recording of every match the player plays in a folder of its own, the newest kKept of
// them, named after the local date and time the match began; the last one is what the result
// screen's "watch the goals" plays. A match is recorded from the
// moment its scene comes in until a little after its final whistle, or until it is left; it is
// kept once it is over either way. A recording that cannot be kept costs one line of the log
// and nothing else.
class ReplayKeeper {
  public:
    static constexpr std::size_t kKept = 20;
    // What a match records after its final whistle: the celebration of its last goal, but not
    // the result screen (2 s after), which no replay should pay again.
    static constexpr double kSecondsAfterTheEnd = 1.5;

    // $XDG_STATE_HOME/tovenyx/replays.
    static std::filesystem::path DefaultFolder();

    // Watches the engine's scenes from now on.
    ReplayKeeper(engine::Engine& engine, std::filesystem::path folder);
    // Keeps the match still being played.
    ~ReplayKeeper();
    ReplayKeeper(const ReplayKeeper&) = delete;
    ReplayKeeper& operator=(const ReplayKeeper&) = delete;

    // The three steps of every frame: before the engine's frame, in its draw step, after it.
    void BeforeFrame(double realDeltaSeconds);
    void FlushTicks();
    void AfterFrame();
    // What a script set up before the next frame.
    void SetUp(const match::MatchRecording::SetUp& setUp);

  private:
    void SceneComing(const std::string& name);
    void Keep();

    engine::Engine& engine_;
    std::filesystem::path folder_;
    std::ostringstream text_;
    std::unique_ptr<match::MatchRecorder> recorder_;
    std::string name_;
    bool holdBots_ = false;
    double secondsAfterTheEnd_ = 0.0;
};

}  // namespace app
