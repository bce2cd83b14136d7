#include <gtest/gtest.h>

#include <string>

#include "BotFixture.hpp"

namespace {

using match::AvoidDir;
using match::BotMovementZone;
using match::StateAI;
using match::Team;
using sim::FixedVec2;

struct Spot {
    double x;
    double y;
};

// Three a side, after the first kick-off. Situations are written for the rivals, whose own goal
// is at x = 28 and who attack the goal at x = -28; for the user's side they are mirrored along
// x. The asker is the first computer player of the side, the mate the second, the rival the
// first of the other side; everybody else waits in a far corner.
class BotDecision : public BotFixture {
  protected:
    void SetUp() override {
        StartMatch(3);
        ASSERT_EQ(left.size(), 2U);
        ASSERT_EQ(right.size(), 3U);
        RunToKickOff();
    }

    std::vector<BotMovementZone*>& Side(Team team) { return team == Team::Right ? right : left; }
    static Team Other(Team team) { return team == Team::Right ? Team::Left : Team::Right; }

    // A point of a rivals' situation as the given side sees it.
    static FixedVec2 Seen(Team team, Spot spot) {
        return At(team == Team::Right ? spot.x : -spot.x, spot.y);
    }
    void Place(sim::SimBehaviour& object, Team team, Spot spot) {
        object.Transform().SetPosition(Seen(team, spot));
    }

    // Everybody out of the way, at rest, with no activity; the ball at rest.
    void Clear(Team team) {
        for (BotMovementZone* bot : BotMovementZone::AllBots(*scene)) {
            bot->currentState = StateAI::None;
            bot->previousAvoidDir = AvoidDir::None;
            bot->framesNotAvoiding = 0;
            bot->Body().SetVelocity(FixedVec2::Zero());
        }
        ball->Body().SetVelocity(FixedVec2::Zero());
        // The spare players in the corners: never nearer the ball than the asker, never within
        // reach of it or of the asker. A situation places the others where it needs them.
        const std::vector<BotMovementZone*>& mine = Side(team);
        const std::vector<BotMovementZone*>& theirs = Side(Other(team));
        Place(*mine[0], team, {20.0, -6.0});
        Place(*mine[1], team, {20.0, 12.0});
        Place(*theirs[0], team, kFar);
        for (std::size_t i = 2; i < mine.size(); ++i) {
            Place(*mine[i], team, {27.0, -14.0});
        }
        double y = 14.0;
        for (std::size_t i = 1; i < theirs.size(); ++i, y = -y) {
            Place(*theirs[i], team, {-27.0, y});
        }
        Place(*player, team, team == Team::Left ? Spot{27.0, -14.0} : Spot{-27.0, y});
    }

    // Within the rounding of a point on a line.
    static void ExpectSteering(const BotMovementZone& bot, FixedVec2 expected) {
        EXPECT_NEAR(bot.appliedVector.x.ToDouble(), expected.x.ToDouble(), 1e-4);
        EXPECT_NEAR(bot.appliedVector.y.ToDouble(), expected.y.ToDouble(), 1e-4);
    }

    static constexpr Spot kFar = {-10.0, 12.0};
};

TEST_F(BotDecision, EachSituationGetsItsActivity) {
    struct Case {
        const char* what;
        Spot ball;
        Spot asker;
        Spot mate;
        StateAI mateState;
        Spot rival;
        StateAI expected;
    };
    // With the ball at (b, 0) the side's kick point is (b + 1, 0) and the other side's (b - 1,
    // 0); a mate 4 from the ball beside it is nearer than the asker but does not hold it.
    const Spot far = kFar;
    const Case cases[] = {
        {"a mate holds the ball in our half: join the attack",
         {10, 0},
         {16, 6},
         {11.5, 0.5},
         StateAI::None,
         far,
         StateAI::Attack},
        {"a mate holds it in our half and attacks already: to a zone",
         {10, 0},
         {16, 6},
         {11.5, 0.5},
         StateAI::Attack,
         far,
         StateAI::GoToZone},
        {"a mate holds it in their half: to a zone",
         {-10, 0},
         {5, 6},
         {-8.5, 0.5},
         StateAI::None,
         far,
         StateAI::GoToZone},
        {"a loose ball, the asker nearest: chase it",
         {-5, 5},
         {0, 5},
         {10, -5},
         StateAI::None,
         {-10, -5},
         StateAI::Attack},
        {"nearest even with a mate attacking: chase it",
         {-5, 5},
         {0, 5},
         {10, -5},
         StateAI::Attack,
         {-10, -5},
         StateAI::Attack},
        {"our half, pressed and goal-side of the ball: to a zone",
         {10, 0},
         {20, 0},
         {10, -4},
         StateAI::None,
         {21, 2},
         StateAI::GoToZone},
        {"our half, pressed but ball-side: support the defence",
         {10, 0},
         {4, 3},
         {10, -4},
         StateAI::None,
         {5, 5},
         StateAI::SupportDefense},
        {"the ball near our goal: fall back",
         {18, 0},
         {10, 10},
         {18, -4},
         StateAI::None,
         far,
         StateAI::GoTowardsGoal},
        {"near our goal, a mate falls back already: to a zone",
         {18, 0},
         {10, 10},
         {18, -4},
         StateAI::GoTowardsGoal,
         far,
         StateAI::GoToZone},
        {"our half, far from our goal: support the defence",
         {8, 0},
         {2, 10},
         {8, -4},
         StateAI::None,
         far,
         StateAI::SupportDefense},
        {"our half, a mate supports the defence: to a zone",
         {8, 0},
         {2, 10},
         {8, -4},
         StateAI::SupportDefense,
         far,
         StateAI::GoToZone},
        {"their half, they hold it: support the defence",
         {-10, 0},
         {5, 5},
         {-10, -4},
         StateAI::None,
         {-11.5, 0.5},
         StateAI::SupportDefense},
        {"their half, they hold it, a mate supports the defence: fall back",
         {-10, 0},
         {5, 5},
         {-10, -4},
         StateAI::SupportDefense,
         {-11.5, 0.5},
         StateAI::GoTowardsGoal},
        {"their half, a loose ball: support the attack",
         {-10, 0},
         {5, 5},
         {-10, -4},
         StateAI::None,
         far,
         StateAI::SupportAttack},
        {"their half, a mate supports the attack: to a zone",
         {-10, 0},
         {5, 5},
         {-10, -4},
         StateAI::SupportAttack,
         far,
         StateAI::GoToZone},
        {"on the centre line the ball is in their half",
         {0, 0},
         {10, 8},
         {0, -4},
         StateAI::None,
         far,
         StateAI::SupportAttack},
    };
    for (const Team side : {Team::Right, Team::Left}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(side == Team::Right ? "rivals: " : "team-mates: ") + c.what);
            Clear(side);
            BotMovementZone& asker = *Side(side)[0];
            Place(*ball, side, c.ball);
            Place(asker, side, c.asker);
            Place(*Side(side)[1], side, c.mate);
            Side(side)[1]->currentState = c.mateState;
            Place(*Side(Other(side))[0], side, c.rival);
            asker.ChooseWhatToDo();
            EXPECT_EQ(asker.currentState, c.expected);
        }
    }
}

TEST_F(BotDecision, DefendersStepOntoTheLineFromKickPointToGoalAndFallBackToTheGoal) {
    struct Case {
        const char* what;
        Spot player;
        // Steering, as the rivals see it.
        Spot supportDefense;
        Spot goTowardsGoal;
    };
    // Ball at (8, 0): the rivals' kick point is (9, 0), their goal (28, 0).
    const Case cases[] = {
        {"beside the line: straight onto it", {15, 5}, {0, -5}, {13, -5}},
        {"on the line: on to the kick point", {15, 0.05}, {-6, -0.05}, {13, -0.05}},
        {"behind the goal's end of it: to the goal", {33, 3}, {-5, -3}, {-5, -3}},
        {"beyond the kick point: to the kick point", {2, 4}, {7, -4}, {26, -4}},
    };
    for (const Team side : {Team::Right, Team::Left}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(side == Team::Right ? "rivals: " : "team-mates: ") + c.what);
            Clear(side);
            BotMovementZone& bot = *Side(side)[0];
            Place(*ball, side, {8, 0});
            Place(bot, side, c.player);
            bot.SupportDefense();
            EXPECT_EQ(bot.currentState, StateAI::SupportDefense);
            ExpectSteering(bot, Seen(side, c.supportDefense));
            bot.GoTowardsGoal();
            EXPECT_EQ(bot.currentState, StateAI::GoTowardsGoal);
            ExpectSteering(bot, Seen(side, c.goTowardsGoal));
        }
    }
}

TEST_F(BotDecision, AHoldingRivalPassesWhenPressedAndItsFirstPlayerIsFree) {
    struct Case {
        const char* what;
        Team side;
        Spot opponent;
        Spot userAt;
        bool passes;
    };
    // The asker holds the ball at (0, 0) from (3.5, 0), out of reach of a kick; the pass goes to
    // the rivals' first player at (10, 8). An opponent 7 away presses it without crowding it.
    const Case cases[] = {
        {"pressed, the first player free: pass", Team::Right, {3.5, 7}, {-27, -14}, true},
        {"nobody near: shoot for goal", Team::Right, {-20, 10}, {-27, -14}, false},
        {"pressed, the first player marked: shoot for goal",
         Team::Right,
         {3.5, 7},
         {11, 10},
         false},
        {"a team-mate pressed the same way: shoot for goal",
         Team::Left,
         {3.5, 7},
         {27, -14},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear(c.side);
        // For the rivals the second player asks, so that the first can receive.
        BotMovementZone& asker = *Side(c.side)[c.side == Team::Right ? 1 : 0];
        Place(*ball, c.side, {0, 0});
        Place(asker, c.side, {3.5, 0});
        Place(*right[0], Team::Right, {10, 8});
        if (c.side == Team::Left) {
            Place(*left[1], Team::Left, {10, -8});
        }
        Place(*Side(Other(c.side))[c.side == Team::Right ? 0 : 1], c.side, c.opponent);
        Place(*player, c.side, c.userAt);
        asker.ChooseWhatToDo();
        EXPECT_EQ(asker.currentState, StateAI::Attack);
        const FixedVec2 at = asker.Position();
        const FixedVec2 ballAt = ball->Transform().Position();
        const FixedVec2 receiver =
            c.side == Team::Right ? right[0]->Position() : player->Transform().Position();
        const FixedVec2 target = c.passes ? receiver : Seen(c.side, {-28, 0});
        const FixedVec2 behind = ballAt + (ballAt - target).Normalized();
        EXPECT_EQ(asker.appliedVector, behind - at);
    }
}

TEST_F(BotDecision, TheSidewaysSideIsForgottenOnTheThirdTickWithoutASidewaysStep) {
    Clear(Team::Right);
    BotMovementZone& bot = *right[0];
    Place(*ball, Team::Right, {0, 0});
    // Nearer the ball than the kick point at (1, 0), and within 2.65 of it: a sideways step.
    Place(bot, Team::Right, {-1.5, 0.5});
    bot.SimulateTick();
    const AvoidDir side = bot.previousAvoidDir;
    EXPECT_NE(side, AvoidDir::None);
    EXPECT_EQ(bot.framesNotAvoiding, 0);
    // Behind the ball now, out of its way: plain chase ticks.
    for (int tick = 1; tick <= 3; ++tick) {
        Place(bot, Team::Right, {3.5, 0});
        bot.SimulateTick();
        EXPECT_EQ(bot.framesNotAvoiding, tick);
        EXPECT_EQ(bot.previousAvoidDir, tick < 3 ? side : AvoidDir::None) << "tick " << tick;
    }
}

}  // namespace
