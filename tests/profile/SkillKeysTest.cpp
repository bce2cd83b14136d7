/*
 * Checks the mapping between skill numbers and their text keys in both directions, and that values
 * outside the table give an empty result.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "profile/SkillKeys.hpp"

namespace {

using profile::SkillKeys;

TEST(SkillKeysTest, EachSkillTypeHasItsKeyAndBack) {
    struct Case {
        std::int32_t type;
        const char* key;
    };
    for (const Case c :
         {Case{301, "Empujar"}, Case{302, "PotenciaChute"}, Case{303, "BalonPegado"},
          Case{304, "Muro"}, Case{305, "MaximaVelocidad"}, Case{306, "Teletransporte"},
          Case{307, "GoalAttract"}, Case{308, "Multiply"}}) {
        EXPECT_EQ(SkillKeys::KeyOf(c.type), c.key);
        EXPECT_EQ(SkillKeys::TypeOf(c.key), c.type);
    }
}

TEST(SkillKeysTest, OtherValuesNameNoSkill) {
    // 300 and 309 sit just outside the range 301 to 308.
    for (const std::int32_t type : {0, 1, 300, 309, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_FALSE(SkillKeys::KeyOf(type).has_value()) << type;
    }
    // Differs from "Muro" only in case, so the lookup must be case-sensitive.
    EXPECT_FALSE(SkillKeys::TypeOf("muro").has_value());
    EXPECT_FALSE(SkillKeys::TypeOf("").has_value());
}

}  // namespace
