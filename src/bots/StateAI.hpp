#pragma once

namespace match {

// What a computer player is doing, as its team-mates read it when they choose their own
// activity; 0 until its first decision.
enum class StateAI {
    None = 0,
    Chase = 1,
    Attack = 2,
    SupportAttack = 3,
    StealBall = 4,
    SupportDefense = 5,
    ClearBall = 6,
    GoTowardsGoal = 7,
    GoTowardsEnemy = 8,
    GoToZone = 9,
};

}  // namespace match
