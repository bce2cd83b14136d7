/*
 * Turns a chosen behaviour into movement and kicks. A behaviour records itself in currentState,
 * which teammates consult when they decide, and writes appliedVector, the offset from the player
 * to where it should head. Chasing runs through Chase, which steers for a point behind the ball,
 * sidesteps when the ball is in the way and shoots once ShouldShoot agrees. When two behaviours
 * run in one decision, the later one's vector replaces the earlier one's.
 */
#include "bots/BotMovementZone.hpp"

#include <algorithm>
#include <cstdint>

#include "bots/AIZoneZun.hpp"
#include "bots/ExactDistance.hpp"
#include "bots/ZoneManager.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "match/BallMovement.hpp"
#include "match/GameManager.hpp"
#include "match/PlayerMovement.hpp"
#include "match/SoundManager.hpp"
#include "sim/ForceMode.hpp"
#include "sim/WideMath.hpp"

namespace match {

namespace {

using sim::Fixed;
using sim::FixedVec2;

const Fixed kClearingRange = 15;
const Fixed kLastDitchRange = 5;
const Fixed kHeadingTolerance = 20;
// tan(19.9999 degrees) rounded down and tan(20.0001 degrees) rounded up, in units of 2^-32: the
// angle's own rounding stays far inside that margin.
constexpr std::int64_t kTanBelowTolerance = 1563231763;
constexpr std::int64_t kTanAboveTolerance = 1563248743;

const Fixed kKickPointTolerance = Fixed::FromDouble(1.35);
const Fixed kCrowdingRange = Fixed::FromDouble(2.65);
const Fixed kOnLineTolerance = Fixed::FromDouble(0.1);
const Fixed kArrivalRadius = 1;
// A threshold for the random draw: the kick follows a draw above it, so raising the value makes
// kicks rarer.
constexpr float kCelebrationKickChance = 0.85F;

}  // namespace

bool BotMovementZone::UserRequestsBall() const {
    const GameManager* m = GameManager::instance;
    return m != nullptr && m->player != nullptr && m->player->IsBallRequesting();
}

// Checks the reach itself, so a caller may try a kick from anywhere. The push runs from the player
// through the ball with the same strength at every distance, so the aim comes wholly from where
// the player stands.
void BotMovementZone::Shoot() {
    BallMovement* ball = GameManager::ball;
    if (ball == nullptr) {
        return;
    }
    const FixedVec2 at = BallPosition();
    if (!ExactDistance::Within(Position(), at, shootDistance)) {
        return;
    }
    ball->Body().AddForce((at - Position()).Normalized() * shootForce, sim::ForceMode::Impulse);
    GameManager::CountKick(*this, team);
    if (SoundManager::instance != nullptr) {
        SoundManager::instance->Kick();
    }
}

// The kick point lies one unit behind the ball, seen from the target, so standing near it lines
// the push up. With the ball at (5, 0) and the goal at (20, 0) the kick point is (4, 0); a player
// at (3, 0) is 1 away, inside 1.35, and pushes straight at the goal.
bool BotMovementZone::ShouldShoot() const {
    if (!ExactDistance::Within(Position(), BallPosition(), shootDistance)) {
        return false;
    }
    if (ExactDistance::Within(Position(), GetPositionTowardsBackOfBall(), kKickPointTolerance)) {
        return true;
    }
    if (UserRequestsBall() &&
        ExactDistance::Within(Position(), GetPositionTowardsBackOfBallToPass(),
                              kKickPointTolerance)) {
        engine::Log::Info("GIVING THE BALL BOSS!");
        return true;
    }
    return false;
}

bool BotMovementZone::WithinHeadingTolerance(FixedVec2 from, FixedVec2 to) {
    // A ball at rest therefore never counts as heading anywhere.
    if (from == FixedVec2::Zero() || to == FixedVec2::Zero()) {
        return false;  // the angle reads 90
    }
    std::int64_t ax = 0;
    std::int64_t ay = 0;
    std::int64_t bx = 0;
    std::int64_t by = 0;
    FixedVec2::ScaleForAngle(from, ax, ay);
    FixedVec2::ScaleForAngle(to, bx, by);
    using sim::wide::Int128;
    // Products of two 64-bit values can need up to 128 bits.
    const Int128 dot = static_cast<Int128>(ax) * bx + static_cast<Int128>(ay) * by;
    // The tangent test below holds only under 90 degrees: without this exit, nearly opposite
    // vectors would give a small cross product and could pass.
    if (dot <= 0) {
        return false;  // a right angle or more
    }
    Int128 cross = static_cast<Int128>(ax) * by - static_cast<Int128>(ay) * bx;
    cross = cross < 0 ? -cross : cross;
    // The angle's tangent against the tangents either side of the tolerance.
    const Int128 scaled = cross * (Int128{1} << 32);
    // Multiplying the limit by dot avoids a division. For scaled vectors (1, 0) and (3, 1), dot is
    // 3 and cross is 1: 4294967296 is below 3 * 1563231763, so the angle, about 18.4 degrees,
    // passes.
    if (scaled < dot * kTanBelowTolerance) {
        return true;
    }
    if (scaled > dot * kTanAboveTolerance) {
        return false;
    }
    // Only angles in the narrow band between the two limits get here, where the rounded angle
    // itself must settle the answer.
    return Fixed::Abs(FixedVec2::Angle(from, to)) < kHeadingTolerance;
}

// True when the ball is close and nearer than the kick point, so walking straight on would bump it
// the wrong way. With the ball at (5, 0) and the kick point at (4, 0), a player at (7, 0) is 2
// from the ball and 3 from the point and avoids; one at (3, 0) does not.
bool BotMovementZone::ShouldAvoidBall() const {
    return ExactDistance::Within(Position(), BallPosition(), kCrowdingRange) &&
           ExactDistance::Within(
               Position(), BallPosition(),
               ExactDistance::Distance(Position(), GetPositionTowardsBackOfBall()));
}

bool BotMovementZone::ShouldAvoidBallToPass() const {
    return ExactDistance::Within(Position(), BallPosition(), kCrowdingRange) &&
           ExactDistance::Within(
               Position(), BallPosition(),
               ExactDistance::Distance(Position(), GetPositionTowardsBackOfBallToPass()));
}

// SidewaysStep keeps to the side stored in previousAvoidDir, so the detour does not flip between
// calls. The shot is tested in both cases, from the current position rather than the new vector.
void BotMovementZone::Chase(FixedVec2 kickPoint, bool avoid) {
    currentState = StateAI::Attack;
    if (avoid) {
        framesNotAvoiding = 0;
        appliedVector = SidewaysStep(BallPosition(), Position(), kickPoint, previousAvoidDir);
    } else {
        ++framesNotAvoiding;
        appliedVector = kickPoint - Position();
    }
    if (ShouldShoot()) {
        Shoot();
        shooting = true;
    }
}

void BotMovementZone::ChaseBall() {
    if (team == Team::Left && UserRequestsBall()) {
        ChaseBallToPass();
        return;
    }
    Chase(GetPositionTowardsBackOfBall(), ShouldAvoidBall());
}

void BotMovementZone::ChaseBallToPass() {
    Chase(GetPositionTowardsBackOfBallToPass(), ShouldAvoidBallToPass());
}

void BotMovementZone::Attack() {
    if (team == Team::Right && IsEnemyNearToPass()) {
        ChaseBallToPass();
    } else {
        ChaseBall();
    }
}

void BotMovementZone::ShouldClearTheBall() {
    // A chase started below replaces this state with Attack.
    currentState = StateAI::ClearBall;
    // The ball's distance from the own goal is only compared with limits, by its square.
    const FixedVec2 goal = OwnGoalAsShown();
    if (!ExactDistance::AtMost(goal, BallPosition(), kClearingRange)) {
        if (IsEnemyNear()) {
            ChaseBallToPass();
        }
        return;
    }
    const BallMovement* ball = GameManager::ball;
    const FixedVec2 ballVelocity = ball == nullptr ? FixedVec2::Zero() : ball->Body().Velocity();
    const bool inReach = ExactDistance::AtMost(BallPosition(), Position(), shootDistance);
    // GetVectorFromGoalToBall starts at the attacked goal, so this asks whether the ball is
    // rolling away from that goal, within 20 degrees.
    if (WithinHeadingTolerance(ballVelocity, GetVectorFromGoalToBall())) {
        TriggerLeadSkill();
        // A kick goes along the line from player through ball, so none is made when that line
        // crosses between the posts.
        if (IsAimedToSelfGoal()) {
            return;
        }
        if (inReach) {
            Shoot();
        }
        return;
    }
    if (ExactDistance::Within(goal, BallPosition(), kLastDitchRange)) {
        if (IsAimedToSelfGoal()) {
            return;
        }
        if (inReach && IsEnemyNear()) {
            Shoot();
        }
        return;
    }
    if (IsEnemyNearToPass() && team == Team::Right) {
        ChaseBallToPass();
    }
}

void BotMovementZone::SupportAttack() {
    currentState = StateAI::SupportAttack;
    // Keeps level with the ball along x and leaves y alone: from (2, 3) with the ball at (8, -1)
    // the vector is (6, 0).
    appliedVector = FixedVec2{BallPosition().x, Position().y} - Position();
}

// Joins the line from kick point to own goal at its nearest point, then follows it to the kick
// point. With the kick point at (4, 0), the goal at (-20, 0) and the player at (0, 3), the vector
// is first (0, -3), and (4, 0) once on the line.
void BotMovementZone::SupportDefense() {
    currentState = StateAI::SupportDefense;
    const FixedVec2 kick = GetPositionTowardsBackOfBall();
    const FixedVec2 onLine = GetClosetPoint(kick, OwnGoal(), Position(), true);
    appliedVector = ExactDistance::AtMost(Position(), onLine, kOnLineTolerance)
                        ? kick - Position()
                        : onLine - Position();
}

void BotMovementZone::GoTowardsGoal() {
    currentState = StateAI::GoTowardsGoal;
    appliedVector = OwnGoal() - Position();
}

void BotMovementZone::MoveToZone(bool isAttacking) {
    ZoneManager* zones = ZoneManager::instance;
    AIZoneZun* target = nullptr;
    if (zones != nullptr) {
        target = isAttacking ? zones->GetClosestZoneToBall(*this, team, true)
                             : zones->GetClosestZone(Transform(), team, false);
    }
    currentState = StateAI::GoToZone;
    if (target == nullptr) {
        // Every zone is held by others: cover the line from the ball to the own goal, on the
        // point of it nearest this player, the quickest way to stand between shot and goal.
        appliedVector = GetClosetPoint(BallPosition(), OwnGoal(), Position(), true) - Position();
        return;
    }
    const FixedVec2 toZone = target->Transform().Position() - Position();
    // Stops within one unit of the zone, so the player does not keep pushing back and forth over
    // its centre.
    appliedVector =
        ExactDistance::Within(target->Transform().Position(), Position(), kArrivalRadius)
            ? FixedVec2::Zero()
            : toZone;
}

void BotMovementZone::SetMovementCelebrateCorner() {
    const GameManager* m = GameManager::instance;
    if (m == nullptr) {
        return;
    }
    const sim::BodyTransform* corner = nullptr;
    if (m->isLastGoalLeft && team == Team::Right) {
        corner = m->leftBotCorner;
    } else if (!m->isLastGoalLeft && team == Team::Left) {
        corner = m->rightBotCorner;
    }
    // The side that did not score has no corner and keeps its vector.
    if (corner == nullptr) {
        return;
    }
    appliedVector = corner->Position() - Position();
    if (engine::Random::value() > kCelebrationKickChance) {
        Shoot();
        shooting = true;
    }
}

}  // namespace match
