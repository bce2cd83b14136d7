#include <gtest/gtest.h>

#include <cmath>

#include "match/PitchLayout.hpp"

namespace {

using match::PitchLayout;

TEST(PitchLayoutTest, ThePackagedPitchKeepsItsGoalsHonest) {
    const PitchLayout layout = PitchLayout::Load();
    for (const PitchLayout::Goal* goal : {&layout.leftGoal, &layout.rightGoal}) {
        SCOPED_TRACE(goal->tag);
        const float line = goal->reference.x;
        const float side = line < 0.0F ? -1.0F : 1.0F;
        const float triggerFront = goal->trigger.center.x - side * goal->trigger.halfExtents.x;
        // The ball touches the trigger only once all of it is past the line.
        EXPECT_GE(std::abs(triggerFront - line), 2.0F * layout.ball.radius);
        EXPECT_GT(goal->posts[0].y, goal->posts[1].y) << "top post first";
        // Inside the net's sides.
        EXPECT_LE(goal->trigger.halfExtents.y, goal->frame[0].from.y - goal->frameRadius);
    }
    EXPECT_EQ(layout.leftGoal.tag, "GoalLeft");
    EXPECT_EQ(layout.rightGoal.tag, "GoalRight");
    // The side that conceded restarts 20 units forward: still in its own half, clear of the ball.
    const float clear = layout.player.radius + layout.ball.radius;
    for (const bool left : {true, false}) {
        for (const auto& spawn : left ? layout.leftSpawnPoints : layout.rightSpawnPoints) {
            const engine::Vector2 shifted{spawn.x + (left ? 20.0F : -20.0F), spawn.y};
            EXPECT_LT(left ? shifted.x : -shifted.x, 0.0F);
            EXPECT_GT((shifted - layout.ballStart).magnitude(), clear);
        }
    }
}

TEST(PitchLayoutTest, AMalformedLayoutIsRefusedByName) {
    const char* broken[] = {
        "not json",
        "{}",
        R"({"pitch": {"halfLength": 28}})",
    };
    for (const char* text : broken) {
        EXPECT_THROW(PitchLayout::Parse(text), PitchLayout::Error) << text;
    }
}

}  // namespace
