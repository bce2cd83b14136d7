#pragma once

namespace match {

// The special skills; the value is what "player_selected" stores for the equipped one.
enum class SkillType {
    None = 0,
    PushPlayers = 301,
    SuperShot = 302,
    AttracktBallToPlayer = 303,
    GiantPlayer = 304,
    SuperSpeed = 305,
    Teleport = 306,
    GoalAttract = 307,
    Multiply = 308,
};

}  // namespace match
