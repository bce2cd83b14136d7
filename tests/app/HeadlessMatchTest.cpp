#include <gtest/gtest.h>

#include <cstddef>

#include "app/HeadlessMatch.hpp"
#include "bots/BotMovementZone.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace {

std::size_t FacesShown(engine::Engine& engine) {
    std::size_t count = 0;
    for (const match::BotMovementZone* bot :
         match::BotMovementZone::AllBots(*engine.scenes().activeScene())) {
        count += bot->playerFace != nullptr && bot->playerFace->sprite != nullptr ? 1 : 0;
    }
    return count;
}

// A photographed match keeps its picture up to date and an unwatched one neither paints faces
// nor follows the play; they play the same match all the same, to the final checksum.
TEST(HeadlessMatchTest, AMatchNobodyWatchesPlaysAsOneThatIsPhotographed) {
    app::HeadlessMatch matches;
    bool watched = false;
    std::size_t faces = 0;
    engine::Vector3 cameraAtSnapshot;
    const app::HeadlessMatch::Snapshot snapshot{
        500, [&](engine::Engine& engine) {
            watched = engine.watched;
            faces = FacesShown(engine);
            cameraAtSnapshot = engine::Camera::main()->transform().position();
        }};
    const app::HeadlessMatch::Result photographed = matches.Play(2, 6, 3, &snapshot);
    const app::HeadlessMatch::Result unwatched = matches.Play(2, 6, 3);
    EXPECT_TRUE(watched);
    EXPECT_EQ(faces, 3U) << "every computer player shows its face";
    // The camera starts over the centre spot and, watched, frames the pitch for play 10 s in.
    EXPECT_NE(cameraAtSnapshot.y, 0.0F) << "the camera follows the play when watched";
    EXPECT_FALSE(engine::Engine::Current().watched);
    EXPECT_EQ(FacesShown(engine::Engine::Current()), 0U) << "no face is painted for nobody";
    EXPECT_EQ(unwatched.goalsLeft, photographed.goalsLeft);
    EXPECT_EQ(unwatched.goalsRight, photographed.goalsRight);
    EXPECT_EQ(unwatched.ticks, photographed.ticks);
    EXPECT_EQ(unwatched.checksum, photographed.checksum);
}

}  // namespace
