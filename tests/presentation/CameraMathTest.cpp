#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "match/CameraMath.hpp"

namespace {

using match::CameraMath;

TEST(CameraMathTest, EdgePointsKeepOnScreenPointsAndPressTheOthersOntoTheEdge) {
    constexpr float kEdge = 40.0F;
    const float w = engine::Camera::pixelWidth();
    const float h = engine::Camera::pixelHeight();
    struct Case {
        const char* what;
        engine::Vector3 viewport;
        float x;
        float y;
    };
    const Case cases[] = {
        {"on screen", {0.25F, 0.75F, 10.0F}, 0.25F * w, 0.25F * h},
        {"off to the right", {3.0F, 0.5F, 10.0F}, w - kEdge, 0.5F * h},
        {"off below and to the left", {-0.5F, -2.0F, 10.0F}, kEdge, h - kEdge},
        {"just inside the buffer", {0.01F, 0.99F, 10.0F}, kEdge, kEdge},
        // Behind the camera on its left: mirrored to the right and pushed out to the edge.
        {"behind, left", {0.2F, 0.5F, -5.0F}, w - kEdge, (1.0F - 0.5F / 0.8F) * h},
        // Behind, below: mirrored above, onto the top edge.
        {"behind, below", {0.5F, 0.1F, -5.0F}, (0.5F / 0.9F) * w, kEdge},
        // Behind and beyond both edges: nothing to push out, the mirror point is clamped.
        {"behind, far up right", {1.5F, 1.5F, -5.0F}, kEdge, h - kEdge},
    };
    for (const Case& c : cases) {
        const engine::Vector3 p = CameraMath::EdgePoint(c.viewport, kEdge);
        EXPECT_NEAR(p.x, c.x, 0.01F) << c.what;
        EXPECT_NEAR(p.y, c.y, 0.01F) << c.what;
        EXPECT_EQ(p.z, -1.0F) << c.what;
    }
}

TEST(CameraMathTest, MarkersShrinkFromFifteenToFortyOneUnitsAway) {
    const std::pair<float, float> cases[] = {
        {0.0F, 0.6F}, {15.0F, 0.6F}, {28.0F, 0.45F}, {41.0F, 0.3F}, {200.0F, 0.3F}};
    for (const auto& [distance, scale] : cases) {
        EXPECT_NEAR(CameraMath::IndicatorScale(distance), scale, 1e-5F) << distance;
    }
}

TEST(CameraMathTest, TheSpringArrivesInAboutItsTimeWithoutOvershooting) {
    engine::Vector3 at{0.0F, 0.0F, -50.0F};
    engine::Vector3 velocity;
    const engine::Vector3 target{10.0F, -4.0F, -40.0F};
    float farthest = 0.0F;
    for (int frame = 0; frame < 60; ++frame) {
        at = CameraMath::SmoothDamp(at, target, velocity, 1.0F, 1.0F / 60.0F);
        farthest = std::max(farthest, at.x);
    }
    // One smoothing time in, most of the way there; never beyond the target.
    EXPECT_GT(at.x, 5.0F);
    EXPECT_LT(at.x, 10.0F);
    for (int frame = 0; frame < 600; ++frame) {
        at = CameraMath::SmoothDamp(at, target, velocity, 1.0F, 1.0F / 60.0F);
        farthest = std::max(farthest, at.x);
    }
    EXPECT_LE(farthest, 10.0F);
    EXPECT_NEAR(at.x, 10.0F, 1e-3F);
    EXPECT_NEAR(at.y, -4.0F, 1e-3F);
    EXPECT_NEAR(at.z, -40.0F, 1e-3F);
    // A frame that stands still (a paused game) does not move the camera.
    const engine::Vector3 before = at;
    velocity = {5.0F, 0.0F, 0.0F};
    at = CameraMath::SmoothDamp(at, {0.0F, 0.0F, 0.0F}, velocity, 1.0F, 0.0F);
    EXPECT_EQ(at.x, before.x);
}

TEST(CameraMathTest, LookAtTurnsPlusYTowardThePoint) {
    EXPECT_NEAR(CameraMath::LookAtAngle({0, 0, 0}, {0, 5, 0}), 0.0F, 1e-4F);
    EXPECT_NEAR(CameraMath::LookAtAngle({0, 0, 0}, {5, 0, 0}), -90.0F, 1e-4F);
    EXPECT_NEAR(CameraMath::LookAtAngle({1, 1, 0}, {-4, 1, 0}), 90.0F, 1e-4F);
}

}  // namespace
