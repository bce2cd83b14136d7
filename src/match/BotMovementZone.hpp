#pragma once

#include "match/AnimationState.hpp"
#include "match/MatchBehaviour.hpp"
#include "match/Team.hpp"
#include "sim/Fixed.hpp"
#include "sim/SimRoutine.hpp"

namespace engine {
class Animator;
class MeshRenderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace match {

// A computer player, team-mate or rival: its side, its start position, its freeze and release
// by the match, and its respawn after each goal. It decides nothing yet, so while it may move it
// stands where it is (or coasts where it was pushed).
class BotMovementZone : public MatchBehaviour {
  public:
    static constexpr float kConcededShift = 20.0F;

    Team team = Team::Left;
    sim::Fixed maxVelocity = 8;
    sim::Fixed shootDistance = sim::Fixed::FromDouble(2.5);
    sim::Fixed shootForce = 95;
    bool canMove = true;
    engine::Transform* startPos = nullptr;
    bool shouldLookAtBall = true;
    // The rivals' lead player, who may fire the rivals' skill.
    bool principal = false;
    // A clone of the Multiply skill: placed and released at once by its respawn.
    bool skillbot = false;
    engine::SpriteRenderer* sp = nullptr;
    engine::SpriteRenderer* borderSP = nullptr;
    engine::SpriteRenderer* shootAreaSp = nullptr;
    engine::SpriteRenderer* playerFace = nullptr;
    engine::Transform* avatarTransform = nullptr;
    engine::Animator* anim = nullptr;
    engine::MeshRenderer* rend = nullptr;

    bool IsLeftSide() const { return team == Team::Left; }
    void SetStartPos(engine::Transform* start);
    void Respawn();
    void SetAnimationState(AnimationState s);
    // The side's colour on the disc and its border.
    void SetColor();

    void SimulateSetup() override;

  private:
    sim::SimRoutine RespawnRoutine();
};

}  // namespace match
