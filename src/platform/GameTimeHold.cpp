/*
 * Sets the engine's time scale to zero and later restores it.
 */
#include "platform/GameTimeHold.hpp"

#include "engine/Time.hpp"

namespace platform {

void GameTimeHold::Hold() {
    // A second Hold must not save the zero.
    if (!held_) {
        held_ = engine::Time::timeScale();
        engine::Time::SetTimeScale(0.0F);
    }
}

void GameTimeHold::Release() {
    if (held_ && engine::Time::timeScale() == 0.0F) {
        engine::Time::SetTimeScale(*held_);
    }
    held_.reset();
}

}  // namespace platform
