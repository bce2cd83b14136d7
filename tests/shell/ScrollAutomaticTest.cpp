/*
 * Checks that ScrollAutomatic moves a list by a fixed share per frame, whatever the frame's
 * length, and stops at the end.
 */
#include "engine/ui/ScrollView.hpp"
#include "engine_models/SceneFixture.hpp"
#include "shell/ScrollAutomatic.hpp"

namespace {

// A strip twice as long as its window, drifting.
class ScrollAutomaticTest : public SceneFixture {
  protected:
    ScrollAutomaticTest() {
        // The window is 400 wide and the strip 800, which leaves 400 to travel, from position 0 to
        // 1.
        engine::GameObject& view = Element("view", canvas, {640.0F, 360.0F}, {400.0F, 60.0F});
        engine::GameObject& content = Element("content", &view, {400.0F, 30.0F}, {800.0F, 60.0F});
        list = &view.AddComponent<engine::ScrollView>();
        list->content = content.GetComponent<engine::UiRect>();
        list->vertical = false;
        view.AddComponent<shell::ScrollAutomatic>().scroll = list;
    }

    engine::ScrollView* list = nullptr;
};

TEST_F(ScrollAutomaticTest, TheStripMovesAThousandthOfItsWayEachFrameHoweverLongAndStopsAtItsEnd) {
    EXPECT_EQ(list->horizontalNormalizedPosition(), 0.0F);
    // 100 frames of 0.001 make 0.1, at 30 frames a second as at 120.
    Frames(100, 1.0 / 30.0);
    EXPECT_NEAR(list->horizontalNormalizedPosition(), 0.1F, 1e-4F);
    Frames(100, 1.0 / 120.0);
    EXPECT_NEAR(list->horizontalNormalizedPosition(), 0.2F, 1e-4F);
    // 0.2 + 900 × 0.001 would be 1.1, so the end must hold it at exactly 1.
    Frames(900);
    EXPECT_EQ(list->horizontalNormalizedPosition(), 1.0F);
    // Dragged back to the start, it sets off again.
    list->SetHorizontalNormalizedPosition(0.0F);
    Frames(50);
    EXPECT_NEAR(list->horizontalNormalizedPosition(), 0.05F, 1e-4F);
}

}  // namespace
