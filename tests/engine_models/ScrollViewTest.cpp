/*
 * Sets and flicks the position of a horizontal list, which runs from 0 at the left end to 1 at the
 * right, and checks where its row lies and how it glides. Both tests share the one list that the
 * constructor builds.
 */
#include "SceneFixture.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollView.hpp"

namespace {

// A row 1000 wide in a window 400 wide centred on the screen: 600 to scroll.
class ScrollViewTest : public SceneFixture {
  protected:
    ScrollViewTest() {
        engine::GameObject& view = Element("view", canvas, {640.0F, 360.0F}, {400.0F, 200.0F});
        view.AddComponent<engine::RectMask>();
        auto& row = scene->CreateObject("row", &view).AddComponent<engine::UiRect>();
        // Anchored by its left edge, so at position 0 the row starts level with the view's left
        // side, at 640 - 200 = 440.
        row.anchorMin = row.anchorMax = row.pivot = {0.0F, 0.5F};
        row.anchoredPosition = {};
        row.sizeDelta = {1000.0F, 200.0F};
        list = &view.AddComponent<engine::ScrollView>();
        list->content = &row;
        list->vertical = false;
        Frames(1);
    }

    float RowLeft() const { return list->content->screenRect().x; }

    engine::ScrollView* list = nullptr;
};

TEST_F(ScrollViewTest, APositionReadsBackAsSetSoThatAListenerCanHoldAFloor) {
    list->SetHorizontalNormalizedPosition(0.3F);
    EXPECT_EQ(list->horizontalNormalizedPosition(), 0.3F);
    EXPECT_FLOAT_EQ(RowLeft(), 440.0F - 0.3F * 600.0F);

    // A list that may not go left of just above the middle.
    constexpr float kFloor = 0.50000012F;
    int calls = 0;
    list->onValueChanged.AddListener([&](engine::Vector2 p) {
        ++calls;
        if (p.x < kFloor) {
            // The exact value has to read back: if rounding returned it slightly lower, the
            // condition would hold again and the listener would call itself without end.
            list->SetHorizontalNormalizedPosition(kFloor);
        }
    });
    list->SetHorizontalNormalizedPosition(0.1F);
    EXPECT_EQ(list->horizontalNormalizedPosition(), kFloor);
    // One call for 0.1 and a nested one for the floor.
    EXPECT_EQ(calls, 2);
}

TEST_F(ScrollViewTest, AFlickGlidesOnSlowingDownAndStopsAtTheEnd) {
    engine::EventSystem& events = engine.eventSystem();
    engine::Vector2 finger{640.0F, 360.0F};
    events.PointerDown(0, finger);
    for (int i = 0; i < 5; ++i) {
        // The row follows the finger, so moving left raises the position: five moves of 30 make
        // 150 of the 600.
        finger.x -= 30.0F;
        events.PointerMove(0, finger);
        Frames(1);
    }
    events.PointerUp(0, finger);
    const float released = list->horizontalNormalizedPosition();
    EXPECT_FLOAT_EQ(released, 150.0F / 600.0F);

    Frames(3);
    EXPECT_GT(list->horizontalNormalizedPosition(), released);
    EXPECT_GT(list->velocity().x, 0.0F);
    // Two seconds, enough for the glide to reach the end, where the speed drops to exactly zero.
    Frames(120);
    EXPECT_FLOAT_EQ(list->horizontalNormalizedPosition(), 1.0F);
    EXPECT_EQ(list->velocity().x, 0.0F);
}

}  // namespace
