#pragma once

#include "engine/Routine.hpp"
#include "match/AnimationState.hpp"
#include "match/Footballer.hpp"
#include "match/SkillType.hpp"
#include "sim/Fixed.hpp"
#include "sim/FixedVec2.hpp"
#include "sim/SimRoutine.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace match {

class EnterColliderTutorial;

// The user's player: a disc driven by the stick, shooting when a second finger touches the
// screen, asking for a pass with a quick double tap of that finger. Its input goes into the
// tick's input record and is read back in the same tick, so the movement itself is fixed-point
// simulation. It carries the skill equipped in the wardrobe and, in some matches, a second one.
class PlayerMovement : public Footballer {
  public:
    // Input slots of the tick's record.
    static constexpr int kVerticalSlot = 0;
    static constexpr int kHorizontalSlot = 1;
    static constexpr int kShootSlot = 3;
    // Units the side that conceded the last goal restarts further forward.
    static constexpr float kConcededShift = 20.0F;

    bool canMove = true;
    bool wasShooting = false;
    bool isShooting = false;
    sim::Fixed horizontal;
    sim::Fixed vertical;
    engine::Transform* startPos = nullptr;
    engine::SpriteRenderer* bgGradient = nullptr;
    AnimationState previousState = AnimationState::None;
    engine::GameObject* ballRequestObj = nullptr;
    // Real seconds. Before any tap and any request both lie far back, so that neither a first
    // tap nor the first seconds of the process count as a recent one.
    static constexpr float kLongAgo = -1.0e9F;
    float timeFromLastTap = kLongAgo;
    float timeLastBallRequest = kLongAgo;
    float timeBetweenTaps = 0.5F;
    float timeBetweenRequests = 1.0F;
    // World units.
    float distanceToRequestPas = 6.0F;
    bool lastFrameWasTapped = false;

    // The skill being played: the equipped one or the match's second skill.
    SkillType juegaSkill = SkillType::None;
    bool sonidoSkillunaVez = false;

    PlayerMovement();

    void SetStartPos(engine::Transform* t);
    void MoveToStartPos();
    void Respawn();
    bool IsLeftSide() const { return true; }
    // A pass request lasts two seconds; the marker over the player shows exactly while it does.
    bool IsBallRequesting();
    void Shoot();
    void ShootPressed();
    void LoadPlayerFace();
    void SetColor();
    void ColorShooting(bool on);
    void RotateTowardsVelocity(sim::FixedVec2 d);
    void SetAnimationBasedOnSpeed(sim::FixedVec2 d);
    void CheckIfRequestBall();

    // --- Skills ---
    void SetUpSkill();
    void StartSkill() override;
    void EndSkill() override;
    // Every rival is pushed away from the player, the farther the harder.
    void PushOtherPlayersSkill();
    void StrongerShootingSkill();
    void StrongerShootingSkillEnded();
    // The player jumps onto its own goal.
    void TeleportSkill();
    // The ball is pulled toward the rivals' goal, as hard as a shot.
    void AttractBallGoalSkill();
    void MultiplySkill();
    void MultiplySkillEnded();

    void SimulateSetup() override;
    void SimulateInput(sim::InputRecord& input) override;
    void SimulateTick() override;

  protected:
    void LateUpdate() override;
    engine::Color SkillTrailColor() const override;
    void SkillPressed() override;
    void SkillStarted() override;
    // The user's character has no celebration of its own: it runs.
    const char* CelebrationTrigger() const override { return "run"; }

  private:
    engine::Routine MoveToStartPosNextFrame();
    sim::SimRoutine RespawnRoutine();
    sim::FixedVec2 StartPoint(float shiftX) const;
    // The skill a press or a use is about: the second skill when that was pressed last.
    SkillType PlayedSkill() const;

    EnterColliderTutorial* tutorialZone_ = nullptr;
};

}  // namespace match
