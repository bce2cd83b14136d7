#pragma once

#include <cstdint>

namespace engine {

// The engine's clocks, advanced once per frame: game time (scaled by the time scale), real time
// since start-up, and the frame count.
class Clock {
  public:
    // A frame longer than this counts as this long in game time, so that a stall (a debugger, a
    // dragged window) does not make the game jump.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    // Everything the clocks carry from one frame to the next, so that a run can go on from a
    // moment of another as it would have gone there.
    struct State {
        double gameTime = 0.0;
        double realTime = 0.0;
        double timeScale = 1.0;
        std::uint64_t frameCount = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    void Advance(double realDeltaSeconds);
    State state() const { return {gameTime_, realTime_, timeScale_, frameCount_}; }
    void Restore(const State& state);

    double gameTime() const { return gameTime_; }
    double deltaTime() const { return deltaTime_; }
    double realTime() const { return realTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double timeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0.0 ? 0.0 : scale; }
    std::uint64_t frameCount() const { return frameCount_; }

  private:
    double gameTime_ = 0.0;
    double deltaTime_ = 0.0;
    double realTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double timeScale_ = 1.0;
    std::uint64_t frameCount_ = 0;
};

}  // namespace engine
