#include <gtest/gtest.h>

#include "app/HeadlessMatch.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Camera.hpp"

namespace {

// A photographed match keeps its picture up to date and an unwatched one does not; they play the
// same match all the same, to the final checksum.
TEST(HeadlessMatchTest, AMatchNobodyWatchesPlaysAsOneThatIsPhotographed) {
    app::HeadlessMatch matches;
    bool watched = false;
    engine::Vector3 cameraAtSnapshot;
    const app::HeadlessMatch::Snapshot snapshot{
        500, [&](engine::Engine& engine) {
            watched = engine.watched;
            cameraAtSnapshot = engine::Camera::main()->transform().position();
        }};
    const app::HeadlessMatch::Result photographed = matches.Play(2, 6, 3, &snapshot);
    const engine::Vector3 cameraAtEnd = engine::Camera::main()->transform().position();
    const app::HeadlessMatch::Result unwatched = matches.Play(2, 6, 3);
    EXPECT_TRUE(watched);
    EXPECT_FALSE(engine::Engine::Current().watched);
    EXPECT_NE(cameraAtSnapshot.x, cameraAtEnd.x) << "the camera follows the play when watched";
    EXPECT_EQ(unwatched.goalsLeft, photographed.goalsLeft);
    EXPECT_EQ(unwatched.goalsRight, photographed.goalsRight);
    EXPECT_EQ(unwatched.ticks, photographed.ticks);
    EXPECT_EQ(unwatched.checksum, photographed.checksum);
}

}  // namespace
