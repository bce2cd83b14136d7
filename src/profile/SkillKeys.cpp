/*
 * Converts between a skill's key and its SkillType value by position in kKeys, so the order of
 * that array fixes the numbers: "Muro" at index 3 is 304.
 */
#include "profile/SkillKeys.hpp"

#include <algorithm>

namespace profile {

std::optional<std::string_view> SkillKeys::KeyOf(std::int32_t skillType) {
    // Widened to 64 bits so that the subtraction can't overflow for very low input.
    const std::int64_t index = std::int64_t{skillType} - kFirstSkillType;
    if (index < 0 || index >= static_cast<std::int64_t>(kKeys.size())) {
        return std::nullopt;
    }
    return kKeys[static_cast<std::size_t>(index)];
}

std::optional<std::int32_t> SkillKeys::TypeOf(std::string_view key) {
    const auto found = std::find(kKeys.begin(), kKeys.end(), key);
    if (found == kKeys.end()) {
        return std::nullopt;
    }
    return kFirstSkillType + static_cast<std::int32_t>(found - kKeys.begin());
}

}  // namespace profile
