#pragma once

#include <cstdint>
#include <string>

#include "match/SkillType.hpp"

namespace match {

// What each skill is called, what a use of it spends, how it sounds and how long it lasts.
class SkillTable {
  public:
    SkillTable() = delete;

    // How the user's strength level lengthens a use; levels below 2 add nothing.
    enum class LevelBonus { None, Level, TenthOfLevel, HalfLevel };

    struct Row {
        SkillType type;
        // The translation of its name.
        const char* nameKey;
        void (*sound)();
        // Real seconds at strength level 1.
        float seconds;
        LevelBonus bonus;
        // The start effect acts again on every tick of the use.
        bool everyTick;
    };

    // The row of a skill; nullptr for None and for any value outside 301 to 308.
    static const Row* Find(SkillType type);
    static const Row* Find(std::int32_t value);
    // The profile's count of the skill's uses left.
    static std::string ItemKey(const Row& row);
    // Real seconds a use lasts at a strength level.
    static float Duration(const Row& row, std::int32_t strengthLevel);
};

}  // namespace match
