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

// The right goal's posts, on its line at x = 28.
const FixedVec2 kTop{28, 3};
const FixedVec2 kBottom{28, -3};

TEST(MatchStatsTest, AShotIsOnGoalWhenItsLineReachesTheGoalBetweenThePosts) {
    struct Case {
        const char* what;
        FixedVec2 velocity;
        bool onGoal;
    };
    const FixedVec2 from{20, 0};
    for (const Case c :
         {Case{"straight at it", {10, 0}, true}, Case{"inside the top post", {8, 2}, true},
          Case{"at the bottom post", {8, -3}, true}, Case{"wide of the top post", {8, 4}, false},
          Case{"away from the goal", {-10, 0}, false},
          Case{"along the goal line's parallel", {0, 10}, false},
          Case{"a dead ball", {0, 0}, false}}) {
        MatchStats stats;
        stats.Kick(Player(1, Team::Left, {19, 0}), from, c.velocity, kTop, kBottom);
        EXPECT_EQ(stats.Of(Team::Left).shots, 1) << c.what;
        EXPECT_EQ(stats.Of(Team::Left).shotsOnGoal, c.onGoal ? 1 : 0) << c.what;
        EXPECT_EQ(stats.Of(Team::Right).shots, 0) << c.what;
    }
    // The rival attacks the left goal, whose line lies behind the ball's start, to the left.
    MatchStats stats;
    stats.Kick(Player(2, Team::Right, {-19, 0}), {-20, 0}, {-10, 1}, {-28, 3}, {-28, -3});
    EXPECT_EQ(stats.Of(Team::Right).shotsOnGoal, 1);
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
    stats.Kick(Player(3, Team::Left, {-2, 0}), {0, 0}, {10, 0}, kTop, kBottom);
    EXPECT_EQ(stats.Of(Team::Left).passes, 1);
    EXPECT_EQ(stats.Of(Team::Left).shotsOnGoal, 1);
    // Kicking again the ball it last touched is no pass.
    stats.Kick(Player(3, Team::Left, {-2, 0}), {0, 0}, {10, 0}, kTop, kBottom);
    EXPECT_EQ(stats.Of(Team::Left).passes, 1);
    EXPECT_EQ(stats.Of(Team::Left).shots, 2);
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
