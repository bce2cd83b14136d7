/*
 * Real time takes the whole frame, game time the capped and scaled one: 0.5 s at scale 2 adds 0.5
 * and 2/3.
 */
#include "engine/Clock.hpp"

#include <algorithm>

namespace engine {

void Clock::Advance(double realDeltaSeconds) {
    const double real = std::max(0.0, realDeltaSeconds);
    realTime_ += real;
    unscaledDeltaTime_ = std::min(real, kMaximumDeltaTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    gameTime_ += deltaTime_;
    ++frameCount_;
}

void Clock::Restore(const State& state) {
    gameTime_ = state.gameTime;
    realTime_ = state.realTime;
    timeScale_ = state.timeScale;
    frameCount_ = state.frameCount;
    // State holds no deltas, so both read zero until the next Advance.
    deltaTime_ = 0.0;
    unscaledDeltaTime_ = 0.0;
}

}  // namespace engine
