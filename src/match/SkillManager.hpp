#pragma once

namespace match {

class PlayerMovement;

// The points where the user's skills enter the match: set-up when the simulation starts, one step
// in every tick of the user's player, the skill buttons' labels at set-up and every frame, and the
// removal of the clones after a goal. The match runs without skills while none is installed.
class SkillManager {
  public:
    virtual ~SkillManager() = default;

    // When the user's player starts (after its start position is set).
    virtual void SetUpSkill(PlayerMovement& player) = 0;
    // Step 5 of the user's tick: the press, the start and end tests, the effects.
    virtual void SkillStep(PlayerMovement& player) = 0;
    // The names on both skill buttons, when the simulation starts.
    virtual void SetSkillName() = 0;
    virtual void SetRandomSkillName() = 0;
    // The buttons' state, every frame after the clock.
    virtual void SetSkillText() = 0;
    // A goal removes the live clones at once.
    virtual void DestroyBotSkill() = 0;
};

}  // namespace match
