#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <cstdint>
#include <vector>

#include "match/MatchStats.hpp"

namespace {

using match::MatchStats;
using match::Team;
using sim::Fixed;
using sim::FixedVec2;

constexpr Fixed kBallRadius = Fixed::FromRaw(Fixed::kOneRaw / 2);

MatchStats::Disc Ball(FixedVec2 at) {
    return {99, Team::Left, at, kBallRadius};
}

MatchStats::Disc Player(std::uint32_t id, Team side, FixedVec2 at) {
    return {id, side, at, Fixed(1)};
}

// The right goal, on its line at x = 28, with posts 3 either side of its middle, on a pitch 56
// long and 30 wide: the end line runs from y = -15 to 15 and the attacking half starts at x = 0.
const MatchStats::Goal kRightGoal{{28, 3}, {28, -3}, 15, 28};

TEST(MatchStatsTest, AKickIsAShotWhenItsLineReachesTheEndLineFromTheAttackingHalf) {
    enum Aim { Neither, Shot, OnGoal };
    struct Case {
        const char* what;
        FixedVec2 from;
        FixedVec2 velocity;
        Aim aim;
    };
    for (const Case c : {
             Case{"straight at it", {20, 0}, {10, 0}, OnGoal},
             Case{"inside the top post", {20, 0}, {8, 2}, OnGoal},
             Case{"at the bottom post", {20, 0}, {8, -3}, OnGoal},
             Case{"wide of the top post", {20, 0}, {8, 4}, Shot},
             Case{"from the wing across the goal", {14, 14}, {10, -16}, Shot},
             Case{"to the corner flag", {20, 0}, {8, 15}, Shot},
             Case{"past the corner flag, at the touch line", {20, 0}, {8, 16}, Neither},
             Case{"from the halfway line", {0, 0}, {10, 1}, OnGoal},
             Case{"from the own half", {-1, 0}, {10, 0}, Neither},
             Case{"a dribble sideways", {20, 0}, {1, 30}, Neither},
             Case{"a dribble back", {20, 0}, {-10, 0}, Neither},
             Case{"along the goal line's parallel", {20, 0}, {0, 10}, Neither},
             Case{"a dead ball", {20, 0}, {0, 0}, Neither},
             // Nearly along the goal line: the crossing lies far beyond the touch line.
             Case{"a hair forward", {20, 0}, {Fixed::FromRaw(1), 30}, Neither},
         }) {
        MatchStats stats;
        stats.Kick(Player(1, Team::Left, c.from - FixedVec2{1, 0}), c.from, c.velocity, kRightGoal);
        EXPECT_EQ(stats.Of(Team::Left).shots, c.aim == Neither ? 0 : 1) << c.what;
        EXPECT_EQ(stats.Of(Team::Left).shotsOnGoal, c.aim == OnGoal ? 1 : 0) << c.what;
        EXPECT_EQ(stats.Of(Team::Right).shots, 0) << c.what;
    }
    // The rival attacks the left goal, whose line lies behind the ball's start, to the left.
    MatchStats stats;
    stats.Kick(Player(2, Team::Right, {-19, 0}), {-20, 0}, {-10, 1}, {{-28, 3}, {-28, -3}, 15, 28});
    stats.Kick(Player(3, Team::Right, {19, 0}), {20, 0}, {10, 0}, {{-28, 3}, {-28, -3}, 15, 28});
    EXPECT_EQ(stats.Of(Team::Right).shots, 1) << "the kick at the rival's own goal is none";
    EXPECT_EQ(stats.Of(Team::Right).shotsOnGoal, 1);
}

TEST(MatchStatsTest, APlayersShotsUnderHalfASecondApartAreOneAttempt) {
    MatchStats stats;
    const auto tick = [&stats] { stats.Observe(Ball({0, 0}), std::vector<MatchStats::Disc>{}); };
    const auto kick = [&stats](std::uint32_t id, FixedVec2 velocity) {
        stats.Kick(Player(id, Team::Left, {19, 10}), {20, 10}, velocity, kRightGoal);
    };
    // A scramble: wide, wide again a tick later and twice in the same tick, then on goal.
    kick(1, {8, 0});
    tick();
    kick(1, {8, 0});
    kick(1, {8, 0});
    for (std::uint64_t i = 1; i < MatchStats::kSameAttemptTicks; ++i) {
        tick();
    }
    kick(1, {8, -10});
    EXPECT_EQ(stats.Of(Team::Left).shots, 1);
    EXPECT_EQ(stats.Of(Team::Left).shotsOnGoal, 1) << "one of its kicks was on goal";
    // A team-mate's shot is an attempt of its own, and so is the first player's after a pause
    // of half a second; a touch sideways in between is no shot and starts nothing.
    kick(2, {8, -10});
    kick(1, {0, 10});
    for (std::uint64_t i = 0; i < MatchStats::kSameAttemptTicks; ++i) {
        tick();
    }
    kick(1, {8, -10});
    EXPECT_EQ(stats.Of(Team::Left).shots, 3);
    EXPECT_EQ(stats.Of(Team::Left).shotsOnGoal, 3);
    // A kick-off between two kicks ends the attempt.
    stats.Restart();
    kick(1, {8, 0});
    EXPECT_EQ(stats.Of(Team::Left).shots, 4);
}

TEST(MatchStatsTest, TouchesGiveThePossessionAndTeamMatesTouchingInTurnPass) {
    MatchStats stats;
    const FixedVec2 ballAt{0, 0};
    // Nobody near: nobody has the ball yet, and those ticks belong to nobody.
    stats.Observe(Ball(ballAt), std::vector{Player(1, Team::Left, {5, 0})});
    EXPECT_EQ(stats.PossessionPercent(Team::Left), 0);
    EXPECT_EQ(stats.PossessionPercent(Team::Right), 0);
    // Discs that meet touch: player 1 holds it for three ticks (one more tick alone counts).
    for (int i = 0; i < 3; ++i) {
        stats.Observe(
            Ball(ballAt),
            std::vector{Player(1, Team::Left, {Fixed::FromRaw(Fixed::kOneRaw * 3 / 2), 0})});
    }
    // A team-mate takes it on: a completed pass; the first again: another one.
    stats.Observe(Ball(ballAt),
                  std::vector{Player(3, Team::Left, {0, Fixed::FromRaw(Fixed::kOneRaw * 3 / 2)})});
    stats.Observe(Ball(ballAt),
                  std::vector{Player(1, Team::Left, {Fixed::FromRaw(Fixed::kOneRaw * 3 / 2), 0})});
    EXPECT_EQ(stats.Of(Team::Left).passes, 2);
    // The rival wins it and keeps it for five ticks; that ends no pass of anybody's.
    for (int i = 0; i < 5; ++i) {
        stats.Observe(
            Ball(ballAt),
            std::vector{Player(1, Team::Left, {9, 0}),
                        Player(2, Team::Right, {-Fixed::FromRaw(Fixed::kOneRaw * 3 / 2), 0})});
    }
    EXPECT_EQ(stats.Of(Team::Left).passes, 2);
    EXPECT_EQ(stats.Of(Team::Right).passes, 0);
    EXPECT_EQ(stats.Of(Team::Left).possessionTicks, 5U);
    EXPECT_EQ(stats.Of(Team::Right).possessionTicks, 5U);
    EXPECT_EQ(stats.PossessionPercent(Team::Left), 50);
    EXPECT_EQ(stats.PossessionPercent(Team::Right), 50);
}

TEST(MatchStatsTest, OfPlayersTouchingAtOnceTheNearestTakesTheBall) {
    MatchStats stats;
    const Fixed nearer = Fixed::FromRaw(Fixed::kOneRaw * 3 / 2);
    const Fixed farther = nearer + MatchStats::kTouchMargin;
    stats.Observe(Ball({0, 0}), std::vector{Player(1, Team::Left, {-farther, 0}),
                                            Player(2, Team::Right, {nearer, 0})});
    EXPECT_EQ(stats.Of(Team::Right).possessionTicks, 1U);
    EXPECT_EQ(stats.Of(Team::Left).possessionTicks, 0U);
}

// The cheap test of a player far from the ball agrees with the gap between the discs, to the
// raw unit, around the touching distance and far from it.
RC_GTEST_PROP(MatchStatsProperties, FarFromTouchingIsAGapBeyondTheMargin, ()) {
    const auto near = [](std::int64_t whole) {
        return rc::gen::map(rc::gen::inRange<std::int64_t>(-(whole << 32), whole << 32),
                            [](std::int64_t raw) { return Fixed::FromRaw(raw); });
    };
    const auto coordinate = rc::gen::oneOf(near(2), near(40));
    const auto radius = rc::gen::map(rc::gen::inRange<std::int64_t>(0, std::int64_t{2} << 32),
                                     [](std::int64_t raw) { return Fixed::FromRaw(raw); });
    const MatchStats::Disc ball{99, Team::Left, {*coordinate, *coordinate}, *radius};
    const MatchStats::Disc player{1, Team::Right, {*coordinate, *coordinate}, *radius};
    const Fixed gap =
        FixedVec2::Distance(player.position, ball.position) - player.radius - ball.radius;
    RC_ASSERT(MatchStats::FarFromTouching(player, ball) == (gap > MatchStats::kTouchMargin));
}

TEST(MatchStatsTest, AKickIsATouchSoAPassCanEndInAShot) {
    MatchStats stats;
    const FixedVec2 near{Fixed::FromRaw(Fixed::kOneRaw * 3 / 2), 0};
    stats.Observe(Ball({0, 0}), std::vector{Player(1, Team::Left, near)});
    stats.Kick(Player(3, Team::Left, {-2, 0}), {0, 0}, {10, 0}, kRightGoal);
    EXPECT_EQ(stats.Of(Team::Left).passes, 1);
    EXPECT_EQ(stats.Of(Team::Left).shotsOnGoal, 1);
    // Kicking again the ball it last touched is no pass, and a kick back is no shot.
    stats.Kick(Player(3, Team::Left, {2, 0}), {0, 0}, {-10, 0}, kRightGoal);
    EXPECT_EQ(stats.Of(Team::Left).passes, 1);
    EXPECT_EQ(stats.Of(Team::Left).shots, 1);
}

TEST(MatchStatsTest, TheUserRunsFromTickToTickButNotWhenCarriedToTheKickOff) {
    MatchStats stats;
    stats.UserAt({0, 0});
    stats.UserAt({3, 4});
    stats.UserAt({3, 0});
    EXPECT_EQ(stats.UserDistance(), Fixed(9));
    // A goal: the user is put back on the spawn, far away, and nobody holds the ball.
    stats.Observe(Ball({0, 0}),
                  std::vector{Player(1, Team::Left, {Fixed::FromRaw(Fixed::kOneRaw * 3 / 2), 0})});
    stats.Restart();
    stats.UserAt({-24, 0});
    stats.UserAt({-23, 0});
    EXPECT_EQ(stats.UserDistance(), Fixed(10));
    stats.Observe(Ball({0, 0}), std::vector<MatchStats::Disc>{});
    EXPECT_EQ(stats.Of(Team::Left).possessionTicks, 1U) << "the tick after the restart is nobody's";
    EXPECT_EQ(stats.Describe(),
              "shots 0-0, on goal 0-0, passes 0-0, possession 100%-0%, user ran 10 m");
}

TEST(MatchStatsTest, PossessionPercentsRoundAndAlwaysMakeAHundred) {
    MatchStats stats;
    const Fixed touching = Fixed::FromRaw(Fixed::kOneRaw * 3 / 2);
    // One tick in three for the user's side: 33 and 67, never 33 and 33.
    stats.Observe(Ball({0, 0}), std::vector{Player(1, Team::Left, {touching, 0})});
    stats.Observe(Ball({0, 0}), std::vector{Player(2, Team::Right, {touching, 0})});
    stats.Observe(Ball({0, 0}), std::vector<MatchStats::Disc>{});
    EXPECT_EQ(stats.PossessionPercent(Team::Left), 33);
    EXPECT_EQ(stats.PossessionPercent(Team::Right), 67);
}

}  // namespace
