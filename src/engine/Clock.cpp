/*
 * Real time takes the whole step; a 2 s stall at time scale 0.5 adds 1/6 s of game time.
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

}  // namespace engine
