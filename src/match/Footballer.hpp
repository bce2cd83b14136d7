#pragma once

#include <cstdint>

#include "engine/Color.hpp"
#include "match/AnimationState.hpp"
#include "match/MatchBehaviour.hpp"
#include "match/SkillType.hpp"
#include "sim/Fixed.hpp"
#include "sim/FixedVec2.hpp"

namespace engine {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace match {

// What the user's player and the computer players share: their speed and shot, and one special
// skill with its clock. A press starts a use on the next tick; the use lasts skillTime real
// seconds and then ends on the first tick past them; the next press needs skillCooldown real
// seconds from that end. The effects that every player may carry act on the player's own body
// and fields. Both are drawn alike: a disc, the ring of the shot's reach, a face and a character
// that turns and plays idle, run and celebration animations.
class Footballer : public MatchBehaviour {
  public:
    sim::Fixed maxVelocity;
    sim::Fixed shootDistance = sim::Fixed::FromDouble(2.5);
    sim::Fixed shootForce = 95;

    engine::SpriteRenderer* sp = nullptr;
    engine::SpriteRenderer* shootAreaSp = nullptr;
    engine::SpriteRenderer* playerFace = nullptr;
    engine::Transform* avatarTransform = nullptr;
    engine::Animator* anim = nullptr;

    SkillType skillSelected = SkillType::None;
    // Real seconds of the current use; 0 would be a use without end.
    float skillTime = 3.0F;
    bool callEveryFrameSkill = false;
    int skillCooldown = 25;
    // The last press, then the last end of a use, in real seconds; far enough back that the
    // first press works at once.
    float skillStartedAt = -300.0F;
    bool pressedSkill = false;
    bool calledSkill = false;
    bool skillInProgress = false;

    ~Footballer() override;

    void SetAnimationState(AnimationState s);

    // Starts a use unless the player is still cooling down; returns whether it did.
    bool PressSkill();
    bool IsSkillActive() const;
    // Real seconds of cool-down left, not counting the pause the match is in.
    float GetSkillTimer() const;
    int GetSkillMaxCooldown() const { return skillCooldown; }

    // The ball is pulled toward the player, as hard as a shot.
    void AttractBallSkill();
    // Twice the reach, the collider and the drawn size, and back.
    void MakeBiggerSkill();
    void MakeBiggerSkillEnded();
    void FasterMovementSkill();
    void FasterMovementSkillEnded();

    virtual void StartSkill() = 0;
    virtual void EndSkill() = 0;

  protected:
    explicit Footballer(sim::Fixed speed);

    // The duration and every-tick mode of a skill's use; a value that names no skill keeps them.
    void SetSkillTiming(SkillType skill, std::int32_t strengthLevel);
    // The start and end effects any player may carry; the user's own skills do nothing here.
    void StartSharedSkill(SkillType skill);
    void EndSharedSkill(SkillType skill);
    // A continuous force on the ball, as strong as this player's shot.
    void PullBallToward(sim::FixedVec2 target) const;
    // A tick of a running use: the end test, otherwise the start (again, for every-tick skills).
    void SkillTick();
    // The ball's trail while this player's use runs.
    virtual engine::Color SkillTrailColor() const = 0;
    // Whether that trail is dashed, as the rivals' is in the colour-blind mode.
    virtual bool SkillTrailDashed() const { return false; }
    // The character's animation trigger for a celebration.
    virtual const char* CelebrationTrigger() const { return "celebrate"; }
    // A press took effect.
    virtual void SkillPressed() {}
    // The start effect has just been applied.
    virtual void SkillStarted() {}

  private:
    // Doubles, or halves back, the collider, the reach and the drawn size.
    void Resize(bool grow);
};

}  // namespace match
