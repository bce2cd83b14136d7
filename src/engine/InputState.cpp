/*
 * Turns key reports into held keys and one-frame edges. Edges and typed text last until EndFrame,
 * while held keys and axes carry over until set again.
 */
#include "engine/InputState.hpp"

#include <algorithm>

#include "engine/ShortText.hpp"

namespace engine {

void InputState::SetAxis(std::string_view axis, float value) {
    value = std::clamp(value, -1.0F, 1.0F);
    for (auto& [name, current] : axes_) {
        if (SameShortText(name, axis)) {
            current = value;
            return;
        }
    }
    axes_.emplace_back(axis, value);
}

float InputState::GetAxis(std::string_view axis) const {
    for (const auto& [name, value] : axes_) {
        if (SameShortText(name, axis)) {
            return value;
        }
    }
    return 0.0F;
}

void InputState::SetKey(const std::string& key, bool down) {
    // Only a real change makes an edge: a repeated down for a held key inserts nothing. A key
    // tapped within one frame ends up both pressed and released.
    if (down && held_.insert(key).second) {
        pressed_.insert(key);
    } else if (!down && held_.erase(key) > 0) {
        released_.insert(key);
    }
}

void InputState::EndFrame() {
    // Most frames nothing was pressed, released or typed.
    if (!pressed_.empty()) {
        pressed_.clear();
    }
    if (!released_.empty()) {
        released_.clear();
    }
    text_.clear();
    physicalKeyDown_.clear();
}

}  // namespace engine
