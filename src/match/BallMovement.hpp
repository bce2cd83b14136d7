#pragma once

#include "engine/Color.hpp"
#include "match/MatchBehaviour.hpp"
#include "sim/Fixed.hpp"
#include "sim/FixedVec2.hpp"
#include "sim/SimRoutine.hpp"

namespace engine {
class TrailRenderer;
class Transform;
}  // namespace engine

namespace match {

// The ball: a passive body that players push and shoot. It reports goals when it enters a goal's
// trigger, its speed is capped per axis once a frame, its model rolls with it and its trail shows
// skill use by colour.
class BallMovement : public MatchBehaviour {
  public:
    static constexpr const char* kGoalLeftTag = "GoalLeft";
    static constexpr const char* kGoalRightTag = "GoalRight";

    // Cap of each velocity component, units a second.
    sim::Fixed maxVelocity = 25;
    sim::Fixed minusOne = -1;
    engine::TrailRenderer* trail = nullptr;
    // The kick-off spot.
    sim::FixedVec2 startPos;
    engine::Transform* ballAvatar = nullptr;

    // Stops the ball 3 simulated seconds from now and puts it on its spot 3 seconds later.
    void Respawn();
    // The trail's colour, always at half opacity, drawn whole or in dashes.
    void SetTrailColor(engine::Color color, bool dashed = false);
    // World units of each dash of a dashed trail: a few over the trail of a hard shot.
    static constexpr float kTrailDash = 0.8F;
    void CapVelocity();
    void RotateTowardsVelocity();

    void OnTriggerEnter(sim::SimBehaviour& other) override;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    sim::SimRoutine ResetRoutine();

    bool tracked_ = false;
};

}  // namespace match
