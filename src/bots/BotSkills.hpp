#pragma once

namespace match {

class BotMovementZone;

// The points where the computer players' skills enter their life: the draw of the skill when
// the simulation starts, the rival lead's trigger when the ball runs at its goal, and the
// countdown and timing of a use at the end of every moving tick. The bots play without skills
// while none is installed.
class BotSkills {
  public:
    virtual ~BotSkills() = default;

    // Start step: choose the skill and set its timing.
    virtual void SkillAleatoria(BotMovementZone& bot) = 0;
    // The ball is near the bot's goal and runs toward it: the lead may fire its skill now.
    virtual void TriggerLeadSkill(BotMovementZone& bot) = 0;
    // Last step of a tick in which the bot could move (its canMove may have just turned false).
    virtual void SkillStep(BotMovementZone& bot) = 0;
};

}  // namespace match
