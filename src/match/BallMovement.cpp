#include "match/BallMovement.hpp"

#include "engine/Engine.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "match/GameManager.hpp"
#include "sim/WaitSim.hpp"

namespace match {

namespace {

// Degrees the model turns per unit of speed and second.
constexpr float kRollRate = -50.0F;

}  // namespace

void BallMovement::Respawn() {
    StartRoutine(ResetRoutine());
}

sim::SimRoutine BallMovement::ResetRoutine() {
    co_await sim::WaitSim{3};
    Body().SetVelocity(sim::FixedVec2::Zero());
    co_await sim::WaitSim{3};
    Transform().SetPosition(startPos);
    Body().SetVelocity(sim::FixedVec2::Zero());
}

void BallMovement::SetTrailColor(engine::Color color, bool dashed) {
    if (trail != nullptr) {
        color.a = 0.5F;
        trail->startColor = color;
        trail->endColor = color;
        trail->dashLength = dashed ? kTrailDash : 0.0F;
    }
}

void BallMovement::CapVelocity() {
    const sim::FixedVec2 v = Body().Velocity();
    const sim::Fixed low = maxVelocity * minusOne;
    sim::Fixed x = v.x;
    sim::Fixed y = v.y;
    if (v.x > maxVelocity) {
        x = maxVelocity;
    }
    if (v.y > maxVelocity) {
        y = maxVelocity;
    }
    if (v.x < low) {
        x = low;
    }
    if (v.y < low) {
        y = low;
    }
    Body().SetVelocity({x, y});
}

void BallMovement::RotateTowardsVelocity() {
    // The scene keeps one turn, about the view axis: the part of the roll that goes with
    // vertical speed. The turn that goes with horizontal speed is about the screen's vertical
    // axis, which a top-down view does not show.
    if (ballAvatar != nullptr) {
        const float vy = Body().Velocity().y.ToFloat();
        ballAvatar->localRotation += kRollRate * vy * engine::Time::deltaTime();
    }
}

void BallMovement::OnTriggerEnter(sim::SimBehaviour& other) {
    if (other.Tag() == kGoalLeftTag) {
        GameManager::AddScoreLeft();
    }
    if (other.Tag() == kGoalRightTag) {
        GameManager::AddScoreRight();
    }
}

void BallMovement::OnEnable() {
    if (!tracked_ && IsInSimulation()) {
        tracked_ = true;
        Track(maxVelocity);
    }
}

void BallMovement::Update() {
    if (!IsInSimulation()) {
        return;
    }
    CapVelocity();
    // The roll is only seen.
    if (engine::Engine::Current().watched) {
        RotateTowardsVelocity();
    }
}

}  // namespace match
