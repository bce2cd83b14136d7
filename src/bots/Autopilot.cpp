#include "bots/Autopilot.hpp"

#include "bots/BotMovementZone.hpp"
#include "bots/ExactDistance.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "match/BallMovement.hpp"
#include "match/GameManager.hpp"
#include "match/MatchSimulation.hpp"
#include "match/PlayerMovement.hpp"

namespace match {

namespace {

using sim::Fixed;
using sim::FixedVec2;

// The same reach and tolerances as the computer players'.
const Fixed kKickPointTolerance = Fixed::FromDouble(1.35);
const Fixed kCrowdingRange = Fixed::FromDouble(2.65);
// A pass request only counts from further than the player's own request distance.
const Fixed kRequestDistance = 7;
// How far ahead of the ball the player waits for a pass.
const Fixed kSupportLead = 8;

constexpr int kFinger = 2;

Fixed Distance(FixedVec2 a, FixedVec2 b) {
    return ExactDistance::Distance(a, b);
}

bool Within(FixedVec2 a, FixedVec2 b, Fixed limit) {
    return ExactDistance::Within(a, b, limit);
}

}  // namespace

Autopilot& Autopilot::Attach(engine::Scene& scene) {
    auto& autopilot = scene.CreateObject("Autopilot").AddComponent<Autopilot>();
    MatchSimulation* host = MatchSimulation::Of(scene);
    if (host != nullptr) {
        // Called before the player collects its input in every tick.
        autopilot.simulation_ = &host->simulation();
        host->simulation().SetInputProvider([&autopilot](sim::InputRecord&) { autopilot.Think(); });
    }
    return autopilot;
}

void Autopilot::Steer(FixedVec2 direction) {
    const FixedVec2 unit = direction.Normalized();
    engine::InputState& input = engine::Engine::Current().input();
    input.SetAxis("Horizontal", unit.x.ToFloat());
    input.SetAxis("Vertical", unit.y.ToFloat());
}

bool Autopilot::TeammateHasBall(const GameManager& manager) {
    return BotMovementZone::AnyHoldsTheBall(manager.leftTeam);
}

bool Autopilot::NearestOfSide(const GameManager& manager, FixedVec2 me, FixedVec2 ball) {
    // By the squares, with a root only once a team-mate turns out nearer by its square: cheaper
    // than the list's kept answer, which the computer players who ask fill for themselves.
    return ExactDistance::NoneNearer(manager.leftTeam, ball, me);
}

void Autopilot::Chase(const PlayerMovement& player, FixedVec2 ball, FixedVec2 goal) {
    const FixedVec2 me = player.Transform().Position();
    const FixedVec2 kick = BotMovementZone::KickPoint(ball, goal);
    // Distances compared by their squares where a limit is fixed; the one between two distances
    // needs one of them.
    if (Within(me, ball, kCrowdingRange) && Within(me, ball, Distance(me, kick))) {
        Steer(BotMovementZone::SidewaysStep(ball, me, kick, side_));
        return;
    }
    side_ = AvoidDir::None;
    Steer(kick - me);
    // A kick is a fresh touch of the second finger, lifted in the next tick.
    if (Within(me, kick, kKickPointTolerance) && Within(me, ball, player.shootDistance) &&
        fingers_.empty()) {
        fingers_ = {kFinger, 0};
    }
}

void Autopilot::Think() {
    engine::InputState& input = engine::Engine::Current().input();
    const int fingers = fingers_.empty() ? 0 : fingers_.front();
    if (!fingers_.empty()) {
        fingers_.pop_front();
    }
    input.SetTouchCount(fingers);

    GameManager* manager = GameManager::instance;
    const BallMovement* ball = GameManager::ball;
    if (manager == nullptr || ball == nullptr || manager->player == nullptr ||
        manager->rightGoal == nullptr || manager->leftGoal == nullptr) {
        Steer(FixedVec2::Zero());
        return;
    }
    const PlayerMovement& player = *manager->player;
    const FixedVec2 me = player.Transform().Position();
    const FixedVec2 at = ball->Transform().Position();
    const FixedVec2 attack = manager->rightGoal->Position();
    const FixedVec2 own = manager->leftGoal->Position();
    if (TeammateHasBall(*manager)) {
        // Run ahead of the ball in the own lane and ask for it from there.
        Steer(FixedVec2{at.x + kSupportLead, me.y} - me);
        const std::uint64_t tick = simulation_->TickNumber();
        // Further than the distance: not within it and one raw unit more.
        if (fingers_.empty() && !Within(me, at, kRequestDistance + Fixed::FromRaw(1)) &&
            me.x > at.x && tick >= lastRequestTick_ + kRequestPause) {
            lastRequestTick_ = tick;
            fingers_ = {kFinger, 0, kFinger, 0};
        }
        return;
    }
    const bool ballInOwnHalf = manager->centerOfField != nullptr &&
                               Fixed::FromFloat(manager->centerOfField->position().x) > at.x;
    if (ballInOwnHalf || NearestOfSide(*manager, me, at)) {
        Chase(player, at, attack);
        return;
    }
    // Cover: the point of the line from the ball to the own goal nearest the player.
    Steer(BotMovementZone::GetClosetPoint(at, own, me, true) - me);
}

}  // namespace match
