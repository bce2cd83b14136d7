#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace profile {

// The item keys of the eight skills, paired with the SkillType value that equipping one writes
// to "player_selected" (301 to 308, in that order).
class SkillKeys {
  public:
    SkillKeys() = delete;

    static constexpr std::int32_t kFirstSkillType = 301;
    static constexpr std::array<std::string_view, 8> kKeys = {
        "Empujar",         "PotenciaChute",  "BalonPegado", "Muro",
        "MaximaVelocidad", "Teletransporte", "GoalAttract", "Multiply"};

    // The key of a SkillType value; nothing outside 301 to 308.
    static std::optional<std::string_view> KeyOf(std::int32_t skillType);
    // The SkillType value of a skill key; nothing for any other text.
    static std::optional<std::int32_t> TypeOf(std::string_view key);
};

}  // namespace profile
