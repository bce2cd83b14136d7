/*
 * Answers lookups from one constant table, so that a skill's sound, length and repeat rule stay
 * together in its row. A caller first gets a row through Find, which turns the skill's number into
 * a position, and then hands that row to ItemKey or Duration. Nothing here changes at run time.
 */
#include "match/SkillTable.hpp"

#include <array>

#include "match/SoundManager.hpp"
#include "profile/SkillKeys.hpp"

namespace match {

namespace {

using Bonus = SkillTable::LevelBonus;

// Rows must follow the enum's order without gaps, because Find computes the position from the
// number and never compares the row's type.
constexpr std::array<SkillTable::Row, 8> kRows = {{
    {SkillType::PushPlayers, "skill_push", &SoundManager::Push, 0.4F, Bonus::TenthOfLevel, true},
    {SkillType::SuperShot, "skill_powershot", &SoundManager::ChuteFuerte, 5.0F, Bonus::Level,
     false},
    {SkillType::AttracktBallToPlayer, "skill_magnet", &SoundManager::Iman, 3.0F, Bonus::None, true},
    {SkillType::GiantPlayer, "skill_giant", &SoundManager::Muro, 5.0F, Bonus::Level, false},
    {SkillType::SuperSpeed, "skill_sprint", &SoundManager::Sprint, 5.0F, Bonus::Level, false},
    {SkillType::Teleport, "skill_teleport", &SoundManager::Teletransporte, 0.1F, Bonus::None,
     false},
    {SkillType::GoalAttract, "skill_remote_control", &SoundManager::ImanPorteria, 1.0F,
     Bonus::HalfLevel, true},
    {SkillType::Multiply, "skill_multiply", &SoundManager::Teletransporte, 15.0F, Bonus::None,
     false},
}};

}  // namespace

const SkillTable::Row* SkillTable::Find(SkillType type) {
    return Find(static_cast<std::int32_t>(type));
}

const SkillTable::Row* SkillTable::Find(std::int32_t value) {
    // In 64 bits: the value comes from the saved game and may be anything.
    const std::int64_t index =
        static_cast<std::int64_t>(value) - static_cast<std::int64_t>(SkillType::PushPlayers);
    // 300 gives -1 and 309 gives 8, both refused; 301 gives 0, the first row.
    if (index < 0 || index >= static_cast<std::int64_t>(kRows.size())) {
        return nullptr;
    }
    return &kRows[static_cast<std::size_t>(index)];
}

std::string SkillTable::ItemKey(const Row& row) {
    return std::string(profile::SkillKeys::KeyOf(static_cast<std::int32_t>(row.type)).value());
}

float SkillTable::Duration(const Row& row, std::int32_t strengthLevel) {
    if (strengthLevel < 2) {
        return row.seconds;
    }
    // At level 5 a push lasts 0.4 + 0.5 = 0.9 seconds and a super shot 5 + 5 = 10.
    switch (row.bonus) {
        case Bonus::Level:
            return row.seconds + static_cast<float>(strengthLevel);
        case Bonus::TenthOfLevel:
            return row.seconds + static_cast<float>(strengthLevel) / 10.0F;
        case Bonus::HalfLevel:
            // Integer division drops the odd level, so levels 2 and 3 both add 1 second.
            return row.seconds + static_cast<float>(strengthLevel / 2);
        case Bonus::None:
            break;
    }
    return row.seconds;
}

}  // namespace match
