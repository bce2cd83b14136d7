#include "engine/InputState.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// Axis names are a word or two, asked for several times a frame: names of eight to sixteen
// letters compare as two words that may overlap, rather than through a call.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    const std::size_t size = a.size();
    if (size < sizeof(std::uint64_t) || size > 2 * sizeof(std::uint64_t)) {
        return a == b;
    }
    const auto word = [](std::string_view text, std::size_t at) {
        std::uint64_t w = 0;
        std::memcpy(&w, text.data() + at, sizeof w);
        return w;
    };
    const std::size_t last = size - sizeof(std::uint64_t);
    return word(a, 0) == word(b, 0) && word(a, last) == word(b, last);
}

}  // namespace

void InputState::SetAxis(std::string_view axis, float value) {
    value = std::clamp(value, -1.0F, 1.0F);
    for (auto& [name, current] : axes_) {
        if (SameName(name, axis)) {
            current = value;
            return;
        }
    }
    axes_.emplace_back(axis, value);
}

float InputState::GetAxis(std::string_view axis) const {
    for (const auto& [name, value] : axes_) {
        if (SameName(name, axis)) {
            return value;
        }
    }
    return 0.0F;
}

void InputState::SetKey(const std::string& key, bool down) {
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
