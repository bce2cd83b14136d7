/*
 * Tests the ball in a running match: its speed cap, when a goal counts and for whom, and the timed
 * reset. Each test starts after the kick-off with the bots held, so nothing but the test should
 * move the ball. Frames last one tick of 0.02 s, which turns seconds into exact frame counts.
 */
#include <gtest/gtest.h>

#include "MatchFixture.hpp"
#include "engine/GameObject.hpp"

namespace {

using sim::Fixed;
using sim::FixedVec2;

class BallMovementTest : public MatchFixture {
  protected:
    void SetUp() override {
        // Comes first because Frames applies the hold, and StartMatch already runs a frame.
        HoldBots();
        StartMatch();
        RunToKickOff();
    }
};

TEST_F(BallMovementTest, EachVelocityComponentIsCappedOnItsOwn) {
    struct Case {
        FixedVec2 in, out;
    };
    const Case cases[] = {
        {{Fixed(40), Fixed(0)}, {Fixed(25), Fixed(0)}},
        {{Fixed(30), Fixed(-30)}, {Fixed(25), Fixed(-25)}},
        {{Fixed(-40), Fixed(10)}, {Fixed(-25), Fixed(10)}},
        {{Fixed(25), Fixed(-25)}, {Fixed(25), Fixed(-25)}},
    };
    // Components are limited separately, not the length: (30, -30) becomes (25, -25), still a
    // speed of about 35.
    for (const Case& c : cases) {
        ball->Body().SetVelocity(c.in);
        ball->CapVelocity();
        EXPECT_EQ(ball->Body().Velocity(), c.out);
    }
    ball->Body().SetVelocity({Fixed(40), Fixed(0)});
    Frames(1);
    EXPECT_LE(ball->Body().Velocity().x, Fixed(25)) << "capped at the next frame";
}

TEST_F(BallMovementTest, AGoalNeedsAllOfTheBallAcrossTheLine) {
    struct Case {
        float x;
        bool goal;
    };
    // The left goal line is x = -28 and the ball's radius 0.5.
    for (const Case c : {Case{-28.3F, false}, Case{-28.45F, false}, Case{-28.6F, true}}) {
        SCOPED_TRACE(c.x);
        // A fresh match for each case, so a goal can't carry over into the next count.
        StartMatch();
        RunToKickOff();
        ball->Transform().SetPosition(At(c.x, 0.0F));
        // At rest, the ball's right edge stays at x + 0.5: -27.95 for -28.45, still on the line,
        // but -28.1 for -28.6, wholly past it.
        ball->Body().SetVelocity(FixedVec2::Zero());
        Frames(2);
        EXPECT_EQ(manager->goalsRight, c.goal ? 1 : 0);
        EXPECT_EQ(manager->goalsLeft, 0);
    }
}

TEST_F(BallMovementTest, AShotIntoTheRightGoalScoresForTheLeftSide) {
    ball->Transform().SetPosition(At(20.0F, 0.0F));
    ball->Body().SetVelocity({Fixed(25), Fixed(0)});
    Frames(60);
    EXPECT_EQ(manager->goalsLeft, 1);
    EXPECT_TRUE(manager->ultimoGolIzquierda);
}

TEST_F(BallMovementTest, OnlyGoalTagsCount) {
    auto& leftGoal = *scene->Find("GoalLeft")->GetComponent<match::MatchBehaviour>();
    auto& walls = *scene->Find("Walls")->GetComponent<match::MatchBehaviour>();
    // Calls the handler directly, so the collider's tag decides and not the ball's position.
    ball->OnTriggerEnter(walls);
    EXPECT_EQ(manager->goalsLeft + manager->goalsRight, 0);
    ball->OnTriggerEnter(leftGoal);
    EXPECT_EQ(manager->goalsRight, 1);
}

TEST_F(BallMovementTest, TheResetStopsTheBallAfterThreeSecondsAndPlacesItThreeSecondsLater) {
    ball->Transform().SetPosition(At(-10.0F, 5.0F));
    ball->Body().SetVelocity({Fixed(2), Fixed(0)});
    ball->Respawn();
    // 149 ticks are 2.98 s, one short of the stop; the next makes 3 s.
    Frames(149);
    EXPECT_NE(ball->Body().Velocity(), FixedVec2::Zero());
    Frames(1);
    EXPECT_EQ(ball->Body().Velocity(), FixedVec2::Zero());
    EXPECT_NE(ball->Transform().Position(), ball->startPos);
    Frames(150);
    EXPECT_EQ(ball->Transform().Position(), ball->startPos);
}

}  // namespace
