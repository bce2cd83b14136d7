#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "BotFixture.hpp"
#include "engine/Transform.hpp"

namespace {

using match::AvoidDir;
using match::BotMovementZone;
using sim::Fixed;
using sim::FixedVec2;

FixedVec2 At(double x, double y) {
    return {Fixed::FromDouble(x), Fixed::FromDouble(y)};
}

TEST(BotGeometry, ClosestPointOnLineAndSegment) {
    struct Case {
        FixedVec2 p;
        bool clamp;
        FixedVec2 expected;
    };
    const FixedVec2 a = At(0, 0);
    const FixedVec2 b = At(4, 0);
    const Case cases[] = {
        {At(2, 3), true, At(2, 0)},   // above the middle
        {At(9, 1), true, b},          // beyond B: B itself
        {At(-3, 1), true, a},         // before A: A itself
        {At(9, 1), false, At(9, 0)},  // the infinite line
        {At(-3, 1), false, At(-3, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BotMovementZone::GetClosetPoint(a, b, c.p, c.clamp), c.expected)
            << c.p.x.ToDouble() << ", " << c.p.y.ToDouble() << " clamp " << c.clamp;
    }
}

TEST(BotGeometry, IntersectionOfInfiniteLines) {
    bool found = false;
    // The crossing lies beyond both segments as given: lines, not segments.
    EXPECT_EQ(BotMovementZone::GetIntersectionPointCoordinates(At(0, 0), At(1, 1), At(5, 0),
                                                               At(5, 1), found),
              At(5, 5));
    EXPECT_TRUE(found);
    EXPECT_EQ(BotMovementZone::GetIntersectionPointCoordinates(At(0, 0), At(1, 0), At(0, 2),
                                                               At(7, 2), found),
              FixedVec2::Zero());
    EXPECT_FALSE(found);
}

TEST(BotGeometry, AlmostEqualsComparesMagnitudes) {
    EXPECT_TRUE(BotMovementZone::AlmostEquals(2, -2));
    EXPECT_TRUE(BotMovementZone::AlmostEquals(Fixed::FromDouble(3.05), 3));
    EXPECT_FALSE(BotMovementZone::AlmostEquals(Fixed::FromDouble(3.15), -3));
    EXPECT_FALSE(BotMovementZone::AlmostEquals(0, 1));
}

// The heading test answers as the angle does: for any two directions, tiny, pitch-sized or huge,
// and for directions a hair either side of the tolerance, where only the angle itself can tell.
RC_GTEST_PROP(BotGeometryProperties, HeadingToleranceIsTheAngles, ()) {
    const auto raw = rc::gen::oneOf(
        rc::gen::inRange<std::int64_t>(-1000, 1001),
        rc::gen::inRange<std::int64_t>(-(std::int64_t{40} << 32), std::int64_t{40} << 32),
        rc::gen::inRange<std::int64_t>(-(std::int64_t{1} << 62), std::int64_t{1} << 62));
    const FixedVec2 from{Fixed::FromRaw(*raw), Fixed::FromRaw(*raw)};
    FixedVec2 to{Fixed::FromRaw(*raw), Fixed::FromRaw(*raw)};
    if (*rc::gen::arbitrary<bool>()) {
        // from turned by 20 degrees and a few millionths of one either way, and stretched.
        const double turn =
            (20.0 + static_cast<double>(*rc::gen::inRange(-2000, 2001)) * 1e-7) * M_PI / 180.0;
        const double stretch = std::ldexp(1.0, *rc::gen::inRange(-8, 9));
        const double x = from.x.ToDouble();
        const double y = from.y.ToDouble();
        const double sign = *rc::gen::arbitrary<bool>() ? 1.0 : -1.0;
        RC_PRE(std::abs(x) + std::abs(y) < 1e6);
        to = {Fixed::FromDouble(stretch * (x * std::cos(turn) - sign * y * std::sin(turn))),
              Fixed::FromDouble(stretch * (sign * x * std::sin(turn) + y * std::cos(turn)))};
    }
    RC_ASSERT(BotMovementZone::WithinHeadingTolerance(from, to) ==
              (Fixed::Abs(FixedVec2::Angle(from, to)) < Fixed(20)));
}

// The kick point is never further from the ball than a unit and a raw unit, which the holding
// test relies on to answer most players without it.
RC_GTEST_PROP(BotGeometryProperties, KickPointIsWithinAUnitOfTheBall, ()) {
    const auto coordinate = rc::gen::map(
        rc::gen::oneOf(
            rc::gen::inRange<std::int64_t>(-1000, 1001),
            rc::gen::inRange<std::int64_t>(-(std::int64_t{40} << 32), std::int64_t{40} << 32)),
        [](std::int64_t raw) { return Fixed::FromRaw(raw); });
    const FixedVec2 ball{*coordinate, *coordinate};
    const FixedVec2 target{*coordinate, *coordinate};
    const sim::wide::UInt128 reach = (std::uint64_t{1} << 32) + 1;
    RC_ASSERT(match::ExactDistance::Between(BotMovementZone::KickPoint(ball, target), ball) <=
              reach * reach);
}

TEST(BotGeometry, KickPointIsOneUnitBehindTheBall) {
    EXPECT_EQ(BotMovementZone::KickPoint(At(10, 0), At(28, 0)), At(9, 0));
    // Ball on the target: no direction, the ball itself.
    EXPECT_EQ(BotMovementZone::KickPoint(At(3, 4), At(3, 4)), At(3, 4));
}

TEST(BotGeometry, SidewaysStepChoosesTheSideNearerTheKickPointAndKeepsIt) {
    // Ball to the right of the player, kick point below the ball: the clockwise turn (0, -v.x)
    // heads down, toward it.
    AvoidDir side = AvoidDir::None;
    const FixedVec2 step = BotMovementZone::SidewaysStep(At(2, 0), At(0, 0), At(2, -1), side);
    EXPECT_EQ(step, At(0, -2));
    EXPECT_EQ(side, AvoidDir::Positive);
    // Once chosen the side stays, even when the kick point is now on the other side.
    EXPECT_EQ(BotMovementZone::SidewaysStep(At(2, 0), At(0, 0), At(2, 1), side), At(0, -2));
    side = AvoidDir::None;
    EXPECT_EQ(BotMovementZone::SidewaysStep(At(2, 0), At(0, 0), At(2, 1), side), At(0, 2));
    EXPECT_EQ(side, AvoidDir::Negative);
    // Standing on the ball: nothing to turn, and a tie chooses the negative side.
    side = AvoidDir::None;
    EXPECT_EQ(BotMovementZone::SidewaysStep(At(1, 1), At(1, 1), At(0, 1), side), FixedVec2::Zero());
    EXPECT_EQ(side, AvoidDir::Negative);
}

// --- Queries on the pitch, 2 a side: rivals R0 and R1, then team-mate L0, then the user. ---

class BotPerception : public BotFixture {
  protected:
    void SetUp() override {
        StartMatch(2);
        ASSERT_EQ(left.size(), 1U);
        ASSERT_EQ(right.size(), 2U);
        Scatter();
    }
};

TEST_F(BotPerception, AimedAtOwnGoalThroughTheMouthNotBesideItNorParallel) {
    struct Case {
        const char* what;
        bool rival;
        FixedVec2 player;
        FixedVec2 ball;
        bool aimed;
    };
    // Own goal lines: x = -28 (left side) and x = 28 (right side), posts at y = 4 and y = -4.
    const Case cases[] = {
        {"kicking straight at it", false, At(-10, 0), At(-20, 0), true},
        {"standing between goal and ball, facing away", false, At(-20, 0), At(-10, 0), true},
        {"diagonal into the mouth", false, At(-10, -2), At(-20, 0), true},
        {"diagonal past the top post", false, At(-10, -6), At(-20, 0), false},
        {"level with the goal, beside it", false, At(-10, 10), At(-20, 10), false},
        {"parallel to the goal line", false, At(-20, 5), At(-20, 0), false},
        {"the rivals' goal, straight", true, At(10, 1), At(20, 1), true},
        {"the rivals' goal, parallel", true, At(20, -6), At(20, 3), false},
    };
    for (const Case& c : cases) {
        BotMovementZone& bot = c.rival ? *right[0] : *left[0];
        bot.Transform().SetPosition(c.player);
        ball->Transform().SetPosition(c.ball);
        EXPECT_EQ(bot.IsAimedToSelfGoal(), c.aimed) << c.what;
    }
}

TEST_F(BotPerception, BallOnTheCentreLineIsOnNobodysSide) {
    Put(*ball, 0.0, 3.0);
    EXPECT_FALSE(left[0]->BallIsOnMySide());
    EXPECT_FALSE(right[0]->BallIsOnMySide());
    Put(*ball, -0.5, 3.0);
    EXPECT_TRUE(left[0]->BallIsOnMySide());
    EXPECT_FALSE(right[0]->BallIsOnMySide());
    // A centre line moved past the ball moves the ball to the other side.
    engine::Transform& centre = *match::GameManager::instance->centerOfField;
    const engine::Vector3 kept = centre.position();
    centre.SetPosition({-1.0F, kept.y, kept.z});
    EXPECT_FALSE(left[0]->BallIsOnMySide());
    EXPECT_TRUE(right[0]->BallIsOnMySide());
    centre.SetPosition(kept);
    EXPECT_TRUE(left[0]->BallIsOnMySide());
}

TEST_F(BotPerception, DangerIsMeasuredFromWhereverTheOwnGoalStands) {
    // The left side's goal line is at x = -28: danger within 15 of the goal.
    sim::BodyTransform& goal = *match::GameManager::instance->leftGoal;
    const FixedVec2 kept = goal.Position();
    Put(*ball, -14.0, 0.0);
    EXPECT_TRUE(left[0]->IsBallCloseToGoal());
    goal.SetPosition(At(-30, 0));
    EXPECT_FALSE(left[0]->IsBallCloseToGoal());
    goal.SetPosition(kept);
    EXPECT_TRUE(left[0]->IsBallCloseToGoal());
}

TEST_F(BotPerception, HoldingTheBallIsStandingNearTheKickPointAndTheUserNeverCounts) {
    Put(*ball, 10.0, 0.0);
    // K for the left side: (9, 0).
    Put(*player, 9.0, 0.0);
    EXPECT_FALSE(left[0]->IsTeamHaveTheBall());
    EXPECT_FALSE(right[0]->IsOpponentHaveTheBall());
    Put(*left[0], 6.5, 0.0);
    EXPECT_TRUE(left[0]->IsHaveTheBall());
    EXPECT_TRUE(left[0]->IsTeamHaveTheBall());
    EXPECT_TRUE(right[1]->IsOpponentHaveTheBall());
    Put(*left[0], 6.0, 0.0);
    EXPECT_FALSE(left[0]->IsHaveTheBall());
    // Asked again after every move, of a player or of the ball, and after a change of the list.
    EXPECT_FALSE(left[0]->IsTeamHaveTheBall());
    Put(*ball, 7.0, 0.0);
    EXPECT_TRUE(left[0]->IsTeamHaveTheBall());
    EXPECT_TRUE(right[0]->IsOpponentHaveTheBall());
    std::vector<sim::BodyTransform*>& mates = match::GameManager::instance->leftTeam;
    const std::vector<sim::BodyTransform*> all = mates;
    std::erase(mates, &left[0]->Transform());
    EXPECT_FALSE(right[0]->IsOpponentHaveTheBall());
    mates = all;
    EXPECT_TRUE(right[0]->IsOpponentHaveTheBall());
    // A member replaced in place, the list as long as before.
    *std::ranges::find(mates, &left[0]->Transform()) = &player->Transform();
    EXPECT_FALSE(right[0]->IsOpponentHaveTheBall());
    mates = all;
    EXPECT_TRUE(right[0]->IsOpponentHaveTheBall());
}

// A decision reads the pitch once and keeps it while it runs; the questions asked after it read
// the match again, whatever changed since.
TEST_F(BotPerception, QuestionsAfterADecisionReadTheMatchAgain) {
    BotMovementZone& bot = *left[0];
    Put(*ball, 10.0, 0.0);
    Put(bot, 7.0, 0.0);
    bot.ChooseWhatToDo();
    EXPECT_TRUE(bot.IsHaveTheBall());
    EXPECT_EQ(bot.GetPositionTowardsBackOfBall(), At(9, 0));
    // Nothing moved, but the match has no ball any more: the kick point is one unit behind the
    // pitch's centre, out of reach.
    match::BallMovement* const kept = match::GameManager::ball;
    match::GameManager::ball = nullptr;
    EXPECT_EQ(bot.GetPositionTowardsBackOfBall(), At(-1, 0));
    EXPECT_EQ(bot.GetPositionTowardsBackOfBallToPass(),
              BotMovementZone::KickPoint(FixedVec2::Zero(), player->Transform().Position()));
    EXPECT_FALSE(bot.IsHaveTheBall());
    match::GameManager::ball = kept;
    bot.team = match::Team::Right;
    EXPECT_EQ(bot.GetPositionTowardsBackOfBall(), At(11, 0)) << "the other side's kick point";
    bot.team = match::Team::Left;
    // The team list changed, with nothing moved.
    EXPECT_TRUE(bot.IsTeamHaveTheBall());
    std::vector<sim::BodyTransform*>& mates = match::GameManager::instance->leftTeam;
    const std::vector<sim::BodyTransform*> all = mates;
    bot.ChooseWhatToDo();
    std::erase(mates, &bot.Transform());
    EXPECT_FALSE(bot.IsTeamHaveTheBall());
    mates = all;
    EXPECT_TRUE(bot.IsTeamHaveTheBall());
}

TEST_F(BotPerception, ClosestToBallAllowsTiesAndCountsTheUser) {
    Put(*ball, -10.0, 0.0);
    Put(*left[0], -10.0, 5.0);
    Put(*player, -10.0, -5.0);
    EXPECT_TRUE(left[0]->IsClosestToBall());
    Put(*player, -10.0, -4.9);
    EXPECT_FALSE(left[0]->IsClosestToBall());
    // Asked again after the ball moves and after a change of the list, with nothing else moved.
    Put(*ball, -10.0, 0.2);
    EXPECT_TRUE(left[0]->IsClosestToBall());
    Put(*ball, -10.0, 0.0);
    EXPECT_FALSE(left[0]->IsClosestToBall());
    std::vector<sim::BodyTransform*>& mates = match::GameManager::instance->leftTeam;
    const std::vector<sim::BodyTransform*> all = mates;
    std::erase(mates, &player->Transform());
    EXPECT_TRUE(left[0]->IsClosestToBall());
    mates = all;
    EXPECT_FALSE(left[0]->IsClosestToBall());
}

TEST_F(BotPerception, EnemyNearToPassTestsTheComputerPlayerOfTheSameIndex) {
    // For a rival the opponents are [L0, user] and the computer players [R0, R1, L0]: the
    // opponent at index i is measured, the computer player at index i is asked if it is free.
    BotMovementZone& asker = *right[1];
    Put(asker, 10.0, 0.0);
    Put(*right[0], 20.0, 10.0);
    Put(*left[0], 14.0, 0.0);  // index 0, within 10 of the asker
    EXPECT_TRUE(asker.IsEnemyNearToPass()) << "R0 is free";
    Put(*player, 21.0, 12.0);  // within 4 of R0
    EXPECT_FALSE(asker.IsEnemyNearToPass()) << "R0 is marked, and the user is far from R1";
    Put(*player, 14.0, 5.0);    // index 1, within 10 of the asker but not 4: R1 itself is free
    Put(*left[0], 20.0, 12.0);  // out of range of the asker, marking R0
    EXPECT_TRUE(asker.IsEnemyNearToPass()) << "R1 answers for the user's index";
    Put(*left[0], 13.0, 0.0);  // marks R1 now, within 4
    Put(*player, 30.0, 30.0);
    EXPECT_FALSE(right[0]->IsEnemyNear());
    EXPECT_TRUE(asker.IsEnemyNearToPass()) << "index 0: L0 near the asker, R0 free";
    // The team-mate's own opponents are rivals, and the computer players at their indices are
    // rivals too: it never finds a free partner this way.
    Put(*right[0], -12.0, 0.0);
    Put(*left[0], -10.0, 0.0);
    Put(*right[1], -8.0, 0.0);
    EXPECT_FALSE(left[0]->IsEnemyNearToPass());
}

TEST_F(BotPerception, TheRivalsFirstPlayerPassesToItself) {
    // The rivals pass to their first player, so for that player (the only one in a 1-a-side
    // match) the receiver is itself: the pass point is on the far side of the
    // ball from it.
    Put(*ball, 0.0, 0.0);
    Put(*right[0], 5.0, 0.0);
    EXPECT_EQ(right[0]->GetPositionTowardsBackOfBallToPass(), At(-1, 0));
}

}  // namespace
