#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Engine.hpp"
#include "engine/FrameFunction.hpp"

namespace app {

// Runs the engine on a virtual clock: every frame lasts 1/60 s of game and real time however
// long the machine takes over it, so a run is as fast as the machine allows and its timing is
// the same on every machine. An optional limit bounds the whole run in virtual seconds.
class HeadlessRunner {
  public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

    HeadlessRunner(engine::Engine& engine, std::optional<double> maxSeconds);

    // Runs each frame through this function instead of the engine's own Frame.
    void SetFrameFunction(engine::FrameFunction frame) { frame_ = std::move(frame); }
    // Called before every frame, after the script's input for it is in place.
    void SetBeforeFrame(std::function<void()> beforeFrame) {
        beforeFrame_ = std::move(beforeFrame);
    }

    // Each returns false, having stopped at the limit, when the limit does not leave room for all
    // the frames asked for.
    bool RunFrame();
    bool RunFrames(std::int64_t count);
    // Runs frames until at least this many virtual seconds have passed.
    bool RunFor(double seconds);
    // Runs until the limit; without a limit, for ever.
    void RunToLimit();

    std::int64_t frames() const { return frames_; }
    double elapsedSeconds() const { return static_cast<double>(frames_) * kFrameSeconds; }
    bool reachedLimit() const { return maxFrames_ && frames_ >= *maxFrames_; }
    std::optional<double> maxSeconds() const { return maxSeconds_; }

  private:
    engine::Engine& engine_;
    engine::FrameFunction frame_;
    std::function<void()> beforeFrame_;
    std::optional<double> maxSeconds_;
    std::optional<std::int64_t> maxFrames_;
    std::int64_t frames_ = 0;
};

}  // namespace app
