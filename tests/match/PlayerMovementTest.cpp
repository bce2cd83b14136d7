/*
 * Drives the user's player through simulated touches and stick axes, and checks its shots, its
 * run, its pass requests and its upgrade levels. The fixture class holds the computer players and
 * runs to the kick-off, so its tests begin in open play; the tests on a plain MatchFixture call
 * StartMatch themselves, because they look at the state before the kick-off or store levels first.
 * Touches and axes stay as set until changed, which is why a test lifts the fingers for some
 * frames before a new tap.
 */
#include <gtest/gtest.h>

#include "MatchFixture.hpp"
#include "engine/GameObject.hpp"

namespace {

using sim::Fixed;
using sim::FixedVec2;

class PlayerMovementTest : public MatchFixture {
  protected:
    void SetUp() override {
        HoldBots();
        StartMatch();
        RunToKickOff();
    }

    // Puts the ball at rest at an offset from the user's player.
    void BallAt(FixedVec2 offset) {
        // Placed relative to the player, and at rest, so that any later velocity of the ball comes
        // from the frames under test.
        ball->Transform().SetPosition(player->Transform().Position() + offset);
        ball->Body().SetVelocity(FixedVec2::Zero());
    }

    void Fingers(int count, int frames) {
        engine.input().SetTouchCount(count);
        Frames(frames);
    }

    bool BallMoving() const { return ball->Body().Velocity() != FixedVec2::Zero(); }
};

TEST_F(PlayerMovementTest, AShotNeedsTheBallStrictlyCloserThanTheReach) {
    ASSERT_EQ(player->shootDistance, Fixed::FromDouble(2.5));
    BallAt({player->shootDistance, Fixed(0)});
    Fingers(2, 1);
    EXPECT_FALSE(BallMoving()) << "exactly at the reach";
    Fingers(0, 1);
    // One raw unit is the smallest step Fixed can hold, so this is the farthest distance still
    // inside the reach.
    BallAt({Fixed::FromRaw(player->shootDistance.Raw() - 1), Fixed(0)});
    Fingers(2, 1);
    ASSERT_TRUE(BallMoving());
    EXPECT_GT(ball->Body().Velocity().x, Fixed(25)) << "95 / 3 before the frame's cap";
}

TEST_F(PlayerMovementTest, AHeldSecondFingerShootsOnceAndANewTouchShootsAgain) {
    BallAt({Fixed(2), Fixed(0)});
    Fingers(2, 1);
    EXPECT_TRUE(BallMoving());
    for (int frame = 0; frame < 100; ++frame) {
        // Back at rest and within reach before each frame, so a repeated shot by the held finger
        // would show at once.
        BallAt({Fixed(2), Fixed(0)});
        Fingers(2, 1);
        ASSERT_FALSE(BallMoving()) << "frame " << frame;
    }
    Fingers(0, 1);
    BallAt({Fixed(2), Fixed(0)});
    Fingers(2, 1);
    EXPECT_TRUE(BallMoving());
}

TEST_F(PlayerMovementTest, TheStickGivesTheSameSpeedInEveryDirectionAndStopsDead) {
    BallAt({Fixed(0), Fixed(12)});
    Fixed speeds[2];
    // The second pair is a diagonal about 1.41 long; it gives the same speed only if the length of
    // the stick's direction does not count.
    const float axes[2][2] = {{1.0F, 0.0F}, {1.0F, 1.0F}};
    for (int i = 0; i < 2; ++i) {
        engine.input().SetAxis("Horizontal", axes[i][0]);
        engine.input().SetAxis("Vertical", axes[i][1]);
        Frames(1);
        speeds[i] = player->Body().Velocity().Magnitude();
    }
    EXPECT_LT(Fixed::Abs(speeds[0] - speeds[1]), Fixed::FromDouble(0.001));
    // 200000 x 7 x 0.02 x 0.02 / 60.
    EXPECT_NEAR(speeds[0].ToDouble(), 560.0 / 60.0, 0.01);
    engine.input().SetAxis("Horizontal", 0.0F);
    engine.input().SetAxis("Vertical", 0.0F);
    Frames(1);
    EXPECT_EQ(player->Body().Velocity(), FixedVec2::Zero());
}

struct TapCase {
    const char* what;
    int ballDistance;
    int gapFrames;
    bool requests;
};

TEST_F(PlayerMovementTest, ADoubleTapFarFromTheBallRequestsAPassForTwoSeconds) {
    const TapCase cases[] = {
        {"0.4 s apart, 10 units away", 10, 20, true},
        {"0.4 s apart, 4 units away", 4, 20, false},
        {"0.6 s apart", 10, 30, false},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.what);
        // 150 frames are 3 s, so a request made by the case before has run out.
        Fingers(0, 150);
        ASSERT_FALSE(player->IsBallRequesting());
        BallAt({Fixed(0), Fixed(c.ballDistance)});
        Fingers(2, 5);
        Fingers(0, c.gapFrames);
        BallAt({Fixed(0), Fixed(c.ballDistance)});
        Fingers(2, 1);
        EXPECT_EQ(player->IsBallRequesting(), c.requests);
        EXPECT_EQ(player->ballRequestObj->activeSelf(), c.requests);
        if (c.requests) {
            // A third tap soon after starts no new request.
            const float requestedAt = player->timeLastBallRequest;
            Fingers(0, 15);
            Fingers(2, 1);
            EXPECT_EQ(player->timeLastBallRequest, requestedAt);
            // 15 + 1 + 98 frames are 2.28 s after the request. Had the third tap renewed it, only
            // 1.96 s would have passed and it would still be active.
            Fingers(0, 98);
            EXPECT_FALSE(player->IsBallRequesting()) << "a request lasts two seconds";
        }
    }
}

using FreshPlayerTest = MatchFixture;

TEST_F(FreshPlayerTest, NoPassIsRequestedAtTheStartNorByASingleFirstTap) {
    StartMatch();
    EXPECT_FALSE(player->IsBallRequesting());
    EXPECT_FALSE(player->ballRequestObj->activeSelf());
    ball->Transform().SetPosition(player->Transform().Position() + FixedVec2(Fixed(0), Fixed(10)));
    engine.input().SetTouchCount(2);
    Frames(1);
    EXPECT_FALSE(player->IsBallRequesting());
}

using PlayerUpgradeTest = MatchFixture;

TEST_F(PlayerUpgradeTest, ShotAndSpeedLevelsRaiseTheirFactorsFromLevelTwo) {
    struct Case {
        int shotLevel, speedLevel;
        int shootForce, maxVelocity;
    };
    // Level one gives 95 and 7. The higher rows fit 95 plus the shot level (97 at two, 98 at
    // three) and 5 plus the speed level (8 at three, 9 at four).
    for (const Case c : {Case{1, 1, 95, 7}, Case{3, 3, 98, 8}, Case{2, 4, 97, 9}}) {
        SCOPED_TRACE(c.speedLevel);
        engine::Prefs::SetInt("nivelDisparo", c.shotLevel);
        engine::Prefs::SetInt("nivelVelocidad", c.speedLevel);
        StartMatch();
        EXPECT_EQ(player->shootForce, Fixed(c.shootForce));
        EXPECT_EQ(player->maxVelocity, Fixed(c.maxVelocity));
    }
}

}  // namespace
