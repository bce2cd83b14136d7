/*
 * Keeps integers and texts in two separate maps that live as long as the object. One key may hold
 * both, and writing one kind leaves the other untouched.
 */
#include "engine/MemoryPrefsStore.hpp"

namespace engine {

std::optional<std::int32_t> MemoryPrefsStore::ReadInt(const std::string& key) const {
    const auto it = ints_.find(key);
    // An empty result lets callers tell a missing key from a stored 0.
    if (it == ints_.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<std::string> MemoryPrefsStore::ReadText(const std::string& key) const {
    const auto it = texts_.find(key);
    if (it == texts_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void MemoryPrefsStore::WriteInt(const std::string& key, std::int32_t value) {
    ints_[key] = value;
}

void MemoryPrefsStore::WriteText(const std::string& key, const std::string& value) {
    texts_[key] = value;
}

}  // namespace engine
