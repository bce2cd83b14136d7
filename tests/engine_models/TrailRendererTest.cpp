#include "SceneFixture.hpp"
#include "engine/render/TrailRenderer.hpp"

namespace {

class TrailRendererTest : public SceneFixture {
  protected:
    TrailRendererTest()
        : ball(scene->CreateObject("ball")), trail(ball.AddComponent<engine::TrailRenderer>()) {
        trail.time = 0.6F;
        trail.minVertexDistance = 0.5F;
    }

    // A quarter of a second in which the ball moves a distance along x.
    void Roll(float distance) {
        ball.transform().localPosition.x += distance;
        Frames(1, 0.25);
    }

    engine::GameObject& ball;
    engine::TrailRenderer& trail;
};

TEST_F(TrailRendererTest, KeepsThePlacesOfTheLastSecondsThatAreFarEnoughApart) {
    for (int i = 0; i < 4; ++i) {
        Roll(1.0F);
    }
    // Taken at 0.25, 0.5, 0.75 and 1.0 s; the first is older than 0.6 s by now.
    ASSERT_EQ(trail.points().size(), 3U);
    EXPECT_FLOAT_EQ(trail.points().front().position.x, 2.0F);
    EXPECT_FLOAT_EQ(trail.points().back().time, 1.0F);

    Roll(0.2F);  // too close to the last point to make a new one
    EXPECT_EQ(trail.points().size(), 2U);
    EXPECT_FLOAT_EQ(trail.points().back().position.x, 4.0F);

    trail.emitting = false;
    Roll(1.0F);
    Roll(1.0F);
    EXPECT_TRUE(trail.points().empty());
}

TEST_F(TrailRendererTest, ColourAndWidthRunFromTheObjectToTheOldestEnd) {
    trail.startColor = {0.0F, 0.0F, 1.0F, 0.5F};
    trail.endColor = {1.0F, 1.0F, 1.0F, 0.5F};
    trail.startWidth = 2.0F;
    trail.endWidth = 0.0F;
    EXPECT_EQ(trail.ColorAt(0.5F), (engine::Color{0.5F, 0.5F, 1.0F, 0.5F}));
    EXPECT_FLOAT_EQ(trail.WidthAt(0.25F), 1.5F);
    EXPECT_FLOAT_EQ(trail.WidthAt(3.0F), 0.0F);
}

}  // namespace
