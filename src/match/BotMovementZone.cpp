/*
 * Freezes, places and releases a computer player around a kick-off. Respawn starts RespawnRoutine,
 * which runs on the simulated clock and writes canMove, the same flag that the match's own stop
 * and release calls write. SetStartPos has to come first, or the player is frozen and released
 * where it stands.
 */
#include "match/BotMovementZone.hpp"

#include "engine/Transform.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "match/GameManager.hpp"
#include "sim/WaitSim.hpp"

namespace match {

namespace {

constexpr engine::Color kRightColor = engine::Color::FromRgba8(0xEE, 0x0B, 0x0B);
constexpr engine::Color kLeftColor = engine::Color::FromRgba8(0x4F, 0x89, 0xFF);

}  // namespace

void BotMovementZone::SetStartPos(engine::Transform* start) {
    startPos = start;
    if (startPos != nullptr) {
        const engine::Vector3 at = startPos->position();
        Transform().SetPosition({sim::Fixed::FromFloat(at.x), sim::Fixed::FromFloat(at.y)});
    }
}

void BotMovementZone::Respawn() {
    StartRoutine(RespawnRoutine());
}

// The player is placed 3 s after the call and released 3 s later. That adds up to 6 s, as long as
// GameManager's Countdown, which starts in the same step, so both free the player together. A
// skillbot skips both waits.
sim::SimRoutine BotMovementZone::RespawnRoutine() {
    if (!skillbot) {
        co_await sim::WaitSim{3};
    }
    shouldLookAtBall = true;
    SetAnimationState(AnimationState::Idle);
    canMove = false;
    Body().SetVelocity(sim::FixedVec2::Zero());
    if (startPos != nullptr) {
        float x = startPos->position().x;
        const GameManager* manager = GameManager::instance;
        // Once a goal has been scored, the side that conceded last starts 20 units off its spot: a
        // right player with its spot at x = 30 goes to 10, a left one at -30 goes to -10.
        if (manager != nullptr && (manager->goalsLeft > 0 || manager->goalsRight >= 1)) {
            if (team == Team::Right && manager->ultimoGolIzquierda) {
                x -= kConcededShift;
            } else if (team == Team::Left && !manager->ultimoGolIzquierda) {
                x += kConcededShift;
            }
        }
        Transform().SetPosition(
            {sim::Fixed::FromFloat(x), sim::Fixed::FromFloat(startPos->position().y)});
    }
    if (!skillbot) {
        co_await sim::WaitSim{3};
    }
    shouldLookAtBall = false;
    SetAnimationState(AnimationState::Run);
    canMove = true;
    co_await sim::WaitSim{sim::Fixed::FromDouble(0.05)};
    SetAnimationState(AnimationState::Run);
}

void BotMovementZone::SetAnimationState(AnimationState s) {
    if (anim == nullptr) {
        return;
    }
    switch (s) {
        case AnimationState::Idle:
            anim->SetTrigger("idle");
            break;
        case AnimationState::Run:
            anim->SetTrigger("run");
            break;
        case AnimationState::Celebrate:
            anim->SetTrigger("celebrate");
            break;
        default:
            break;
    }
}

void BotMovementZone::SetColor() {
    const engine::Color color = team == Team::Right ? kRightColor : kLeftColor;
    for (engine::SpriteRenderer* renderer : {sp, borderSP}) {
        if (renderer != nullptr) {
            renderer->color = color;
        }
    }
}

// Frozen from set-up on, until a respawn or the match's release sets canMove.
void BotMovementZone::SimulateSetup() {
    Body().SetVelocity(sim::FixedVec2::Zero());
    SetColor();
    canMove = false;
    Track(canMove);
}

}  // namespace match
