/*
 * Records the player's input between frames. EndFrame clears key edges, typed text and the last
 * physical key, while axes and held keys carry over until they are set again.
 */
#include "engine/InputState.hpp"

#include <algorithm>

namespace engine {

void InputState::SetAxis(const std::string& axis, float value) {
    axes_[axis] = std::clamp(value, -1.0F, 1.0F);
}

float InputState::GetAxis(const std::string& axis) const {
    const auto it = axes_.find(axis);
    return it == axes_.end() ? 0.0F : it->second;
}

void InputState::SetKey(const std::string& key, bool down) {
    // A repeated press of a held key inserts nothing, so it makes no second edge.
    if (down && held_.insert(key).second) {
        pressed_.insert(key);
    } else if (!down && held_.erase(key) > 0) {
        released_.insert(key);
    }
}

void InputState::EndFrame() {
    pressed_.clear();
    released_.clear();
    text_.clear();
    physicalKeyDown_.clear();
}

}  // namespace engine
