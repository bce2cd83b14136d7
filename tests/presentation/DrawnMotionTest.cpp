#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "GameScene.hpp"
#include "engine/GameObject.hpp"
#include "frontend/OffscreenCanvas.hpp"
#include "match/BallMovement.hpp"
#include "match/MatchSimulation.hpp"

namespace {

class DrawnMotionTest : public GameScene {
  protected:
    void SetUp() override { Load(); }

    // Where the ball is drawn in each of `count` frames of 1/60 s, each drawn as the window
    // draws it, while the ball rolls straight from the centre spot.
    std::vector<float> RollDrawn(int count) {
        match::BallMovement* ball = match::GameManager::ball;
        ball->Body().SetVelocity({sim::Fixed(12), sim::Fixed(0)});
        frontend::OffscreenCanvas canvas(320, 180);
        std::vector<float> drawn;
        for (int i = 0; i < count; ++i) {
            engine.Frame(1.0 / 60.0, [&] {
                canvas.Draw(engine);
                drawn.push_back(ball->transform().position().x);
            });
        }
        return drawn;
    }
};

TEST_F(DrawnMotionTest, ARollingBallMovesInEveryFrameNotOnlyInFramesWithATick) {
    const std::vector<float> drawn = RollDrawn(31);
    std::vector<float> steps;
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        steps.push_back(drawn[i] - drawn[i - 1]);
    }
    const float mean =
        std::accumulate(steps.begin(), steps.end(), 0.0F) / static_cast<float>(steps.size());
    // 12 units a second, slowed by the grass: about 0.2 of a unit a frame.
    ASSERT_GT(mean, 0.1F);
    const float least = *std::min_element(steps.begin(), steps.end());
    const float most = *std::max_element(steps.begin(), steps.end());
    EXPECT_GE(least, mean / 2.0F) << "least step " << least << ", mean " << mean;
    EXPECT_LE(most, mean * 1.5F) << "largest step " << most << ", mean " << mean;
}

TEST_F(DrawnMotionTest, TheDrawnBallRunsLessThanOneTickBehindItsBody) {
    // The drawn ball runs behind the body by less than one tick's roll, and never ahead of it.
    RollDrawn(20);
    match::BallMovement* ball = match::GameManager::ball;
    const float body = ball->Transform().Position().x.ToFloat();
    const float shown = ball->transform().position().x;
    EXPECT_LE(shown, body);
    EXPECT_LT(body - shown, 12.0F / 50.0F);
}

TEST_F(DrawnMotionTest, AJumpOfTheBodyIsShownAtOnce) {
    RollDrawn(3);
    match::BallMovement* ball = match::GameManager::ball;
    ball->Transform().SetPosition({sim::Fixed(-20), sim::Fixed(5)});
    ball->Body().SetVelocity({});
    Frames(2);
    const engine::Vector3 shown = ball->transform().position();
    EXPECT_FLOAT_EQ(shown.x, -20.0F);
    EXPECT_FLOAT_EQ(shown.y, 5.0F);
}

// The ball's model rolls with its speed across the view, and only a picture someone watches
// needs it: unwatched frames leave it as it stands.
TEST_F(DrawnMotionTest, TheBallsModelRollsOnlyWhileWatched) {
    match::BallMovement* ball = match::GameManager::ball;
    ASSERT_NE(ball->ballAvatar, nullptr);
    ball->Body().SetVelocity({sim::Fixed(0), sim::Fixed(10)});
    const float before = ball->ballAvatar->localRotation;
    Frames(3);
    const float rolled = ball->ballAvatar->localRotation;
    EXPECT_LT(rolled, before) << "rolling up the screen turns it clockwise";
    engine.watched = false;
    Frames(3);
    EXPECT_EQ(ball->ballAvatar->localRotation, rolled);
}

// Frames nobody watches leave the picture behind; the first watched frame, even one without a
// tick of its own, shows the ball where its body stands rather than on the way from an old spot.
TEST_F(DrawnMotionTest, TheFirstWatchedFrameAfterUnwatchedOnesShowsTheBodyWhereItStands) {
    match::BallMovement* ball = match::GameManager::ball;
    ball->Body().SetVelocity({sim::Fixed(12), sim::Fixed(0)});
    engine.watched = false;
    Frames(8, 1.0 / 50.0);
    engine.watched = true;
    Frames(1, 1.0 / 200.0);
    EXPECT_FLOAT_EQ(ball->transform().position().x, ball->Transform().Position().x.ToFloat());
    EXPECT_FLOAT_EQ(ball->transform().position().y, ball->Transform().Position().y.ToFloat());
}

}  // namespace
